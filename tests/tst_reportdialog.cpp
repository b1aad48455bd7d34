/*
 * Drives a ReportDialog over a throwaway SQLite registry and checks the saved files, the suggested
 * names and the outcome text. Qt Test calls initTestCase first; it stores a single unit in network
 * 0001, and the dialog cases then open the same location. The save path comes from a callback or
 * is passed straight to saveTo, so no file chooser has to be answered. The last case leaves the
 * registry alone and answers message boxes from a timer.
 */
#include "site/registry.h"
#include "window/plaindialogs.h"
#include "window/hoverbutton.h"
#include "window/reportdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString network = QStringLiteral("0001");

} // namespace

// The dialog as a person uses it: the first day, a button, a file name, and the outcome in
// words under the buttons. The report's content has tests of its own (tst_report).
class TestReportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savesWhatTheButtonsSay();
    void faultsInWords();
    void fifoIsNeitherWrittenNorWaitedOn();
    void questionsShowTextAsItIs();

private:
    QTemporaryDir m_dir;
    // Filled once in initTestCase and then read by each case that builds a dialog, so changing it
    // in one case would affect those after it.
    RegistryLocation m_location;
};

void TestReportDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_location.sqlitePath = m_dir.filePath(QStringLiteral("registry.sqlite"));
    m_location.create = true; // the test makes its registry
    Registry registry(m_location);
    registry::Facts facts;
    facts.row = record::newRow(registry::operationRead);
    // Two days back puts the record before the dialog's default first day, which is today; a case
    // that wants the unit counted has to move the date back too.
    facts.row.time = QDateTime(QDate::currentDate().addDays(-2), QTime(10, 0));
    facts.label = QStringLiteral("SN-1");
    QVERIFY(registry.recordSeen(network, "0010", facts).ok());
}

void TestReportDialog::savesWhatTheButtonsSay()
{
    ReportDialog dialog(m_location, network);
    QCOMPARE(dialog.sinceEdit()->date(), QDate::currentDate());
    dialog.sinceEdit()->setDate(QDate::currentDate().addDays(-2));
    QStringList asked;
    // The PDF answer has no suffix and the file is then expected as day.pdf, so the dialog must
    // add it; day.htm already has one and must be kept.
    dialog.askSavePath = [&](const QString &suggested, ReportDialog::Format format) {
        asked << QFileInfo(suggested).fileName();
        return m_dir.filePath(format == ReportDialog::Format::Pdf ? QStringLiteral("day")
                                                                  : QStringLiteral("day.htm"));
    };
    dialog.findChild<PushBut1 *>(QStringLiteral("savePdf"))->click();
    // The size is 0 for a missing file as well as an empty one, so one check covers both.
    QVERIFY2(QFileInfo(m_dir.filePath(QStringLiteral("day.pdf"))).size() > 0,
             qPrintable(dialog.outcomeLabel()->text()));
    // The comma matters: without it, "units: 1" would also match "units: 12".
    QVERIFY(dialog.outcomeLabel()->text().contains(QStringLiteral("units: 1,")));
    dialog.findChild<PushBut1 *>(QStringLiteral("saveHtml"))->click();
    QFile page(m_dir.filePath(QStringLiteral("day.htm")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("SN-1"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The suggested names carry today's date, not the first day chosen above.
    QCOMPARE(asked,
             (QStringList{"handover-0001-" + today + ".pdf", "handover-0001-" + today + ".html"}));

    // Cancelled: nothing is written, nothing said.
    dialog.askSavePath = [](const QString &, ReportDialog::Format) { return QString(); };
    // Emptied so that the text of the HTML save cannot pass for an outcome of the cancelled one.
    dialog.outcomeLabel()->clear();
    dialog.findChild<PushBut1 *>(QStringLiteral("savePdf"))->click();
    QVERIFY(dialog.outcomeLabel()->text().isEmpty());
}

void TestReportDialog::faultsInWords()
{
    ReportDialog unknown(m_location, QStringLiteral("0002"));
    const auto error =
        unknown.saveTo(m_dir.filePath(QStringLiteral("x.pdf")), ReportDialog::Format::Pdf);
    QVERIFY(error);
    QVERIFY2(error->contains(QStringLiteral("no network \"0002\"")), qPrintable(*error));
    QCOMPARE(unknown.outcomeLabel()->text(), *error);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x.pdf"))));

    ReportDialog dialog(m_location, network);
    // The directory "missing" is never created, so the file cannot be opened for writing.
    const QString nowhere = m_dir.filePath(QStringLiteral("missing/x.html"));
    const auto unwritable = dialog.saveTo(nowhere, ReportDialog::Format::Html);
    QVERIFY(unwritable);
    QVERIFY2(unwritable->contains(nowhere), qPrintable(*unwritable));
    QCOMPARE(dialog.outcomeLabel()->text(), *unwritable);
}

void TestReportDialog::fifoIsNeitherWrittenNorWaitedOn()
{
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    // Nobody opens the reading end, so a plain blocking open for writing would hang here.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    ReportDialog dialog(m_location, network);
    dialog.sinceEdit()->setDate(QDate::currentDate().addDays(-2));
    for (const auto format : {ReportDialog::Format::Html, ReportDialog::Format::Pdf}) {
        const auto refused = dialog.saveTo(fifo, format);
        QVERIFY(refused);
        QVERIFY2(refused->contains(QStringLiteral("FIFO")), qPrintable(*refused));
        QCOMPARE(dialog.outcomeLabel()->text(), *refused);
        struct stat still
        {
        };
        // Checked after each format: a save that put a regular file in its place would fail here.
        QVERIFY(::stat(QFile::encodeName(fifo).constData(), &still) == 0);
        QVERIFY(S_ISFIFO(still.st_mode));
    }
}

void TestReportDialog::questionsShowTextAsItIs()
{
    // A label is whatever was scanned or typed: markup in it, an image among it, is text.
    const QString image = m_dir.filePath(QStringLiteral("probe.png"));
    const QString label = QStringLiteral("<img src=\"%1\"><b>SN-1</b>").arg(image);
    const QString question = QStringLiteral("Already commissioned as 0010 (%1).").arg(label);
    QStringList shown;
    QList<Qt::TextFormat> formats;
    const auto answer = [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            // This is the object name Qt gives the text label; if it is not found, an empty string
            // and AutoText are recorded and the comparisons fail.
            auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            shown << (text ? text->text() : QString());
            formats << (text ? text->textFormat() : Qt::AutoText);
            // Clicking a button ends the modal box; otherwise the call that opened it would not
            // return.
            box->buttons().first()->click();
            return;
        }
    };
    // Queued before the blocking call, so it fires once the box's own event loop runs. It fires
    // once, hence the second timer below.
    QTimer::singleShot(0, answer);
    plaindialogs::choose(nullptr, QStringLiteral("Already commissioned?"), question,
                         {QStringLiteral("Same Unit: Keep Its ID"), QStringLiteral("Cancel")});
    QTimer::singleShot(0, answer);
    plaindialogs::ask(nullptr, QStringLiteral("Release a local ID?"), question);
    QCOMPARE(shown, (QStringList{question, question}));
    // The text alone proves little, since a QLabel returns its source string in either format.
    QCOMPARE(formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
}

QTEST_MAIN(TestReportDialog)
#include "tst_reportdialog.moc"
