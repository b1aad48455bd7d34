/*
 * Drives a real main window by keyboard, mouse and accessibility queries, and checks what a person
 * who sees poorly, uses no mouse or listens to a screen reader gets from it. Each test function,
 * and each data row, runs on a window of its own that is shown and active before the first check.
 * The data-driven tests take their expected names from tables, and widgets are matched by object
 * name. Colours are judged by a contrast ratio computed here, partly on constants and partly on
 * pixels grabbed from the window. The announcements of a new message are caught by a handler that
 * fills two file-level lists.
 */
#include "ports/portlist.h"
#include "window/focusring.h"
#include "window/hoverbutton.h"
#include "window/qthreadapp.h"
#include "window/startup.h"
#include "window/statusline.h"
#include "window/windowaccess.h"

#include "window/plaintooltip.h"
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <QtTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cmath>

// Every contrast in these tests is measured against this constant, not against a sampled pixel: if
// the theme's background changes, this must change with it.
static const QColor background(0, 41, 59);

// WCAG 2 relative luminance and contrast ratio.
static double luminance(const QColor &colour)
{
    // Undoes the sRGB curve for one channel in 0 to 1: linear near black, a power above. The
    // background's green, 41 / 255 = 0.161, is over the threshold and becomes about 0.022.
    auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the two colours does not matter: the lighter one is always the numerator. The
// result runs from 1, for equal colours, to 21 for black on white (1.05 / 0.05); the 0.05 also
// keeps a black colour from dividing by zero.
static double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The control a focus lands in, by the name the window gives it.
static QString controlName(QWidget *focused)
{
    // With no focus the name is empty, so the comparison in the test fails with a readable list
    // instead of a crash here.
    if (!focused)
        return QString();
    // The focus may be in the line edit inside a spin box; the name that counts is then the spin
    // box's, one level up.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(focused->parentWidget()))
        return spin->objectName();
    // A tab bar goes by this fixed name, whatever its object name: the lists in tabOrder_data()
    // use it.
    if (qobject_cast<QTabBar *>(focused))
        return QStringLiteral("tabBar");
    return focused->objectName();
}

// Depth first, the parent before its children. An index may give no interface, so a null child is
// skipped; the caller must pass a root that is not null.
static void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &all)
{
    all << iface;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i))
            collect(child, all);
    }
}

// Two lists in step: index i in both is the same event. They stand at file level because the
// update handler is a plain function and can carry no state. recordUpdate() must append to both,
// and a test must clear both.
static QList<QAccessible::Event> s_events;
static QList<QObject *> s_eventObjects;
static void recordUpdate(QAccessibleEvent *event)
{
    // Only the type and the object's address are kept, as the event itself is not ours after the
    // call.
    s_events << event->type();
    s_eventObjects << event->object();
}

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabOrder_data();
    void tabOrder();
    void focusRing();
    void keys_data();
    void keys();
    void inputsNamed();
    void buttonsDescribed();
    void statusLine_data();
    void statusLine();
    void statusAnnounced();
    void tabTitlesReadable();

private:
    // Owned by the test: made in init(), deleted in cleanup(), so no page, focus or message is
    // carried from one data row to the next.
    QthreadApp *m_window = nullptr;
};

void TestAccessibility::initTestCase()
{
    registerImages();
    // No ports: every button's operation returns at once.
    gc::setPortSource([] { return QList<PortEntry>{}; });
    // Called after the port source is replaced, so that the list does not depend on the machine
    // the test runs on.
    gc::getCOMs();
}

void TestAccessibility::init()
{
    m_window = new QthreadApp;
    m_window->show();
    QApplication::setActiveWindow(m_window);
    // QApplication::focusWidget() is null while no window of the application is active; the tests
    // send their keys to that widget, so they cannot start before this.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestAccessibility::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestAccessibility::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    // The controls above the pages, in order; every page's list starts with these eight, then goes
    // on with the page's own.
    const QStringList header{"Serial_button", "Com_Select", "Baud_Select", "but3",
                             "but1",          "TMode",      "but2",        "tabBar"};
    QStringList form{"ch", "sf", "lid", "did", "BMode"};
    for (int i = 1; i <= 10; ++i)
        form << QStringLiteral("label_mc%1").arg(i);
    form << "but4";
    QTest::newRow("Quick Guide") << 0 << header;
    QTest::newRow("LoRa Settings") << 1 << header + form;
    QTest::newRow("Commissioning")
        << 2 << header + QStringList{"openProfile", "newProfile",  "editProfile",  "saveProfile",
                                     "unitLabel",   "compareUnit", "applyProfile", "sitePlan",
                                     "siteUnits",   "openRecords"};
    QTest::newRow("Log") << 3 << header + QStringList{"logView", "saveLog"};
}

