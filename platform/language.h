#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Which language the tool shows, and putting its catalogues in place. English is the source
// language: it needs no catalogue, and whatever is not offered falls back to it.
namespace language {

inline const QString english = QStringLiteral("en");
// The languages with a catalogue of the tool's own, as --lang and the window offer them.
inline const QStringList translated{QStringLiteral("de"), QStringLiteral("fr"),
                                    QStringLiteral("es"), QStringLiteral("it"),
                                    QStringLiteral("pl")};

// English or one of the translated languages.
bool isOffered(const QString &code);

// The language of a POSIX locale name (language[_territory][.codeset][@modifier]) or a BCP 47
// tag ("de-AT"): "C", "POSIX", empty and languages without a catalogue give English.
QString fromLocaleName(const QString &name);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, as the C
// library's message catalogues do: LC_ALL=C shows English whatever LANG says.
QString fromEnvironment(const QProcessEnvironment &environment);

// Windows' display languages, the one in use first.
QString fromUiLanguages(const QStringList &uiLanguages);

// The system's language: the environment on POSIX, the display language on Windows.
QString systemLanguage();

// Puts the tool's catalogue for `code` and Qt's own (its dialogs, buttons and the command-line
// parser's messages) in place of those put there before; English takes them away. Needs the
// application object. Returns false when Qt's own catalogue was not found: the tool's strings
// are translated all the same.
bool use(const QString &code);

// The language use() put in place last, English when none.
QString inUse();

// How the language in use writes dates and numbers: the system's formats where the system speaks
// that language too (de_AT for German on an Austrian system), else the language's own country's.
// English keeps C's: its texts, the report's dates and counts among them, stay as they always were.
QLocale locale();

// Where Qt's own catalogues (qtbase_de.qm, ...) are looked for: Qt's translations folder, then
// "translations" beside the programs (the Windows ZIP and installer).
QStringList qtCatalogueFolders();

} // namespace language
