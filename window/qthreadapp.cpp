#include "window/qthreadapp.h"

#include "site/stationsession.h"

#include "link/conversation.h"
#include "link/hexid.h"
#include "link/serialenvironment.h"
#include "link/settingtable.h"
#include "link/timing.h"
#include "ports/portlist.h"
#include "site/record.h"
#include "text/phraselist.h"
#include "window/commissioningpage.h"
#include "window/conversationlog.h"
#include "window/diagnostics.h"
#include "window/fonts.h"
#include "window/hoverbutton.h"
#include "window/logpage.h"
#include "window/operationscope.h"
#include "window/operationworker.h"
#include "window/pictures.h"
#include "window/portselector.h"
#include "window/statusline.h"
#include "window/styles.h"
#include "window/windowaccess.h"
#include "window/wording.h"
#include "write/readingchanges.h"
#include "write/writeplan.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <type_traits>
#include <vector>

using namespace commands;
using namespace styles;

static const QString webAddress = QStringLiteral("www.example.com");
static const QString supportEmail = QStringLiteral("support@example.com");

// Quoted in the note that showReading gives for a long list; the limit itself comes from the
// length of multicastFields(), so the two must stay equal.
static const int multicastFieldCount = 10;
// Positions in TMode and BMode, whose entry 0 is blank. They must follow the order of the addItems
// calls in buildModeGroup and buildForm, because reads set the boxes by index and on_but2 takes
// the mode from the index.
static const int tmodeRudi = 1;
static const int tmodeRadio = 2;
static const int bmodeUnicast = 1;
static const int bmodeMulticast = 2;

// The theme's frame colour, and the one that marks a field that cannot be written.
static const char frameColour[] = "border-color: rgba(200,140,255,255)";
// markInvalid finds the frame colour by plain text replacement. A style sheet that spells the
// colour differently, even by one blank, keeps its normal frame when the field is marked.
static const char invalidFrameColour[] = "border-color: rgba(255,80,80,255)";

namespace {

// While a part of the window is built, make() leaves each widget's style sheet here, and the part
// gives the sheets out, in the order the widgets were made, once all its widgets are there. A
// widget made under parents that carry their own sheets measures itself (fonts, sizes, margins)
// through all of them while it is built, which its polish does again anyway: polishing reads the
// sheets afresh. The window's own sheet is set at once; it is the same for every widget.
class PendingSheets
{
public:
    // A part built while another is (the settings page reached from the window's constructor)
    // leaves its sheets to that one.
    PendingSheets() : m_active(!s_current)
    {
        if (m_active)
            s_current = this;
    }
    ~PendingSheets() { apply(); }
    PendingSheets(const PendingSheets &) = delete;
    PendingSheets &operator=(const PendingSheets &) = delete;

    static void set(QWidget *widget, const char *style)
    {
        if (s_current)
            s_current->m_sheets.push_back({widget, style});
        else
            widget->setStyleSheet(QLatin1String(style));
    }

    // A combo box makes its pop-up list when it gets its font, and the pop-up keeps the look
    // (frame, item delegate) of the sheets in force then: those of the box's parents are given
    // out before it is made.
    static void applyFor(QWidget *parent)
    {
        if (!s_current)
            return;
        std::vector<Pending> &sheets = s_current->m_sheets;
        const auto holds = [parent](const Pending &pending) {
            return pending.widget &&
                   (pending.widget == parent || pending.widget->isAncestorOf(parent));
        };
        for (const Pending &pending : sheets) {
            if (holds(pending))
                pending.widget->setStyleSheet(QLatin1String(pending.style));
        }
        sheets.erase(std::remove_if(sheets.begin(), sheets.end(), holds), sheets.end());
    }

    void apply()
    {
        if (!m_active)
            return;
        m_active = false;
        s_current = nullptr;
        for (const Pending &pending : m_sheets) {
            if (pending.widget)
                pending.widget->setStyleSheet(QLatin1String(pending.style));
        }
        m_sheets.clear();
    }

private:
    struct Pending
    {
        QPointer<QWidget> widget;
        const char *style;
    };

    static PendingSheets *s_current;
    bool m_active;
    std::vector<Pending> m_sheets;
};

PendingSheets *PendingSheets::s_current = nullptr;

} // namespace

template <typename W>
static W *make(QWidget *parent, const char *name, const QRect &geometry, const QFont *font,
               const char *style)
{
    constexpr bool combo = std::is_base_of_v<QComboBox, W>;
    if constexpr (combo)
        PendingSheets::applyFor(parent);
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    if (font)
        widget->setFont(*font);
    if (style) {
        if constexpr (combo)
            widget->setStyleSheet(QLatin1String(style));
        else
            PendingSheets::set(widget, style);
    }
    return widget;
}

static QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry,
                         const QString &text, const QFont *font, const char *style)
{
    auto *label = make<QLabel>(parent, name, geometry, font, style);
    label->setText(text);
    return label;
}

static QLineEdit *makeField(QWidget *parent, const char *name, const QRect &geometry,
                            const QFont *font, const char *style)
{
    return make<QLineEdit>(parent, name, geometry, font, style);
}