// Tab walks the controls as they stand on the screen and comes back to the first.
void TestAccessibility::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    m_window->tabWidget_2->setCurrentIndex(page);
    m_window->Serial_button->setFocus(Qt::TabFocusReason);
    QStringList visited{controlName(QApplication::focusWidget())};
    // One Tab for each control, so the list of visited names is one longer than the order. The
    // Quick Guide has 8 stops: 8 Tabs give 9 names, the last of which must be the first again. A
    // control too many or too few shifts the end and fails.
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << controlName(QApplication::focusWidget());
    }
    QCOMPARE(visited, order + QStringList{order.first()});
}

// Every control that Tab reaches gets the ring, in a colour that stands out from the theme.
void TestAccessibility::focusRing()
{
    // 3 to 1 is what WCAG asks of parts that are not text, such as a focus mark.
    QVERIFY(contrast(FocusRing::colour, background) >= 3.0);
    m_window->tabWidget_2->setCurrentIndex(1);
    auto *ring = m_window->findChild<FocusRing *>();
    QVERIFY(ring);
    // The window at rest looks as it always did, though its first control has the focus.
    QVERIFY(QApplication::focusWidget());
    QVERIFY(!ring->isVisible());
    // A key that moves no focus: it starts keyboard use without leaving the first control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    for (QWidget *control : windowaccess::tabOrder(*m_window)) {
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(ring->target(), control);
        QVERIFY(ring->isVisible());
        // Geometries are relative to the parent, so the ring's and the control's can be compared
        // only when both have the same one. The tab bar is left out of this: for it, only the
        // target and the visibility are checked.
        if (!qobject_cast<QTabBar *>(control)) {
            QCOMPARE(ring->parentWidget(), control->parentWidget());
            QVERIFY(ring->geometry().contains(control->geometry()));
        }
    }
    // The mode drop-down showed no focus at all before.
    m_window->TMode->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage shot = m_window->grab().toImage();
    // One pixel in from the ring's left edge, at half its height, mapped to the window because the
    // picture is of the whole window.
    const QPoint left = ring->mapTo(m_window, QPoint(1, ring->height() / 2));
    QCOMPARE(QColor(shot.pixel(left)), FocusRing::colour);

    // A click ends keyboard use; the next key brings the ring back.
    QTest::mouseClick(m_window->lid, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), m_window->lid);
    QVERIFY(!ring->isVisible());
    QTest::keyClick(m_window->lid, Qt::Key_A);
    QCoreApplication::processEvents();
    QVERIFY(ring->isVisible());

    m_window->lid->clearFocus();
    QCoreApplication::processEvents();
    QVERIFY(!ring->isVisible());
}

void TestAccessibility::keys_data()
{
    QTest::addColumn<QString>("focus"); // the control that has the focus; empty: none chosen
    // A key with its modifier in one int, as QKeySequence takes it.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("F5 in a field") << "lid" << int(Qt::Key_F5) << "but1";
    // F5 must press but1 even while another button has the focus.
    QTest::newRow("F5 on another button") << "but3" << int(Qt::Key_F5) << "but1";
    QTest::newRow("Alt+R") << "Com_Select" << int(Qt::ALT | Qt::Key_R) << "but1";
    QTest::newRow("Alt+T") << "Com_Select" << int(Qt::ALT | Qt::Key_T) << "but2";
    QTest::newRow("Alt+C") << "Com_Select" << int(Qt::ALT | Qt::Key_C) << "but3";
    QTest::newRow("Alt+U") << "Com_Select" << int(Qt::ALT | Qt::Key_U) << "but4";
    // Return and the keypad's Enter are different key codes, so each button gets a row for both:
    // eight rows from this loop.
    for (const char *name : {"but1", "but2", "but3", "but4"}) {
        QTest::addRow("Return on %s", name) << name << int(Qt::Key_Return) << name;
        QTest::addRow("Enter on %s", name) << name << int(Qt::Key_Enter) << name;
    }
}

