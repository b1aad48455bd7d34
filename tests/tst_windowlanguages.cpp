// The window in each language the tool speaks: every text of every page fits its widget at the
// window's fixed size (at 96 dpi, as specified).
#include "platform/appsettings.h"
#include "platform/language.h"
#include "ports/portlist.h"
#include "textfit.h"
#include "window/languagebox.h"
#include "window/hoverbutton.h"
#include "window/qthreadapp.h"
#include "window/startup.h"

#include <QScreen>
#include <QtTest>

class TestWindowLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void noClippedText_data();
    void noClippedText();
    void choiceRemembered();
};

void TestWindowLanguages::initTestCase()
{
    registerImages();
    gc::setPortSource([] {
        return QList<PortEntry>{{"/dev/ttyUSB0", "USB", false}, {"COM10", "USB", false}};
    });
}

void TestWindowLanguages::cleanup()
{
    language::use(language::english);
}

void TestWindowLanguages::noClippedText_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << language::english;
    for (const QString &code : language::translated)
        QTest::newRow(qPrintable(code)) << code;
}

void TestWindowLanguages::noClippedText()
{
    QFETCH(QString, language);
    language::use(language);
    QthreadApp window;
    showTool(window, QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.Com_Select->count(), 2);
    // Placed once the window has painted; its items are checked with the rest.
    QVERIFY(window.tab_hist->findChild<LanguageBox *>());
    // The catalogue is the one in use: a check of English texts would prove nothing.
    QCOMPARE(window.but1->text() == QLatin1String("Read Device"), language == language::english);
    QStringList clipped;
    for (int page = 0; page < window.tabWidget_2->count(); ++page) {
        window.tabWidget_2->setCurrentIndex(page);
        QCoreApplication::processEvents();
        clipped += textfit::clipped(&window);
    }
    clipped.removeDuplicates();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// The choice on the Quick Guide page is kept for the next start; one the tool does not know
// (a hand-edited file, a language dropped) gives the system's.
void TestWindowLanguages::choiceRemembered()
{
    openAppSettings()->remove(languageKey);
    QCOMPARE(languagechoice::forWindow(), language::systemLanguage());
    {
        LanguageBox box;
        QCOMPARE(box.currentIndex(), 0);
        const int german = box.findData(QStringLiteral("de"));
        QVERIFY(german > 0);
        emit box.activated(german);
    }
    QCOMPARE(languagechoice::stored(), QString("de"));
    QCOMPARE(languagechoice::forWindow(), QString("de"));
    QCOMPARE(LanguageBox().currentText(), QString("Deutsch"));
    openAppSettings()->setValue(languageKey, QStringLiteral("xx"));
    QCOMPARE(languagechoice::stored(), QString());
    QCOMPARE(LanguageBox().currentIndex(), 0);
    QCOMPARE(languagechoice::forWindow(), language::systemLanguage());
}

int main(int argc, char *argv[])
{
    configureHighDpi();
    QApplication app(argc, argv);
    matchFontsToScale();
    TestWindowLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowlanguages.moc"