static QString quickGuide()
{
    const QString indent(21, QLatin1Char(' '));
    const QStringList lines = {
        QthreadApp::tr("1.  Ensure COM Port Number Is Shown."),
        indent + QthreadApp::tr("- If Not : Reconnect Dongle & Click Refresh Coms"),
        QString(),
        QthreadApp::tr("2.  Click Read Device"),
        QString(),
        QthreadApp::tr("3.  Check LoRa Transmission Mode."),
        indent + QthreadApp::tr("- Change If Required"),
        indent + QthreadApp::tr("- If Changed : Click Update TX Mode"),
        QString(),
        QthreadApp::tr("4.  Select LoRa Settings Tab"),
        indent + QthreadApp::tr("- Change Settings As Required"),
        indent + QthreadApp::tr("- Click Update Settings To Confirm Changes"),
        QString(),
        QthreadApp::tr("5.  Require Help?  -  E-mail %1").arg(supportEmail),
    };
    return lines.join(QLatin1Char('\n'));
}

QthreadApp::QthreadApp(QWidget *parent)
    : QWidget(parent), m_serialEnvironment(std::make_unique<SerialEnvironment>()),
      m_environment(m_serialEnvironment.get())
{
    PendingSheets sheets;
    m_worker = new OperationWorker(this);
    setWindowTitle(QStringLiteral("    QORM-Tarn-5") + QString(33, QLatin1Char(' ')) +
                   QStringLiteral("v1.0"));
    setMinimumSize(1395, 700);
    setMaximumSize(1395, 700);
    setStyleSheet(QLatin1String(style_window));

    buildHeader();

    but1 = make<PushBut1>(this, "but1", QRect(730, 128, 150, 21), &font_but2(), nullptr);
    but1->setFixedHeight(40);
    but1->setText(tr("Read Device"));
    but2 = make<PushBut1>(groupBox1, "but2", QRect(170, 90, 150, 40), &font_but2(), nullptr);
    but2->setFixedHeight(40);
    but2->setText(tr("Update TX Mode"));
    but3 = make<PushBut1>(this, "but3", QRect(500, 128, 200, 50), &font_but2(), nullptr);
    but3->setFixedWidth(150);
    but3->setFixedHeight(40);
    but3->setText(tr("Refresh Coms"));

    // Tells the technician why an operation did not do what was asked; it sits in the free
    // strip between the header buttons and the tabs.
    statusLine =
        make<StatusLine>(this, "statusLine", QRect(410, 171, 980, 26), &font_but(), style_status);

    connect(but1, &QPushButton::clicked, this, &QthreadApp::on_but1);
    connect(but2, &QPushButton::clicked, this, &QthreadApp::on_but2);
    connect(but3, &QPushButton::clicked, this, &QthreadApp::on_but4);

    conversationLog = new ConversationLog(this);
    connect(conversationLog, &ConversationLog::stepStarted, statusLine, &StatusLine::showProgress);
    tab_log = new LogPage(conversationLog, statusLine, tabWidget_2);
    tab_log->setPortSource([this] { return Com_Select->currentText(); });
    tab_log->setObjectName(QStringLiteral("tab_log"));
    tab_log->setFont(font_but());
    PendingSheets::set(tab_log, style_page);
    CommissioningPage::Host host;
    host.window = this;
    host.formView = [this]() -> FormView & { return form(); };
    host.status = statusLine;
    host.portBox = Com_Select;
    host.baudBox = Baud_Select;
    host.ports = portSelector;
    host.worker = m_worker;
    host.port = [this](std::chrono::milliseconds readTimeout) { return currentPort(readTimeout); };
    host.portTrouble = [this](Trouble trouble) { notePortTrouble(trouble); };
    host.showRead = [this](const PortSettings &port, const ReadResult &read) {
        QWidget *current = tabWidget_2->currentWidget();
        const QStringList notes = takeRead(port, read);
        tabWidget_2->setCurrentWidget(current);
        return notes;
    };
    tab_commission = new CommissioningPage(host, tabWidget_2);
    tab_commission->setObjectName(QStringLiteral("tab_commission"));
    tab_commission->setFont(font_but());
    PendingSheets::set(tab_commission, style_page);
    tabWidget_2->addTab(tab_commission, tr("Commissioning"));
    tabWidget_2->addTab(tab_log, tr("Log"));
    PendingSheets::set(tabWidget_2->tabBar(), style_tab_titles);
    sheets.apply();
    windowaccess::setUp(*this);
    // The first view is the Quick Guide: the LoRa Settings page is built when it is first shown
    // (or its widgets are first reached), not at start-up.
    connect(tabWidget_2, &QTabWidget::currentChanged, this, [this] {
        if (tabWidget_2->currentWidget() == tab_Power)
            m_loraSettings.ensure();
    });
}

void QthreadApp::loadIcon()
{
    // The icon is looked for beside the tool where it is started. Asked for a file that is not
    // there, the toolkit tries the name with every image format's suffix and loads each image
    // plugin to learn them: a cost for an icon that stays empty.
    const QString iconFile = QStringLiteral("zlogo.png");
    if (QFileInfo::exists(iconFile))
        setWindowIcon(QIcon(iconFile));
}