void TestAccessibility::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, button);
    // The page that holds lid and but4, which the rows need on the screen.
    m_window->tabWidget_2->setCurrentIndex(1);
    const QList<PushBut1 *> buttons{m_window->but1, m_window->but2, m_window->but3, m_window->but4};
    QList<QSignalSpy *> spies;
    // All four buttons are watched, not only the expected one, so that a key that also presses
    // another button fails.
    for (PushBut1 *b : buttons)
        spies << new QSignalSpy(b, &QPushButton::clicked);
    auto *target = m_window->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
    QStringList clicked;
    for (int i = 0; i < spies.size(); ++i) {
        if (spies.at(i)->count() > 0)
            clicked << buttons.at(i)->objectName();
        // A key taken both as a shortcut and by the focused button would count twice.
        QVERIFY(spies.at(i)->count() <= 1);
    }
    // Before the comparison, which returns from the function when it fails.
    qDeleteAll(spies);
    QCOMPARE(clicked, QStringList{button});
}

// No input that a screen reader reaches is without a name, and each has its caption's.
void TestAccessibility::inputsNamed()
{
    // The pages made when first shown have inputs too.
    m_window->tabWidget_2->setCurrentIndex(1);
    m_window->tabWidget_2->setCurrentIndex(2);
    m_window->tabWidget_2->setCurrentIndex(3);
    QList<QAccessibleInterface *> all;
    collect(QAccessible::queryAccessibleInterface(m_window), all);
    QStringList unnamed;
    QMap<QString, QString> names;
    int inputs = 0;
    for (QAccessibleInterface *iface : all) {
        const QAccessible::Role role = iface->role();
        if (role != QAccessible::EditableText && role != QAccessible::SpinBox &&
            role != QAccessible::ComboBox)
            continue;
        ++inputs;
        const QString name = iface->text(QAccessible::Name);
        // On Linux a drop-down's name is its value, its caption a relation; the widget's own
        // name is what the other platforms read.
        const QString own = static_cast<QWidget *>(iface->object())->accessibleName();
        if (name.isEmpty() || own.isEmpty())
            unnamed << iface->object()->objectName() + " in " +
                           iface->object()->parent()->objectName();
        // Keyed by object name. A control that was not found reads as an empty string below and
        // fails its comparison.
        names[iface->object()->objectName()] = own;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // Keeps the test from passing on a walk that found too little. The port, baud rate and mode,
    // then ch, sf, lid, did and BMode, then the ten multicast fields make 3 + 5 + 10 = 18.
    QVERIFY(inputs >= 18);

    QCOMPARE(names["Com_Select"], QString("Port"));
    QCOMPARE(names["Baud_Select"], QString("Baud Rate"));
    QCOMPARE(names["TMode"], QString("LoRa Transmission Mode"));
    QCOMPARE(names["ch"], QString("Channel"));
    QCOMPARE(names["sf"], QString("SF"));
    QCOMPARE(names["lid"], QString("Local ID"));
    QCOMPARE(names["did"], QString("Destination ID"));
    QCOMPARE(names["BMode"], QString("Cast Mode"));
    QCOMPARE(names["label_mc1"], QString("Multicast Destination ID 1"));
    QCOMPARE(names["label_mc10"], QString("Multicast Destination ID 10"));
    QCOMPARE(m_window->nid->accessibleName(), QString("Network ID"));
    // The captions are the inputs' buddies.
    QCOMPARE(m_window->label_ser->buddy(), m_window->ch);
    QCOMPARE(m_window->label_142->buddy(), m_window->lid);
    QCOMPARE(m_window->Baud_label->buddy(), m_window->Baud_Select);
    QCOMPARE(m_window->label_8032->buddy(), m_window->label_mc10);
}

void TestAccessibility::buttonsDescribed()
{
    // Both pages are shown first, as findChildren() finds only buttons that exist by then.
    m_window->tabWidget_2->setCurrentIndex(2);
    m_window->tabWidget_2->setCurrentIndex(3);
    for (PushBut1 *button : m_window->findChildren<PushBut1 *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(!iface->text(QAccessible::Description).isEmpty(),
                 qPrintable(button->objectName()));
        QCOMPARE(iface->text(QAccessible::Name), button->text());
    }
}

void TestAccessibility::statusLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("elided");
    const QString longText =
        QStringLiteral("The unit did not take: ") +
        QStringList(QVector<QString>(12, QStringLiteral("multicast ID 0x0101 is missing")).toList())
            .join("; ");
    using K = StatusLine::Kind;
    QTest::newRow("progress") << int(K::Progress) << "Reading 3 of 8 settings\u2026"
                              << "Reading 3 of 8 settings\u2026" << false;
    QTest::newRow("info") << int(K::Info) << "Written and verified: channel 5"
                          << "Written and verified: channel 5" << false;
    QTest::newRow("error") << int(K::Error) << "Port COM3 is busy."
                           << "\u2716 Error: Port COM3 is busy." << false;
    QTest::newRow("long error") << int(K::Error) << longText << "\u2716 Error: " + longText << true;
    QTest::newRow("long info") << int(K::Info) << longText << longText << true;
    QTest::newRow("cleared") << int(K::None) << ""
                             << "" << false;
}

