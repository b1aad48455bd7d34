/*
 * Fills a combo box whose items carry a language code as data, and writes the code to the app
 * settings when the user picks one. At the next start forWindow reads it back through stored,
 * which drops codes that are not offered, and falls back to the system's language.
 */
#include "window/languagebox.h"

#include "platform/appsettings.h"
#include "platform/language.h"
#include "window/fonts.h"
#include "window/styles.h"

#include <memory>

namespace {

struct Offer
{
    const char *code;
    const char *name; // in its own language: a reader of it finds it whatever the window speaks
};

// A code added here must also pass language::isOffered, or stored will discard the user's choice.
const Offer offers[] = {{"en", "English"},      {"de", "Deutsch"},  {"fr", "Fran\u00e7ais"},
                        {"es", "Espa\u00f1ol"}, {"it", "Italiano"}, {"pl", "Polski"}};

} // namespace

LanguageBox::LanguageBox(QWidget *parent) : QComboBox(parent)
{
    addItem(tr("System language"), QString());
    for (const Offer &offer : offers)
        addItem(QString::fromUtf8(offer.name), QString::fromLatin1(offer.code));
    // findData gives -1 for a code no item has; max turns that into 0, the system entry.
    setCurrentIndex(std::max(0, findData(languagechoice::stored())));
    setToolTip(tr("The window's language, from the next start of the tool"));
    setAccessibleName(tr("Language"));
    // activated reports the user's choices only, so setting the index above writes nothing to the
    // settings.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const std::unique_ptr<QSettings> settings = openAppSettings();
        settings->setValue(languageKey, itemData(index).toString());
    });
}

namespace languagechoice {

LanguageBox *place(QWidget *guidePage)
{
    auto *box = new LanguageBox(guidePage);
    box->setObjectName(QStringLiteral("languageBox"));
    box->setGeometry(790, 425, 190, 30);
    box->setFont(font_but());
    box->setStyleSheet(QLatin1String(styles::style_port));
    box->show();
    return box;
}

QString stored()
{
    const QString code = openAppSettings()->value(languageKey).toString();
    return language::isOffered(code) ? code : QString();
}

QString forWindow()
{
    const QString code = stored();
    return code.isEmpty() ? language::systemLanguage() : code;
}

} // namespace languagechoice