void QthreadApp::buildLoRaSettings()
{
    PendingSheets sheets;
    buildForm();
    sheets.apply();
    but4 = make<PushBut1>(tab_Power, "but4", QRect(200, 380, 200, 50), &font_but3(), nullptr);
    but4->setText(tr("Update Settings"));
    connect(but4.get(), &QPushButton::clicked, this, &QthreadApp::lms);
    // Buttons made during an operation look busy like the others.
    but4->setBusy(OperationScope::isRunning());

    // Editing a field takes back its red frame, and setting a value the form could not show.
    connect(ch.get(), qOverload<int>(&QSpinBox::valueChanged), this,
            [this] { onFieldEdited(ch, QStringLiteral("channel")); });
    connect(ch.get(), &QSpinBox::editingFinished, this,
            [this] { onFieldEdited(ch, QStringLiteral("channel")); });
    connect(sf.get(), qOverload<int>(&QSpinBox::valueChanged), this,
            [this] { onFieldEdited(sf, QStringLiteral("spreadingFactor")); });
    connect(sf.get(), &QSpinBox::editingFinished, this,
            [this] { onFieldEdited(sf, QStringLiteral("spreadingFactor")); });
    const QHash<QString, QWidget *> fields = fieldsByKey();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (auto *edit = qobject_cast<QLineEdit *>(it.value())) {
            const QString key = it.key();
            connect(edit, &QLineEdit::textEdited, this,
                    [this, edit, key] { onFieldEdited(edit, key); });
        }
    }
    m_form = std::make_unique<FormView>(
        FormView::Widgets{TMode, ch, sf, nid, lid, did, BMode, multicastFields()});
    windowaccess::setUpSettings(*this);
    // Widgets made on a page in view are shown by hand.
    if (tab_Power->isVisible()) {
        for (QWidget *child :
             tab_Power->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->show();
    }
}

FormView &QthreadApp::form() const
{
    m_loraSettings.ensure();
    return *m_form;
}

void QthreadApp::buildHeader()
{
    groupBox = make<QGroupBox>(this, "groupBox", QRect(430, 20, 580, 125), nullptr, style_header);
    groupBox1 =
        make<QGroupBox>(this, "groupBox1", QRect(50, 550, 400, 200), nullptr, style_mode_group);

    Serial_button = make<QRadioButton>(groupBox, "Serial_button", QRect(30, 37, 90, 21),
                                       &font_but(), style_plain);
    Serial_button->setText(tr("Serial"));
    Serial_button->setChecked(true);
    Serial_button->setAutoExclusive(true);

    Com_Select =
        make<QComboBox>(groupBox, "Com_Select", QRect(170, 35, 130, 30), &font_but(), style_port);
    // Empty until the start-up lists the ports, once the window is shown.
    portSelector = new PortSelector(Com_Select, this);

    Baud_Select =
        make<QComboBox>(groupBox, "Baud_Select", QRect(440, 35, 100, 30), &font_but(), style_baud);
    Baud_Select->addItems({QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
                           QStringLiteral("9600")});
    Baud_Select->setCurrentIndex(3);

    Baud_label = makeLabel(groupBox, "Baud_label", QRect(325, 40, 100, 20),
                           tr("Baud Rate"), &font_but(), style_plain);

    pixmap1 = windowPicture(QStringLiteral("DeredavaRozuzorado"));
    LogoLabel_1 = make<QLabel>(this, "LogoLabel_1", QRect(30, 20, 370, 120), nullptr, nullptr);
    LogoLabel_1->setPixmap(pixmap1);

    pixmap10 = windowPicture(QStringLiteral("image001"));
    LogoLabel_10 = make<QLabel>(this, "LogoLabel_10", QRect(100, 180, 170, 420), nullptr, nullptr);
    LogoLabel_10->setPixmap(pixmap10);
    LogoLabel_10->setScaledContents(true);

    weblabel =
        makeLabel(this, "weblabel", QRect(80, 130, 250, 20), webAddress, &font_but3(), style_green);

    tabWidget_2 =
        make<QTabWidget>(this, "tabWidget_2", QRect(400, 200, 1000, 600), nullptr, style_tabs);
    tabWidget_2->setAutoFillBackground(false);
    tabWidget_2->tabBar()->setAutoHide(false);
    tab_Power = make<QWidget>(tabWidget_2, "tab_Power", QRect(), &font_but(), style_page);
    tab_hist = make<QWidget>(tabWidget_2, "tab_hist", QRect(), &font_but(), style_page);
    tabWidget_2->addTab(tab_hist, tr("Quick Guide"));
    tabWidget_2->addTab(tab_Power, tr("LoRa Settings"));
    tabWidget_2->setCurrentIndex(0);

    pixmap3 = windowPicture(QStringLiteral("Markonlysilver"));
    LogoLabel_3 =
        make<QLabel>(this, "LogoLabel_3", QRect(1040, 40, 320, 130), nullptr, style_plain);
    LogoLabel_3->setPixmap(pixmap3);

    buildModeGroup();

    // label_500 names the settings page's heading once that page is built.
    QLabel *guide = makeLabel(tab_hist, "label_500", QRect(150, 25, 800, 430), quickGuide(),
                              &font_but3(), style_plain);
    // The guide's indents are blanks: it must not be read as rich text.
    guide->setTextFormat(Qt::PlainText);
    label_500 = guide;
}

void QthreadApp::buildModeGroup()
{
    weblabel = makeLabel(this, "weblabel", QRect(50, 600, 300, 20),
                         tr("-- LoRa Transmission Mode --"), &font_but3(), style_green);
    TMode = make<QComboBox>(groupBox1, "TMode", QRect(10, 90, 120, 40), &font_but(), style_field);
    TMode->addItems({QString(), QStringLiteral("RUDI"), QStringLiteral("Radio")});
    TMode->setCurrentIndex(0);
}