void TestAccessibility::statusLine()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, display);
    QFETCH(bool, elided);
    StatusLine *line = m_window->statusLine;
    // Each row starts over an earlier error, so a kind, prefix or tooltip left from it would show,
    // above all in the cleared row.
    line->showError(QStringLiteral("something earlier"));
    switch (StatusLine::Kind(kind)) {
    case StatusLine::Kind::Progress:
        line->showProgress(message);
        break;
    case StatusLine::Kind::Info:
        line->showInfo(message);
        break;
    case StatusLine::Kind::Error:
        line->showError(message);
        break;
    case StatusLine::Kind::None:
        line->clearMessage();
        break;
    }
    QCOMPARE(int(line->kind()), kind);
    // The message is kept as given; the error prefix belongs to the display text alone.
    QCOMPARE(line->message(), message);
    QCOMPARE(line->displayText(), display);
    QCOMPARE(line->isElided(), elided);
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
    if (elided) {
        QVERIFY(line->text().endsWith(QChar(0x2026)));
        // What is shown, less the ellipsis, must be the start of the full text: the cut is at the
        // end, so the error prefix stays in view.
        QVERIFY(display.startsWith(line->text().chopped(1)));
        QCOMPARE(line->toolTip(), plainToolTip(display));
    } else {
        QCOMPARE(line->text(), display);
        QVERIFY(line->toolTip().isEmpty());
    }
    QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(line->geometry(), QRect(410, 171, 980, 26));
}

// A screen reader hears every new message, with its prefix.
void TestAccessibility::statusAnnounced()
{
    s_events.clear();
    s_eventObjects.clear();
    // As when a screen reader is running: only then are changes announced at all.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    const QAccessible::UpdateHandler old = QAccessible::installUpdateHandler(recordUpdate);
    m_window->statusLine->showError(QStringLiteral("The unit did not answer."));
    // Handler and platform state are put back before the first check on the result, since a failed
    // check returns at once and would leave them in place for the tests that follow.
    QAccessible::installUpdateHandler(old);
    platform->setActive(false);
    // Once: a screen reader would read a message out as often as it is told.
    int announced = 0;
    for (int i = 0; i < s_events.size(); ++i)
        announced += s_events.at(i) == QAccessible::NameChanged &&
                     s_eventObjects.at(i) == m_window->statusLine;
    QCOMPARE(announced, 1);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_window->statusLine);
    QCOMPARE(iface->text(QAccessible::Name), QString("\u2716 Error: The unit did not answer."));
}

// The titles used to be drawn in the background colour; "LoRa Settings" must be readable.
void TestAccessibility::tabTitlesReadable()
{
    const QColor blue(0, 190, 255);
    // 4.5 to 1 is the WCAG minimum for normal text.
    QVERIFY(contrast(blue, background) >= 4.5);
    // The luminances are about 0.440 and 0.019, so the ratio is 0.490 / 0.069 = 7.1; times ten and
    // rounded, 71.
    QCOMPARE(qRound(contrast(blue, background) * 10), 71);
    QTabBar *bar = m_window->tabWidget_2->tabBar();
    const QImage shot = bar->grab().toImage();
    for (int i = 0; i < bar->count(); ++i) {
        // Four pixels less on each side, so that a bright edge of the tab is not counted as part
        // of its title.
        const QRect inside = bar->tabRect(i).adjusted(4, 4, -4, -4);
        int readable = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                readable += contrast(QColor(shot.pixel(x, y)), background) >= 4.5;
        }
        // A title in the background's own colour has a ratio of 1 at every pixel and counts none.
        // Twenty is a low bar on purpose of the count: smoothed edges of letters fall below 4.5
        // and are not counted.
        QVERIFY2(readable >= 20, qPrintable(bar->tabText(i)));
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
