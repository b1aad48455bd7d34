#pragma once

#include "link/unitreading.h"
#include "site/record.h"
#include "site/sitewrite.h"
#include "window/firstuse.h"
#include "window/formview.h"
#include "window/wording.h"
#include "site/stationsession.h"
#include "write/formsession.h"
#include "write/unitwrite.h"
#include "write/writeplan.h"

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class PortSelector;
class PushBut1;
class StatusLine;
class ConversationLog;
class LogPage;
class CommissioningPage;
class SerialEnvironment;
class OperationScope;
class OperationWorker;

// The configuration window. The form is the data model: reads go straight into the widgets
// and writes are built straight from them. A click starts an operation; its conversations and
// registry calls run on the window's worker thread, and each result comes back to the window's
// thread, which puts it into the form. One operation runs at a time.
class QthreadApp : public QWidget
{
    Q_OBJECT

public:
    explicit QthreadApp(QWidget *parent = nullptr);
    ~QthreadApp() override;

    void on_but1(); // Read Device
    void on_but2(); // Update TX Mode
    void on_but4(); // Refresh Coms
    void lms();     // Update Settings
    void pmacm();   // Update Settings, RUDI mode
    void radiom();  // Update Settings, Radio mode
    void cla();     // clears the form

    // Gives the window its icon from zlogo.png in the working folder, where that is. Reading it
    // scans the image format plugins: the start-up does it once the window has painted.
    void loadIcon();

    // Why the last operation did not do what was asked; empty when it did.
    QString statusText() const;

    // What an operation says when no port is chosen.
    static QString noPortMessage() { return wording::noPortShown(); }
    // The chosen port, on the window's link environment.
    PortSettings currentPort(std::chrono::milliseconds readTimeout) const;
    // Where conversations run: null means the serial ports; a test puts a simulated unit here.
    // Not owned. A virtual unit belongs to its test's thread: its conversations run there, in
    // the click handler, unless `onWorker` says the unit may be used from the worker thread.
    void setLinkEnvironment(LinkEnvironment *environment, bool onWorker = false);
    // Runs the blocking calls of the window's operations.
    OperationWorker *worker() const;
    writeplan::SettingsForm formValues() const;
    // Puts a read into the form and remembers where and what it read; returns notes about
    // values the form cannot hold as the unit does.
    QStringList takeRead(const PortSettings &port, const ReadResult &result);
    // The status line now speaks of a port that went away (or could not be opened) when the
    // trouble says so; Refresh Coms clears such a message.
    void notePortTrouble(Trouble trouble);

    QGroupBox *groupBox = nullptr;
    QGroupBox *groupBox1 = nullptr;
    QRadioButton *Serial_button = nullptr;
    QComboBox *Com_Select = nullptr;
    QComboBox *Baud_Select = nullptr;
    QLabel *Baud_label = nullptr;
    QLabel *LogoLabel_1 = nullptr;
    QLabel *LogoLabel_10 = nullptr;
    QLabel *LogoLabel_3 = nullptr;
    QLabel *weblabel = nullptr;
    QTabWidget *tabWidget_2 = nullptr;
    QWidget *tab_Power = nullptr;
    QWidget *tab_hist = nullptr;
    PartWidget<QLabel> label_500{m_loraSettings};
    QPixmap pixmap1;
    QPixmap pixmap10;
    QPixmap pixmap3;