void QthreadApp::buildForm()
{
    QWidget *page = tab_Power;
    // The first multicast number is in the fields' smaller font.
    label_800 = makeLabel(page, "label_800", QRect(580, 80, 60, 30), QStringLiteral("1"),
                          &font_but(), style_plain);
    const QFont *big = &font_but3();
    label_500 = makeLabel(page, "label_500", QRect(70, 20, 800, 40),
                          tr("ALL MODES") + QString(26, QLatin1Char(' ')) +
                              tr("RUDI MODE ONLY"),
                          big, style_form_head);
    label_mc1 = makeField(page, "label_mc1", QRect(610, 80, 100, 30), big, style_mc);
    label_801 = makeLabel(page, "label_801", QRect(580, 160, 60, 30), QStringLiteral("2"), big,
                          style_plain);
    label_mc2 = makeField(page, "label_mc2", QRect(610, 160, 100, 30), big, style_mc);
    label_802 = makeLabel(page, "label_802", QRect(580, 240, 60, 30), QStringLiteral("3"), big,
                          style_plain);
    label_mc3 = makeField(page, "label_mc3", QRect(610, 240, 100, 30), big, style_mc);
    label_140 = makeLabel(page, "label_140", QRect(580, 320, 140, 25), QStringLiteral("4"), big,
                          style_plain);
    label_mc4 = makeField(page, "label_mc4", QRect(610, 320, 100, 30), big, style_mc);
    label_803 = makeLabel(page, "label_803", QRect(580, 400, 70, 30), QStringLiteral("5"), big,
                          style_plain);
    label_mc5 = makeField(page, "label_mc5", QRect(610, 400, 100, 30), big, style_mc);
    label_800 =
        makeLabel(page, "label_800", QRect(790, 80, 60, 30), QStringLiteral("6"), big, style_plain);
    label_mc6 = makeField(page, "label_mc6", QRect(820, 80, 100, 30), big, style_mc);
    label_8012 = makeLabel(page, "label_8012", QRect(790, 160, 50, 30), QStringLiteral("7"), big,
                           style_plain);
    label_mc7 = makeField(page, "label_mc7", QRect(820, 160, 100, 30), big, style_mc);
    label_8022 = makeLabel(page, "label_8022", QRect(790, 240, 50, 30), QStringLiteral("8"), big,
                           style_plain);
    label_mc8 = makeField(page, "label_mc8", QRect(820, 240, 100, 30), big, style_mc);
    label_1402 = makeLabel(page, "label_1402", QRect(790, 320, 50, 25), QStringLiteral("9"), big,
                           style_plain);
    label_mc9 = makeField(page, "label_mc9", QRect(820, 320, 100, 30), big, style_mc);
    label_8032 = makeLabel(page, "label_8032", QRect(790, 400, 50, 30), QStringLiteral("10"), big,
                           style_plain);
    label_mc10 = makeField(page, "label_mc10", QRect(820, 400, 100, 30), big, style_mc);
    label_804 = makeLabel(page, "label_804", QRect(370, 160, 150, 30),
                          tr("Destination ID"), big, style_plain);
    label_805 = make<QFrame>(page, "label_805", QRect(300, 65, 2, 270), nullptr, nullptr);
    label_805->setFrameShape(QFrame::NoFrame);
    label_freq = makeLabel(page, "label_freq", QRect(75, 260, 150, 30),
                           tr("Network ID"), big, style_plain);
    label_ser = makeLabel(page, "label_ser", QRect(75, 70, 150, 30), tr("Channel"), big,
                          style_plain);
    label_ser1 = makeLabel(page, "label_ser1", QRect(75, 160, 150, 30), tr("SF"), big,
                           style_plain);
    label_129 = makeLabel(page, "label_129", QRect(370, 260, 150, 25), tr("Cast Mode"),
                          big, style_plain);
    label_142 = makeLabel(page, "label_142", QRect(370, 70, 150, 30), tr("Local ID"),
                          big, style_plain);
    label_143 = makeLabel(page, "label_143", QRect(630, 20, 300, 30),
                          tr("Multicast Destination ID's"), big, style_plain);

    ch = make<QSpinBox>(page, "ch", QRect(75, 105, 80, 35), &font_but(), style_spin);
    ch->setRange(0, 30);
    ch->setDisplayIntegerBase(10);
    ch->setValue(0);
    sf = make<QSpinBox>(page, "sf", QRect(75, 195, 80, 35), &font_but(), style_spin);
    sf->setRange(7, 12);
    sf->setDisplayIntegerBase(10);
    sf->setValue(7);
    BMode = make<QComboBox>(page, "BMode", QRect(370, 295, 120, 35), &font_but(), style_cast);
    BMode->addItems({QString(), QStringLiteral("Unicast"), QStringLiteral("Multicast")});
    BMode->setCurrentIndex(0);
    // Only a read of the unit sets the network ID: it is shown, never typed.
    nid = makeLabel(page, "nid", QRect(75, 295, 120, 35), QString(), &font_but(), style_field);
    nid->setFocusPolicy(Qt::NoFocus);
    nid->setTextInteractionFlags(Qt::NoTextInteraction);
    // It shows what the unit sent: never as rich text.
    nid->setTextFormat(Qt::PlainText);
    // A click on it must not leave the keys going to the field typed in before.
    nid->installEventFilter(this);
    lid = makeField(page, "lid", QRect(370, 105, 120, 35), &font_but(), style_field);
    did = makeField(page, "did", QRect(370, 195, 120, 35), &font_but(), style_field);
}

