#include "qthreadapp.h"

#include "conversation.h"
#include "diag.h"
#include "fonts.h"
#include "gc.h"
#include "operationscope.h"
#include "portselector.h"
#include "pushbut1.h"
#include "readback.h"
#include "statusline.h"
#include "styles.h"
#include "timing.h"
#include "wait.h"
#include "writeplan.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

using namespace commands;
using namespace styles;

static const QString webAddress = QStringLiteral("www.example.com");
static const QString supportEmail = QStringLiteral("support@example.com");

static const int multicastFieldCount = 10;
static const int tmodeRudi = 1;
static const int tmodeRadio = 2;
static const int bmodeUnicast = 1;
static const int bmodeMulticast = 2;

template <typename W>
static W *make(QWidget *parent, const char *name, const QRect &geometry, const QFont *font,
               const char *style)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    if (font)
        widget->setFont(*font);
    if (style)
        widget->setStyleSheet(QLatin1String(style));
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
        QStringLiteral("1.  Ensure COM Port Number Is Shown."),
        indent + QStringLiteral("- If Not : Reconnect Dongle & Click Refresh Coms"),
        QString(),
        QStringLiteral("2.  Click Read Device"),
        QString(),
        QStringLiteral("3.  Check LoRa Transmission Mode."),
        indent + QStringLiteral("- Change If Required"),
        indent + QStringLiteral("- If Changed : Click Update TX Mode"),
        QString(),
        QStringLiteral("4.  Select LoRa Settings Tab"),
        indent + QStringLiteral("- Change Settings As Required"),
        indent + QStringLiteral("- Click Update Settings To Confirm Changes"),
        QString(),
        QStringLiteral("5.  Require Help?  -  E-mail ") + supportEmail,
    };
    return lines.join(QLatin1Char('\n'));
}

QthreadApp::QthreadApp(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("    QORM-Tarn-5") + QString(33, QLatin1Char(' ')) +
                   QStringLiteral("v1.0"));
    setWindowIcon(QIcon(QStringLiteral("zlogo.png")));
    setMinimumSize(1395, 700);
    setMaximumSize(1395, 700);
    setStyleSheet(QLatin1String(style_window));

    buildHeader();
    buildForm();

    but1 = make<PushBut1>(this, "but1", QRect(730, 128, 150, 21), &font_but2(), nullptr);
    but1->setFixedHeight(40);
    but1->setText(QStringLiteral("Read Device"));
    but2 = make<PushBut1>(groupBox1, "but2", QRect(170, 90, 150, 40), &font_but2(), nullptr);
    but2->setFixedHeight(40);
    but2->setText(QStringLiteral("Update TX Mode"));
    but3 = make<PushBut1>(this, "but3", QRect(500, 128, 200, 50), &font_but2(), nullptr);
    but3->setFixedWidth(150);
    but3->setFixedHeight(40);
    but3->setText(QStringLiteral("Refresh Coms"));
    but4 = make<PushBut1>(tab_Power, "but4", QRect(200, 380, 200, 50), &font_but3(), nullptr);
    but4->setText(QStringLiteral("Update Settings"));

    // Tells the technician why an operation did not do what was asked; it sits in the free
    // strip between the header buttons and the tabs.
    statusLine = make<StatusLine>(this, "statusLine", QRect(410, 171, 980, 26), &font_but(),
                                  style_status);

    connect(but1, &QPushButton::clicked, this, &QthreadApp::on_but1);
    connect(but4, &QPushButton::clicked, this, &QthreadApp::lms);
    connect(but2, &QPushButton::clicked, this, &QthreadApp::on_but2);
    connect(but3, &QPushButton::clicked, this, &QthreadApp::on_but4);
}

