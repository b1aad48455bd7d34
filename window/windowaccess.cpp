#include "window/windowaccess.h"

#include "window/focusring.h"
#include "window/hoverbutton.h"
#include "window/qthreadapp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace windowaccess {

// What a screen reader says is text for people: in the window's language.
class WindowAccess
{
    Q_DECLARE_TR_FUNCTIONS(WindowAccess)
};

static const QKeySequence readKey(Qt::Key_F5);

static QList<QWidget *> headerOrder(const QthreadApp &w)
{
    return {w.Serial_button, w.Com_Select, w.Baud_Select, w.but3,
            w.but1,          w.TMode,      w.but2,        w.tabWidget_2->tabBar()};
}

// From the tab bar on: the settings page's fields and its button.
static QList<QWidget *> settingsOrder(const QthreadApp &w)
{
    QList<QWidget *> order{w.tabWidget_2->tabBar(), w.ch, w.sf, w.lid, w.did, w.BMode};
    for (QLineEdit *field : {w.label_mc1, w.label_mc2, w.label_mc3, w.label_mc4, w.label_mc5,
                             w.label_mc6, w.label_mc7, w.label_mc8, w.label_mc9, w.label_mc10})
        order << field;
    order << w.but4;
    return order;
}

QList<QWidget *> tabOrder(const QthreadApp &w)
{
    return headerOrder(w) + settingsOrder(w).mid(1);
}

static void chain(const QList<QWidget *> &order)
{
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

static void name(QWidget *control, const QString &text, QLabel *caption = nullptr)
{
    control->setAccessibleName(text);
    // Without a "&" in its text a buddy changes nothing on screen.
    if (caption)
        caption->setBuddy(control);
}

static void nameHeaderInputs(QthreadApp &w)
{
    name(w.Serial_button, WindowAccess::tr("Serial connection"));
    name(w.Com_Select, WindowAccess::tr("Port"));
    name(w.Baud_Select, WindowAccess::tr("Baud Rate"), w.Baud_label);
    name(w.TMode, WindowAccess::tr("LoRa Transmission Mode"), w.weblabel);
}

static void nameSettingsInputs(QthreadApp &w)
{
    name(w.ch, WindowAccess::tr("Channel"), w.label_ser);
    name(w.sf, WindowAccess::tr("SF"), w.label_ser1);
    name(w.nid, WindowAccess::tr("Network ID"), nullptr);
    name(w.lid, WindowAccess::tr("Local ID"), w.label_142);
    name(w.did, WindowAccess::tr("Destination ID"), w.label_804);
    name(w.BMode, WindowAccess::tr("Cast Mode"), w.label_129);
    const QList<QLineEdit *> fields{w.label_mc1, w.label_mc2, w.label_mc3, w.label_mc4,
                                    w.label_mc5, w.label_mc6, w.label_mc7, w.label_mc8,
                                    w.label_mc9, w.label_mc10};
    // The number labels stand left of their fields; "1" is no member of its own.
    for (int i = 0; i < fields.size(); ++i) {
        QLineEdit *field = fields.at(i);
        QLabel *number = nullptr;
        for (QLabel *label :
             w.tab_Power->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->text() == QString::number(i + 1))
                number = label;
        }
        name(field, WindowAccess::tr("Multicast Destination ID %1").arg(i + 1), number);
    }
    // The spin boxes' own line edits are what a screen reader lands in.
    for (QSpinBox *spin : {w.ch, w.sf}) {
        if (auto *edit = spin->findChild<QLineEdit *>())
            edit->setAccessibleName(spin->accessibleName());
    }
}

static void describeButtons(QthreadApp &w)
{
    w.but1->setAccessibleDescription(
        WindowAccess::tr("Reads the unit's settings on the chosen port into the form (F5, Alt+R)"));
    w.but2->setAccessibleDescription(WindowAccess::tr(
        "Writes the transmission mode to the unit, reboots it and reads it back (Alt+T)"));
    w.but3->setAccessibleDescription(
        WindowAccess::tr("Lists the serial ports again, after an adapter was plugged in (Alt+C)"));
}

static void describeSettingsButton(QthreadApp &w)
{
    w.but4->setAccessibleDescription(WindowAccess::tr(
        "Writes the settings of the form to the unit, reboots it and reads it back (Alt+U)"));
}

static void addKeys(QthreadApp &w)
{
    // Alt keys without "&" in the texts: the desktop styles draw a mnemonic's underline all the
    // time, which would change the buttons' look.
    // Update Settings is found when the key is pressed: its page may not be built before.
    const QList<QPair<QKeySequence, std::function<PushBut1 *()>>> keys{
        {readKey, [&w] { return w.but1; }},
        {QKeySequence(Qt::ALT | Qt::Key_R), [&w] { return w.but1; }},
        {QKeySequence(Qt::ALT | Qt::Key_T), [&w] { return w.but2; }},
        {QKeySequence(Qt::ALT | Qt::Key_C), [&w] { return w.but3; }},
        {QKeySequence(Qt::ALT | Qt::Key_U), [&w] { return w.but4.get(); }}};
    for (const auto &key : keys) {
        auto *shortcut = new QShortcut(key.first, &w);
        const std::function<PushBut1 *()> button = key.second;
        QObject::connect(shortcut, &QShortcut::activated, &w, [button] {
            if (PushBut1 *pressed = button(); pressed->isEnabled())
                pressed->click();
        });
    }
}

void setUp(QthreadApp &window)
{
    // The tab widget hands its focus to its bar, but keeps its own place in the chain, so Tab
    // would come to the bar twice. Its policy passes on to the bar, which gets its own back.
    window.tabWidget_2->setFocusPolicy(Qt::NoFocus);
    window.tabWidget_2->tabBar()->setFocusPolicy(Qt::TabFocus);
    chain(headerOrder(window));
    nameHeaderInputs(window);
    describeButtons(window);
    addKeys(window);
    new FocusRing(&window);
}

void setUpSettings(QthreadApp &window)
{
    chain(settingsOrder(window));
    nameSettingsInputs(window);
    describeSettingsButton(window);
}

} // namespace windowaccess