// The order is the numbering: fieldsByKey names the first entry multicast1, and showReading puts
// the first ID into it. Changing the order would show IDs beside the wrong numbers and mark the
// wrong field on a refusal.
QList<QLineEdit *> QthreadApp::multicastFields() const
{
    return {label_mc1, label_mc2, label_mc3, label_mc4, label_mc5,
            label_mc6, label_mc7, label_mc8, label_mc9, label_mc10};
}

QString QthreadApp::statusText() const
{
    return statusLine->message();
}

// Leaves the status line with the kind Error, which lms checks to learn whether a write failed. A
// failure passed to inform instead would count there as a success.
void QthreadApp::report(const QString &text)
{
    diag(text);
    statusLine->showError(text);
}

void QthreadApp::inform(const QString &text)
{
    diag(text);
    statusLine->showInfo(text);
}

// Takes a snapshot of the chosen port and baud rate, so a running operation keeps the ones it
// started with. With no port chosen portName is empty; on_but1, on_but2 and updateSettings check
// for that before they talk to a unit.
PortSettings QthreadApp::currentPort(std::chrono::milliseconds readTimeout) const
{
    PortSettings port{Com_Select->currentText(), Baud_Select->currentText().toInt(), readTimeout,
                      conversationLog};
    port.environment = m_environment;
    // Closing the window during a write ends it after its reboot, before the read-back.
    port.stop = OperationScope::stopFlag();
    port.stopMidWrite = false;
    return port;
}

QthreadApp::~QthreadApp()
{
    // The call in progress uses the log, the registry and the port: it ends before they go.
    tab_commission->releaseRegistry();
    m_worker->finish();
}

void QthreadApp::setLinkEnvironment(LinkEnvironment *environment, bool onWorker)
{
    m_environment = environment ? environment : m_serialEnvironment.get();
    m_worker->setInline(environment && !onWorker);
}

OperationWorker *QthreadApp::worker() const
{
    return m_worker;
}

bool QthreadApp::beginOperation()
{
    if (OperationScope::isRunning())
        return false;
    m_operation = std::make_unique<OperationScope>(this);
    return true;
}

void QthreadApp::endOperation()
{
    // A close asked for meanwhile takes effect here.
    m_operation.reset();
    emit operationEnded();
}

// Empties the ID fields, sets the cast mode to blank and takes back the red frames. Channel, SF
// and the transmission mode are left alone, so they go on showing their earlier values when the
// next reading has an unknown mode.
void QthreadApp::cla()
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    for (QLineEdit *field : multicastFields())
        field->setText(QString());
    lid->setText(QString());
    nid->setText(QString());
    did->setText(QString());
    BMode->setCurrentIndex(0);
    for (QWidget *field : fieldsByKey())
        markInvalid(field, false);
}

void QthreadApp::on_but4()
{
    // Rebuilding the list leaves messages on other subjects standing; just those that
    // notePortTrouble has flagged are cleared below.
    portSelector->rebuild();
    // A message about a port that went away is stale once the list is new.
    if (m_statusAboutPort)
        statusLine->clearMessage();
    m_statusAboutPort = false;
}

void QthreadApp::on_but1()
{
    if (!beginOperation())
        return;
    statusLine->clearMessage();
    readUnit(true, [this] { endOperation(); });
}

void QthreadApp::readUnit(bool summary, const std::function<void()> &next)
{
    const PortSettings port = currentPort(timing::readTimeout);
    if (port.portName.isEmpty()) {
        takeRead(port, {});
        report(noPortMessage());
        next();
        return;
    }
    m_worker->run([port] { return conversation::readUnit(port); },
                  [this, port, summary, next](const ReadResult &result) {
                      const QStringList notes = takeRead(port, result);
                      if (!result.complete) {
                          report(wording::say(result.failure, result.advice));
                      } else if (summary) {
                          // A read inside a write is summed up by the write's verdict.
                          const QStringList text{
                              tr("Read %1 at %2: %3 mode.")
                                  .arg(port.portName,
                                       QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                                       modeName(result.reading.mode))};
                          inform((text + notes).join(QLatin1Char(' ')));
                      }
                      next();
                  });
}

QStringList QthreadApp::takeRead(const PortSettings &port, const ReadResult &result)
{
    // The form is cleared only now that the answer is in: it stays readable during the wait.
    cla();
    m_session.takeRead(port.portName, result);
    notePortTrouble(result.trouble);
    const QStringList notes = showReading(result.reading);
    // What the unit holds is in the form now; nothing of the user's is left to lose.
    form().setUnedited();
    if (result.reading.mode != TxMode::Unknown)
        tabWidget_2->setCurrentWidget(tab_Power);
    return notes;
}

// Remembers that the trouble lay with the port itself, so that on_but4 knows the message is out of
// date once the ports are listed again. Other kinds of trouble leave the flag as it is.
void QthreadApp::notePortTrouble(Trouble trouble)
{
    if (trouble == Trouble::PortNotOpened || trouble == Trouble::LineLost)
        m_statusAboutPort = true;
}