    QComboBox *TMode = nullptr;
    PartWidget<QSpinBox> ch{m_loraSettings};
    PartWidget<QSpinBox> sf{m_loraSettings};
    PartWidget<QLabel> nid{m_loraSettings};
    PartWidget<QLineEdit> lid{m_loraSettings};
    PartWidget<QLineEdit> did{m_loraSettings};
    PartWidget<QComboBox> BMode{m_loraSettings};
    PartWidget<QLineEdit> label_mc1{m_loraSettings};
    PartWidget<QLineEdit> label_mc2{m_loraSettings};
    PartWidget<QLineEdit> label_mc3{m_loraSettings};
    PartWidget<QLineEdit> label_mc4{m_loraSettings};
    PartWidget<QLineEdit> label_mc5{m_loraSettings};
    PartWidget<QLineEdit> label_mc6{m_loraSettings};
    PartWidget<QLineEdit> label_mc7{m_loraSettings};
    PartWidget<QLineEdit> label_mc8{m_loraSettings};
    PartWidget<QLineEdit> label_mc9{m_loraSettings};
    PartWidget<QLineEdit> label_mc10{m_loraSettings};
    PartWidget<QLabel> label_800{m_loraSettings};
    PartWidget<QLabel> label_801{m_loraSettings};
    PartWidget<QLabel> label_802{m_loraSettings};
    PartWidget<QLabel> label_803{m_loraSettings};
    PartWidget<QLabel> label_804{m_loraSettings};
    PartWidget<QLabel> label_140{m_loraSettings};
    PartWidget<QLabel> label_8012{m_loraSettings};
    PartWidget<QLabel> label_8022{m_loraSettings};
    PartWidget<QLabel> label_1402{m_loraSettings};
    PartWidget<QLabel> label_8032{m_loraSettings};
    PartWidget<QFrame> label_805{m_loraSettings};
    PartWidget<QLabel> label_freq{m_loraSettings};
    PartWidget<QLabel> label_ser{m_loraSettings};
    PartWidget<QLabel> label_ser1{m_loraSettings};
    PartWidget<QLabel> label_129{m_loraSettings};
    PartWidget<QLabel> label_142{m_loraSettings};
    PartWidget<QLabel> label_143{m_loraSettings};
    StatusLine *statusLine = nullptr;
    ConversationLog *conversationLog = nullptr; // every conversation's bytes, for the Log page
    LogPage *tab_log = nullptr;
    CommissioningPage *tab_commission = nullptr;
    PortSelector *portSelector = nullptr; // fills Com_Select and keeps it following the ports

    PushBut1 *but1 = nullptr;
    PushBut1 *but2 = nullptr;
    PushBut1 *but3 = nullptr;
    PartWidget<PushBut1> but4{m_loraSettings};

    QStringList pmcast7;  // the multicast IDs shown by the last read
    QStringList pmcast8;  // the unit's multicast list as last read, with "0x"
    QStringList pmcast9;  // the IDs in the form, with "0x"
    QStringList pmcast10; // IDs to delete from the unit
    QStringList pmcast11; // IDs to add to the unit

signals:
    // An operation begun by the window's buttons has ended; its result is in the form.
    void operationEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Starts an operation unless one runs; ends it (and a close asked for meanwhile).
    bool beginOperation();
    void endOperation();
    // Each step of an operation calls `next` when its result is in the form.
    void readUnit(bool summary, const std::function<void()> &next);
    void radioAfterRudi(const QString &rudiVerdict, bool rudiFailed);
    void buildHeader();
    void buildModeGroup();
    // The LoRa Settings page, built the first time it is shown or one of its widgets reached.
    void buildLoRaSettings();
    void buildForm();
    FormView &form() const;
    QList<QLineEdit *> multicastFields() const;
    QHash<QString, QWidget *> fieldsByKey() const;
    QStringList showReading(const UnitReading &reading);
    void markInvalid(QWidget *field, bool invalid);
    void onFieldEdited(QWidget *field, const QString &key);
    void updateSettings(commands::TxMode mode, const std::function<void()> &next);
    void refuseWrite(const FormSession::Refusal &refusal);
    void runWrite(const PortSettings &port, const unitwrite::Request &request,
                  const QStringList &notes, const std::function<void()> &next);
    void takeWrite(const PortSettings &port, const unitwrite::Request &request,
                   const QStringList &notes, const StationSession::WriteOutcome &written);
    static QString writeVerdict(const unitwrite::Outcome &outcome);
    static QString failureText(const unitwrite::Outcome &outcome);
    void waitThenRead(const std::function<void()> &next);
    void report(const QString &text);
    void inform(const QString &text);

    mutable FirstUse m_loraSettings{
        [this] { const_cast<QthreadApp *>(this)->buildLoRaSettings(); }};
    FormSession m_session;
    std::unique_ptr<FormView> m_form;
    // The form is being filled by the program, not edited by the user.
    bool m_filling = false;
    // The window's own environment, made in the constructor (where its type is known).
    const std::unique_ptr<SerialEnvironment> m_serialEnvironment;
    LinkEnvironment *m_environment = nullptr;
    // The status line speaks of a port that went away.
    bool m_statusAboutPort = false;
    OperationWorker *m_worker = nullptr;
    std::unique_ptr<OperationScope> m_operation;
};
