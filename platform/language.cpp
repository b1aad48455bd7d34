/*
 * Chooses the language and puts its translators on the application object. The from... functions
 * turn a locale name, the environment or a list of display languages into an offered code, and
 * use() replaces the installed catalogues with those for a code. inUse() and locale() read the
 * choice back from the translators themselves.
 */
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

// The catalogues compiled at build time live in the program (qrc_translations.cpp); the static
// library's resources must be registered by name.
static void registerCatalogues()
{
    // The static's initialiser runs once, on the first call. The function stands outside the
    // namespace because Q_INIT_RESOURCE cannot be used inside one.
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace language {

namespace {

// The translators use() puts in place are the application's children by these names: the
// application holds the state, not this file.
const QString ownName = QStringLiteral("loraCatalogue");
const QString qtName = QStringLiteral("loraQtCatalogue");
const char *const codeProperty = "languageCode";

void takeAway()
{
    // findChildren returns a list of its own, so deleting a child does not disturb the loop.
    // Translators under other names stay.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (translator->objectName() == ownName || translator->objectName() == qtName) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

bool install(const QString &name, const QString &code, const QString &file,
             const QString &folder = QString())
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
    translator->setProperty(codeProperty, code);
    // A failed load leaves no object behind, so inUse() cannot find a translator without a
    // catalogue.
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool isOffered(const QString &code)
{
    return code == english || translated.contains(code);
}

QString fromLocaleName(const QString &name)
{
    // "de_DE.UTF-8@euro" and "de-DE": the language is what comes before the first of these.
    QString code = name.trimmed();
    // "de_DE.UTF-8" is cut at index 2 to "de"; "C" has no separator, stays whole and falls to
    // English below.
    const int end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (end >= 0)
        code.truncate(end);
    code = code.toLower();
    return translated.contains(code) ? code : english;
}

QString fromEnvironment(const QProcessEnvironment &environment)
{
    // The first variable with a value ends the search even if its language is not offered:
    // LC_ALL=sv_SE with LANG=de_DE gives English.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(variable));
        if (!value.isEmpty())
            return fromLocaleName(value);
    }
    return english;
}

QString fromUiLanguages(const QStringList &uiLanguages)
{
    // Later entries are not tried: sv-SE followed by de-DE gives English.
    return uiLanguages.isEmpty() ? english : fromLocaleName(uiLanguages.first());
}

QString systemLanguage()
{
#ifdef Q_OS_WIN
    return fromUiLanguages(QLocale::system().uiLanguages());
#else
    return fromEnvironment(QProcessEnvironment::systemEnvironment());
#endif
}

QStringList qtCatalogueFolders()
{
    return {QLibraryInfo::location(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

bool use(const QString &code)
{
    // Comes before the check, so that English or an unknown code also clears the former
    // catalogues.
    takeAway();
    if (!translated.contains(code))
        return true;
    registerCatalogues();
    install(ownName, code, QStringLiteral(":/translations/lora-config_%1.qm").arg(code));
    // The first folder that yields Qt's catalogue ends the search, so at most one is installed.
    for (const QString &folder : qtCatalogueFolders()) {
        if (install(qtName, code, QStringLiteral("qtbase_%1").arg(code), folder))
            return true;
    }
    return false;
}

QString inUse()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return english;
    // The tool's own translator decides; Qt's is not consulted.
    const QTranslator *own =
        application->findChild<QTranslator *>(ownName, Qt::FindDirectChildrenOnly);
    const QString code = own ? own->property(codeProperty).toString() : QString();
    return translated.contains(code) ? code : english;
}

QLocale locale()
{
    const QString code = inUse();
    if (code == english)
        return QLocale::c();
    const QLocale own(code);
    const QLocale system = QLocale::system();
    return system.language() == own.language() ? system : own;
}

} // namespace language