QStringList QthreadApp::showReading(const UnitReading &reading)
{
    QStringList notes;
    if (reading.mode == TxMode::Unknown)
        return notes;
    const QScopedValueRollback<bool> filling(m_filling, true);
    const bool rudi = reading.mode == TxMode::Rudi;
    TMode->setCurrentIndex(rudi ? tmodeRudi : tmodeRadio);
    // Values outside a spin box's range show as the nearer limit; the write waits until the
    // technician has set the field, so the limit never goes to the unit unseen.
    const auto number = [&](QSpinBox *box, const std::optional<int> &value, const char *key,
                            const QString &note) {
        if (!value)
            return;
        box->setValue(*value);
        if (!m_session.unheld().contains(QLatin1String(key)))
            return;
        notes << note.arg(*value).arg(box->value());
    };
    number(ch, reading.channel, "channel",
           tr("The unit holds channel %1, which the form shows as %2: set Channel before Update "
              "Settings."));
    number(sf, reading.spreadingFactor, "spreadingFactor",
           tr("The unit holds sf %1, which the form shows as %2: set SF before Update Settings."));
    const auto id = [&](QWidget *field, const std::optional<QString> &value, const QString &note) {
        if (!value)
            return;
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->setText(*value);
        else if (auto *label = qobject_cast<QLabel *>(field))
            label->setText(*value);
        if (!hexid::normalized(*value))
            notes << note.arg(*value);
    };
    id(nid, reading.networkId,
       tr("The unit's Network ID \"%1\" is not an ID of one to four hex digits; the tool cannot "
          "write it back."));
    if (!rudi)
        return notes;
    id(lid, reading.localId,
       tr("The unit's Local ID \"%1\" is not an ID of one to four hex digits; the tool cannot "
          "write it back."));
    id(did, reading.destinationId,
       tr("The unit's Destination ID \"%1\" is not an ID of one to four hex digits; the tool "
          "cannot write it back."));
    if (reading.castMode) {
        const CastMode cast = *reading.castMode;
        BMode->setCurrentIndex(cast == CastMode::Unicast     ? bmodeUnicast
                               : cast == CastMode::Multicast ? bmodeMulticast
                                                             : 0);
    }
    if (!reading.multicast)
        return notes;
    // Both lists hold exactly what this read returned.
    pmcast8 = reading.multicast->all;
    pmcast7.clear();
    const QList<QLineEdit *> fields = multicastFields();
    const QStringList &shown = reading.multicast->shown;
    for (int i = 0; i < shown.size() && i < fields.size(); ++i) {
        pmcast7.append(shown.at(i));
        fields.at(i)->setText(shown.at(i));
    }
    if (shown.size() > fields.size())
        notes << tr("The unit holds %n multicast IDs; the form shows the first %1, and Update "
                    "Settings leaves the others on the unit.",
                    nullptr, shown.size())
                     .arg(multicastFieldCount);
    return notes;
}

void QthreadApp::lms()
{
    if (!beginOperation())
        return;
    statusLine->clearMessage();
    if (TMode->currentText() != QLatin1String("RUDI")) {
        radioAfterRudi({}, false);
        return;
    }
    updateSettings(TxMode::Rudi, [this] {
        radioAfterRudi(statusLine->message(), statusLine->kind() == StatusLine::Kind::Error);
    });
}

void QthreadApp::radioAfterRudi(const QString &rudiVerdict, bool rudiFailed)
{
    // A window closing (or a log-out) ends the chain before a second write starts. The mode is
    // read afresh: a RUDI write that finds the unit in Radio mode goes on with a Radio write.
    if (OperationScope::stopRequested() || TMode->currentText() != QLatin1String("Radio")) {
        endOperation();
        return;
    }
    updateSettings(TxMode::Radio, [this, rudiVerdict, rudiFailed] {
        if (!rudiVerdict.isEmpty()) {
            const QString text = tr("RUDI settings: %1 The unit is in Radio mode, so its Radio "
                                    "settings were written next: %2")
                                     .arg(rudiVerdict, statusLine->message());
            if (rudiFailed || statusLine->kind() == StatusLine::Kind::Error)
                report(text);
            else
                inform(text);
        }
        endOperation();
    });
}

writeplan::SettingsForm QthreadApp::formValues() const
{
    return form().values();
}

// Maps the session's names for the settings to their widgets, so that a refusal can point at its
// field. The multicast keys count from 1: label_mc3 has index 2 and the key multicast3. The keys
// must match those that onFieldEdited and m_session use. The fields have to be built before the
// first call.
QHash<QString, QWidget *> QthreadApp::fieldsByKey() const
{
    QHash<QString, QWidget *> fields{{QStringLiteral("networkId"), nid},
                                     {QStringLiteral("localId"), lid},
                                     {QStringLiteral("destinationId"), did},
                                     {QStringLiteral("channel"), ch},
                                     {QStringLiteral("spreadingFactor"), sf}};
    const QList<QLineEdit *> multicast = multicastFields();
    for (int i = 0; i < multicast.size(); ++i)
        fields.insert(QStringLiteral("multicast%1").arg(i + 1), multicast.at(i));
    return fields;
}

// A field that cannot be written gets the theme's frame in red until it is edited.
void QthreadApp::markInvalid(QWidget *field, bool invalid)
{
    // refuseWrite can pass null here when a refusal's key has no field in the form.
    if (!field)
        return;
    const char *property = "loraValidStyle";
    const QVariant valid = field->property(property);
    // The stored property doubles as the mark: it is valid exactly while the field is red. Without
    // this check a second marking would save the red style as the normal one, and the frame could
    // not go back.
    if (invalid == valid.isValid())
        return;
    if (invalid) {
        field->setProperty(property, field->styleSheet());
        QString style = field->styleSheet();
        style.replace(QLatin1String(frameColour), QLatin1String(invalidFrameColour));
        field->setStyleSheet(style);
    } else {
        field->setStyleSheet(valid.toString());
        // Setting an invalid QVariant removes the dynamic property, so the field counts as
        // unmarked again.
        field->setProperty(property, QVariant());
    }
}

