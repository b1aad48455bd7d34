#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

// The catalogues compiled at build time live in the program (qrc_translations.cpp); the static
// library's resources must be registered by name.
static void registerCatalogues()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace language {

namespace {

// The translators in place now, owned by the application object.
QPointer<QTranslator> ownCatalogue;
QPointer<QTranslator> qtCatalogue;

void takeAway(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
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
    const int end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (end >= 0)
        code.truncate(end);
    code = code.toLower();
    return translated.contains(code) ? code : english;
}

QString fromEnvironment(const QProcessEnvironment &environment)
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(variable));
        if (!value.isEmpty())
            return fromLocaleName(value);
    }
    return english;
}

QString fromUiLanguages(const QStringList &uiLanguages)
{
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
    takeAway(ownCatalogue);
    takeAway(qtCatalogue);
    if (!translated.contains(code))
        return true;
    registerCatalogues();
    auto *own = new QTranslator(QCoreApplication::instance());
    if (own->load(QStringLiteral(":/translations/lora-config_%1.qm").arg(code))) {
        QCoreApplication::installTranslator(own);
        ownCatalogue = own;
    } else {
        delete own;
    }
    auto *qt = new QTranslator(QCoreApplication::instance());
    for (const QString &folder : qtCatalogueFolders()) {
        if (qt->load(QStringLiteral("qtbase_%1").arg(code), folder)) {
            QCoreApplication::installTranslator(qt);
            qtCatalogue = qt;
            return true;
        }
    }
    delete qt;
    return false;
}

} // namespace language