void QthreadApp::buildHeader()
{
    groupBox = make<QGroupBox>(this, "groupBox", QRect(430, 20, 580, 125), nullptr, style_header);
    groupBox1 =
        make<QGroupBox>(this, "groupBox1", QRect(50, 550, 400, 200), nullptr, style_mode_group);

    Serial_button = make<QRadioButton>(groupBox, "Serial_button", QRect(30, 37, 90, 21),
                                       &font_but(), style_plain);
    Serial_button->setText(QStringLiteral("Serial"));
    Serial_button->setChecked(true);
    Serial_button->setAutoExclusive(true);

    Com_Select =
        make<QComboBox>(groupBox, "Com_Select", QRect(170, 35, 130, 30), &font_but(), style_port);
    portSelector = new PortSelector(Com_Select, this);
    portSelector->showListed();

    Baud_Select =
        make<QComboBox>(groupBox, "Baud_Select", QRect(440, 35, 100, 30), &font_but(), style_baud);
    Baud_Select->addItems({QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
                           QStringLiteral("9600")});
    Baud_Select->setCurrentIndex(3);

    Baud_label = makeLabel(groupBox, "Baud_label", QRect(325, 40, 100, 20),
                           QStringLiteral("Baud Rate"), &font_but(), style_plain);

    pixmap1 = QPixmap(QStringLiteral(":/pics/DeredavaRozuzorado.png"));
    LogoLabel_1 = make<QLabel>(this, "LogoLabel_1", QRect(30, 20, 370, 120), nullptr, nullptr);
    LogoLabel_1->setPixmap(pixmap1);

    pixmap10 = QPixmap(QStringLiteral(":/pics/image001.png"));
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
    tabWidget_2->addTab(tab_hist, QStringLiteral("Quick Guide"));
    tabWidget_2->addTab(tab_Power, QStringLiteral("LoRa Settings"));
    tabWidget_2->setCurrentIndex(0);

    pixmap3 = QPixmap(QStringLiteral(":/pics/Markonlysilver.png"));
    LogoLabel_3 =
        make<QLabel>(this, "LogoLabel_3", QRect(1040, 40, 320, 130), nullptr, style_plain);
    LogoLabel_3->setPixmap(pixmap3);

    buildModeGroup();

    label_800 = makeLabel(tab_Power, "label_800", QRect(580, 80, 60, 30), QStringLiteral("1"),
                          &font_but(), style_plain);

    label_500 = makeLabel(tab_hist, "label_500", QRect(150, 25, 800, 430), quickGuide(),
                          &font_but3(), style_plain);
    // The guide's indents are blanks: it must not be read as rich text.
    label_500->setTextFormat(Qt::PlainText);
}

void QthreadApp::buildModeGroup()
{
    weblabel = makeLabel(this, "weblabel", QRect(50, 600, 300, 20),
                         QStringLiteral("-- LoRa Transmission Mode --"), &font_but3(), style_green);
    TMode = make<QComboBox>(groupBox1, "TMode", QRect(10, 90, 120, 40), &font_but(), style_field);
    TMode->addItems({QString(), QStringLiteral("RUDI"), QStringLiteral("Radio")});
    TMode->setCurrentIndex(0);
}

void QthreadApp::buildForm()
{
    QWidget *page = tab_Power;
    const QFont *big = &font_but3();
    label_500 = makeLabel(page, "label_500", QRect(70, 20, 800, 40),
                          QStringLiteral("ALL MODES") + QString(26, QLatin1Char(' ')) +
                              QStringLiteral("RUDI MODE ONLY"),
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
                          QStringLiteral("Destination ID"), big, style_plain);
    label_805 = make<QFrame>(page, "label_805", QRect(300, 65, 2, 270), nullptr, nullptr);
    label_805->setFrameShape(QFrame::NoFrame);
    label_freq = makeLabel(page, "label_freq", QRect(75, 260, 150, 30),
                           QStringLiteral("Network ID"), big, style_plain);
    label_ser = makeLabel(page, "label_ser", QRect(75, 70, 150, 30), QStringLiteral("Channel"), big,
                          style_plain);
    label_ser1 = makeLabel(page, "label_ser1", QRect(75, 160, 150, 30), QStringLiteral("SF"), big,
                           style_plain);
    label_129 = makeLabel(page, "label_129", QRect(370, 260, 150, 25), QStringLiteral("Cast Mode"),
                          big, style_plain);
    label_142 = makeLabel(page, "label_142", QRect(370, 70, 150, 30), QStringLiteral("Local ID"),
                          big, style_plain);
    label_143 = makeLabel(page, "label_143", QRect(630, 20, 300, 30),
                          QStringLiteral("Multicast Destination ID's"), big, style_plain);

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
    lid = makeField(page, "lid", QRect(370, 105, 120, 35), &font_but(), style_field);
    did = makeField(page, "did", QRect(370, 195, 120, 35), &font_but(), style_field);
}