// Handles changes made by the user. The session must hear of them because a value that the form
// could not show blocks the write until its field has been set.
void QthreadApp::onFieldEdited(QWidget *field, const QString &key)
{
    if (m_filling)
        return;
    markInvalid(field, false);
    m_session.edited(key);
}

// Why Update Settings did not start, in the window's words; the field at fault is marked and
// gets the cursor.
void QthreadApp::refuseWrite(const FormSession::Refusal &refusal)
{
    using Kind = FormSession::Refusal::Kind;
    switch (refusal.kind) {
    case Kind::NotRead:
        report(tr("Nothing was written: click Read Device first, so that the form holds the "
                  "unit's settings."));
        return;
    case Kind::OtherPort:
        report(tr("Nothing was written: the form was read from %1, but %2 is chosen now. Choose %1 "
                  "again, or click Read Device to read the unit on %2.")
                   .arg(refusal.readPort, refusal.port));
        return;
    case Kind::NotReadInRudi:
        report(tr("Nothing was written: the unit was read in Radio mode, so the form holds no "
                  "RUDI settings. Switch it to RUDI with Update TX Mode, then click Read Device "
                  "and edit."));
        return;
    case Kind::Unheld: {
        const bool channel = refusal.key == QLatin1String("channel");
        markInvalid(channel ? static_cast<QWidget *>(ch) : sf, true);
        report(channel ? tr("Nothing was written: the unit holds a channel that the form cannot "
                            "show; set Channel to the value you want first.")
                       : tr("Nothing was written: the unit holds a spreading factor that the form "
                            "cannot show; set SF to the value you want first."));
        return;
    }
    case Kind::Field: {
        QWidget *field = fieldsByKey().value(refusal.key);
        markInvalid(field, true);
        report(tr("Nothing was written: %1").arg(refusal.reason.shown()));
        // Straight to the field, once the operation has given the focus back.
        if (field)
            QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
        return;
    }
    }
}

// A value as the window's verdicts show it: IDs with their "0x", lists of them with commas.
static QString shownValue(const UnitReading &reading, comparison::Setting setting)
{
    using comparison::Setting;
    switch (setting) {
    case Setting::Mode:
        return reading.mode == TxMode::Unknown ? QthreadApp::tr("unknown") : modeName(reading.mode);
    case Setting::CastMode:
        return !reading.castMode || *reading.castMode == CastMode::Blank
                   ? QthreadApp::tr("blank")
                   : castModeName(*reading.castMode);
    case Setting::NetworkId:
    case Setting::LocalId:
    case Setting::DestinationId:
        return hexPrefix + comparison::valueText(reading, setting);
    case Setting::MulticastIds:
        return reading.multicast ? reading.multicast->all.join(QLatin1Char(',')) : QString();
    default:
        return comparison::valueText(reading, setting);
    }
}

// The verdict of a write that went out whole, in the window's words.
QString QthreadApp::writeVerdict(const unitwrite::Outcome &outcome)
{
    const verification::Verification &checked = outcome.verification;
    if (outcome.trouble == Trouble::Interrupted)
        return tr("Written, but not read back: the tool was closing.");
    if (outcome.readBack && checked.verdict == verification::Verdict::NotTaken) {
        QStringList parts;
        for (const verification::SettingCheck &check : checked.checks) {
            if (check.wasSent && !check.taken)
                parts << tr("%1 (sent %2, the unit holds %3)")
                             .arg(settingtable::entry(check.setting).shownCaption(),
                                  shownValue(outcome.expected, check.setting),
                                  shownValue(*outcome.readBack, check.setting));
        }
        return tr("Written, but the unit did not take: %1.").arg(parts.join(QStringLiteral("; ")));
    }
    if (outcome.readBack && checked.verdict == verification::Verdict::Conflict)
        return tr("Written, but not verified: %1. Give this unit another local ID; Site Units… "
                  "lists the two.")
            .arg(checked.failure.shown());
    if (outcome.readBack) {
        // Only what this write sent: a change it did not make is not its to claim.
        UnitReading from;
        for (const verification::SettingCheck &check : checked.checks)
            comparison::copySetting(outcome.before, from, check.setting);
        const QList<text::Phrase> changed = readingchanges::changes(from, *outcome.readBack);
        if (changed.isEmpty())
            return tr("Written and verified: the unit already held these settings.");
        return tr("Written and verified: %1.").arg(text::listOf(changed).shown());
    }
    // The write went out: the port and the baud rate were right.
    if (outcome.trouble == Trouble::NoAnswer)
        return tr("Written, but not verified: the unit did not answer for %1 s after its reboot. "
                  "Click Read Device to see what it holds.")
            .arg((timing::rebootWait + timing::rebootGrace).count() / 1000);
    return tr("Written, but not verified: %1").arg(wording::say(outcome.failure, outcome.advice));
}