QList<QLineEdit *> QthreadApp::multicastFields() const
{
    return {label_mc1, label_mc2, label_mc3, label_mc4, label_mc5,
            label_mc6, label_mc7, label_mc8, label_mc9, label_mc10};
}

QString QthreadApp::statusText() const
{
    return statusLine->message();
}

void QthreadApp::report(const QString &text)
{
    diag(text);
    statusLine->showError(text);
}

PortSettings QthreadApp::currentPort(std::chrono::milliseconds readTimeout) const
{
    return {Com_Select->currentText(), Baud_Select->currentText().toInt(), readTimeout};
}

void QthreadApp::cla()
{
    for (QLineEdit *field : multicastFields())
        field->setText(QString());
    lid->setText(QString());
    nid->setText(QString());
    did->setText(QString());
    BMode->setCurrentIndex(0);
}

void QthreadApp::on_but4()
{
    portSelector->rebuild();
}

void QthreadApp::on_but1()
{
    OperationScope scope(this);
    if (scope.isOutermost())
        statusLine->clearMessage();
    cla();
    m_lastRead = {};
    const PortSettings port = currentPort(timing::readTimeout);
    if (port.portName.isEmpty()) {
        m_formFromUnit = false;
        return;
    }
    m_lastRead = conversation::readUnit(port);
    showReading(m_lastRead.reading);
    m_formFromUnit = m_lastRead.complete;
    if (!m_lastRead.failure.isEmpty())
        report(m_lastRead.failure);
}

void QthreadApp::showReading(const UnitReading &reading)
{
    if (reading.mode == TxMode::Unknown)
        return;
    const bool rudi = reading.mode == TxMode::Rudi;
    TMode->setCurrentIndex(rudi ? tmodeRudi : tmodeRadio);
    // Values outside a spin box's range show as the nearer limit.
    if (reading.channel)
        ch->setValue(*reading.channel);
    if (reading.spreadingFactor)
        sf->setValue(*reading.spreadingFactor);
    if (reading.networkId)
        nid->setText(*reading.networkId);
    if (!rudi)
        return;
    if (reading.localId)
        lid->setText(*reading.localId);
    if (reading.destinationId)
        did->setText(*reading.destinationId);
    if (reading.castMode) {
        const CastMode cast = *reading.castMode;
        BMode->setCurrentIndex(cast == CastMode::Unicast     ? bmodeUnicast
                               : cast == CastMode::Multicast ? bmodeMulticast
                                                             : 0);
    }
    if (!reading.multicast)
        return;
    // Both lists hold exactly what this read returned.
    pmcast8 = reading.multicast->all;
    pmcast7.clear();
    m_unshownMulticast.clear();
    const QList<QLineEdit *> fields = multicastFields();
    const QStringList &shown = reading.multicast->shown;
    for (int i = 0; i < shown.size(); ++i) {
        if (i < fields.size()) {
            pmcast7.append(shown.at(i));
            fields.at(i)->setText(shown.at(i));
        } else {
            m_unshownMulticast.append(reading.multicast->all.at(i));
        }
    }
    if (!m_unshownMulticast.isEmpty())
        report(QStringLiteral("The unit holds %1 multicast IDs; the form shows the first %2, and "
                              "Update Settings leaves the others on the unit.")
                   .arg(shown.size())
                   .arg(multicastFieldCount));
}

void QthreadApp::lms()
{
    if (TMode->currentText() == QLatin1String("RUDI"))
        pmacm();
    // Read afresh: a RUDI write that finds the unit in Radio mode goes on with a Radio write.
    if (TMode->currentText() == QLatin1String("Radio"))
        radiom();
}

bool QthreadApp::canWriteForm(const PortSettings &port)
{
    if (port.portName.isEmpty() || m_formFromUnit)
        return true;
    // Blank fields would overwrite the unit's IDs and delete its multicast list.
    report(QStringLiteral("Nothing was written: click Read Device first, so that the form holds "
                          "the unit's settings."));
    return false;
}

// Checked before the port is opened: a command that cannot be sent stops the whole write.
static std::optional<QString> unsendableMessage(const QList<Command> &commands)
{
    const auto bad = conversation::firstUnsendable(commands);
    if (!bad)
        return std::nullopt;
    return QStringLiteral("Nothing was written: %1 holds a character that cannot be sent to the "
                          "unit (only printable ASCII can).")
        .arg(bad->field);
}