// A write that did not get through whole, in the window's words.
QString QthreadApp::failureText(const unitwrite::Outcome &outcome)
{
    if (!outcome.wroteAnything())
        return wording::failure(outcome);
    const QString failure = wording::say(outcome.failure, outcome.advice);
    const int total = outcome.commands.size();
    const int sentCount = outcome.commandsWritten + (outcome.modeSent ? 1 : 0);
    const QString sent = sentCount == total
                             ? tr("all %n commands were sent, but not the reboot", nullptr, total)
                             : tr("%1 of %n commands were sent, the last \"%2\"", nullptr, total)
                                   .arg(sentCount)
                                   .arg(outcome.lastCommand);
    return tr("Written in part: %1; then: %2 Click Read Device to see what the unit holds.")
        .arg(sent, failure);
}

// Runs a write from the form and says what it did; the form then shows the read-back.
void QthreadApp::runWrite(const PortSettings &port, const unitwrite::Request &request,
                          const QStringList &notes, const std::function<void()> &next)
{
    StationSession *station = &tab_commission->stationSession();
    const StationSession::Unit unit{portSelector->serialNumberOf(port.portName), {}};
    m_worker->run(
        [port, request, unit, station] { return station->formWrite(port, request, unit); },
        [this, port, request, notes, next](const StationSession::WriteOutcome &written) {
            takeWrite(port, request, notes, written);
            next();
        });
}

void QthreadApp::takeWrite(const PortSettings &port, const unitwrite::Request &request,
                           const QStringList &notes, const StationSession::WriteOutcome &written)
{
    if (written.recordRefusal) {
        report(tr("%1 Nothing was written.").arg(written.recordRefusal->shown()));
        return;
    }
    const unitwrite::Outcome &outcome = written.unit();
    notePortTrouble(outcome.trouble);
    const QStringList recorded =
        written.record.appended ? QStringList() : QStringList{written.record.error.shown()};
    const QStringList registryNote = wording::registryNotes(written.written);
    if (!outcome.sentWhole) {
        report(
            (QStringList{failureText(outcome)} + recorded + registryNote).join(QLatin1Char(' ')));
        return;
    }
    if (request.form) {
        // Spent: the read-back fills them again.
        m_session.written();
        pmcast7.clear();
        pmcast8.clear();
        pmcast9.clear();
        pmcast10.clear();
        pmcast11.clear();
    }
    QStringList text{writeVerdict(outcome)};
    if (written.written.identityUnchecked)
        text << tr("Identity not checked: a unit in Radio mode reports no local ID.");
    text += recorded;
    text += registryNote;
    text += notes;
    if (outcome.trouble != Trouble::Interrupted)
        text += takeRead(port, outcome.back);
    if (outcome.verified() && registryNote.isEmpty() && recorded.isEmpty())
        inform(text.join(QLatin1Char(' ')));
    else
        report(text.join(QLatin1Char(' ')));
}

static QStringList channelNotes(const writeplan::SettingsForm &form)
{
    if (form.channel != 0)
        return {};
    return {QthreadApp::tr("Channel 0 was sent as 1: the unit has no channel 0.")};
}

void QthreadApp::waitThenRead(const std::function<void()> &next)
{
    // No port: the usual pause before the read, which then says that there is no port.
    const PortSettings port = currentPort(timing::readTimeout);
    m_worker->run(
        [port] {
            clockOf(port).pause(timing::rebootWait);
            return true;
        },
        [this, next](bool) { readUnit(false, next); });
}

void QthreadApp::on_but2()
{
    if (!beginOperation())
        return;
    statusLine->clearMessage();
    const int mode = TMode->currentIndex();
    if (mode != tmodeRudi && mode != tmodeRadio) {
        report(tr("Nothing was written: choose RUDI or Radio as the transmission mode first."));
        endOperation();
        return;
    }
    const PortSettings port = currentPort(timing::readTimeout);
    if (port.portName.isEmpty()) {
        report(noPortMessage());
        endOperation();
        return;
    }
    runWrite(port, m_session.updateTxMode(mode == tmodeRudi ? TxMode::Rudi : TxMode::Radio), {},
             [this] {
                 diag(QStringLiteral("done"));
                 endOperation();
             });
}

void QthreadApp::updateSettings(TxMode mode, const std::function<void()> &next)
{
    diag(mode == TxMode::Rudi ? QStringLiteral("RUDI***") : QStringLiteral("Radio***"));
    const PortSettings port = currentPort(timing::readTimeout);
    if (port.portName.isEmpty()) {
        waitThenRead(next);
        return;
    }
    const auto request = m_session.updateSettings(port.portName, mode, formValues());
    if (const auto *refusal = std::get_if<FormSession::Refusal>(&request)) {
        refuseWrite(*refusal);
        next();
        return;
    }
    const unitwrite::Request &write = std::get<unitwrite::Request>(request);
    runWrite(port, write, channelNotes(*write.form), next);
}

void QthreadApp::pmacm()
{
    if (!beginOperation())
        return;
    statusLine->clearMessage();
    updateSettings(TxMode::Rudi, [this] { endOperation(); });
}

void QthreadApp::radiom()
{
    if (!beginOperation())
        return;
    statusLine->clearMessage();
    updateSettings(TxMode::Radio, [this] { endOperation(); });
}

bool QthreadApp::eventFilter(QObject *watched, QEvent *event)
{
    // The network ID is shown, never typed: a click on it takes the focus away from the field
    // that had it, to the window, where keys do nothing.
    if (watched == nid && event->type() == QEvent::MouseButtonPress)
        setFocus(Qt::MouseFocusReason);
    // The click is not swallowed; the base class decides, so the label still gets its event after
    // the focus has moved.
    return QWidget::eventFilter(watched, event);
}