bool QthreadApp::sendWrite(const PortSettings &port, const QList<Command> &commands,
                           std::chrono::milliseconds rebootPause)
{
    if (const auto unsendable = unsendableMessage(commands)) {
        report(*unsendable);
        return false;
    }
    const WriteResult written =
        conversation::writeUnit(port, commands, timing::settingPause, rebootPause);
    if (!written.sent) {
        report(written.failure);
        return false;
    }
    return true;
}

void QthreadApp::readBack(const UnitReading &expected)
{
    wait::pause(timing::rebootWait);
    on_but1();
    if (expected.mode != TxMode::Unknown)
        checkReadBack(expected);
}

void QthreadApp::on_but2()
{
    OperationScope scope(this);
    statusLine->clearMessage();
    const PortSettings port = currentPort(timing::txModeReadTimeout);
    const int mode = TMode->currentIndex();
    if (mode != tmodeRudi && mode != tmodeRadio)
        return;
    const Command command{mode == tmodeRudi ? modeRudi : modeRadio,
                          QStringLiteral("Transmission Mode")};
    if (port.portName.isEmpty())
        return;
    if (!sendWrite(port, {command}, timing::txModeRebootPause))
        return;
    diag(QStringLiteral("done"));
    UnitReading expected;
    expected.mode = mode == tmodeRudi ? TxMode::Rudi : TxMode::Radio;
    readBack(expected);
}

void QthreadApp::pmacm()
{
    OperationScope scope(this);
    statusLine->clearMessage();
    diag(QStringLiteral("RUDI***"));
    const PortSettings port = currentPort(timing::readTimeout);
    UnitReading expected;
    if (!port.portName.isEmpty()) {
        if (!canWriteForm(port))
            return;
        writeplan::SettingsForm form{
            ch->value(),
            sf->value(),
            nid->text(),
            lid->text(),
            did->text(),
            BMode->currentIndex() == bmodeMulticast ? CastMode::Multicast : CastMode::Unicast,
            {}};
        for (QLineEdit *field : multicastFields())
            form.multicastFields.append(field->text());
        const writeplan::MulticastChanges changes =
            writeplan::reconcileMulticast(form.multicastFields, pmcast8, m_unshownMulticast);
        pmcast9 = changes.wanted;
        pmcast10 = changes.toDelete;
        pmcast11 = changes.toAdd;

        expected = formReading(form, TxMode::Rudi);
        expected.localId = form.localId;
        expected.destinationId = form.destinationId;
        expected.castMode = form.castMode;
        commands::MulticastReply list;
        for (const QString &id : pmcast8) {
            if (!pmcast10.contains(id))
                list.all.append(id);
        }
        list.all += pmcast11;
        expected.multicast = list;

        if (!sendWrite(port, writeplan::rudiCommands(form, changes), timing::rebootPause))
            return;
        pmcast7.clear();
        pmcast8.clear();
        pmcast9.clear();
        pmcast10.clear();
        pmcast11.clear();
    }
    readBack(expected);
}

void QthreadApp::radiom()
{
    OperationScope scope(this);
    statusLine->clearMessage();
    diag(QStringLiteral("Radio***"));
    const PortSettings port = currentPort(timing::readTimeout);
    UnitReading expected;
    if (!port.portName.isEmpty()) {
        if (!canWriteForm(port))
            return;
        writeplan::SettingsForm form;
        form.channel = ch->value();
        form.spreadingFactor = sf->value();
        form.networkId = nid->text();
        expected = formReading(form, TxMode::Radio);
        if (!sendWrite(port, writeplan::radioCommands(form), timing::rebootPause))
            return;
    }
    readBack(expected);
}

// The settings common to both modes as the unit should hold them after the write.
UnitReading QthreadApp::formReading(const writeplan::SettingsForm &form, TxMode mode)
{
    UnitReading expected;
    expected.mode = mode;
    expected.channel = writeplan::channelToSend(form.channel);
    expected.spreadingFactor = form.spreadingFactor;
    expected.networkId = form.networkId;
    return expected;
}

void QthreadApp::checkReadBack(const UnitReading &expected)
{
    // A failed read has said why already.
    if (!m_lastRead.complete)
        return;
    const QStringList differences = readback::differences(expected, m_lastRead.reading);
    if (!differences.isEmpty())
        report(QStringLiteral("The unit did not take: %1.")
                   .arg(differences.join(QStringLiteral("; "))));
}
