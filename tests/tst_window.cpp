/*
 * Checks the main window against a table of expected widgets, then its tabs, pictures, pop-ups and
 * form behaviour. initTestCase installs a made-up port list and shows one window, which the tests
 * that mainly look at it share; tests that change form values or ports, or need an untouched page,
 * build a window of their own. Qt Test calls the slots in the order they are declared, and runs a
 * function with a _data partner once per row. A test that alters the shared window has to put it
 * back, since later ones expect its starting state.
 */
#include "ports/portlist.h"
#include "window/commissioningpage.h"
#include "window/fonts.h"
#include "window/hoverbutton.h"
#include "window/logpage.h"
#include "window/portselector.h"
#include "window/qthreadapp.h"
#include "window/startup.h"
#include "window/styles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace styles;

// From Qt 5.15 on the pixmap is asked for by value. The older call returns a pointer that is null
// for a label without a picture, so that case becomes an empty QPixmap and callers need only
// isNull().
static QPixmap labelPixmap(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return label->pixmap(Qt::ReturnByValue);
#else
    return label->pixmap() ? *label->pixmap() : QPixmap();
#endif
}

// Turns a widget's content into one string, so that a single table column can hold the expectation
// for every class. A spin box gives its range and value, such as "7..12=7".
static QString describe(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const QPixmap pixmap = labelPixmap(l);
        // A label without a pixmap is a text label; for a picture the pixmap's own size is
        // reported, which may differ from the label's: 242x630 in a label of 170x420.
        return pixmap.isNull()
                   ? l->text()
                   : QStringLiteral("pixmap %1x%2").arg(pixmap.width()).arg(pixmap.height());
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        // The items come first, then the current index: "|RUDI|Radio @0" is an empty first entry,
        // two named ones, and the empty one chosen. arg() works on the literal alone, so a percent
        // sign in an item stays as it is.
        return items.join('|') + QStringLiteral(" @%1").arg(c->currentIndex());
    }
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return QStringLiteral("%1..%2=%3").arg(s->minimum()).arg(s->maximum()).arg(s->value());
    // Widgets of other classes, such as group boxes and plain frames, have no content to compare;
    // their rows expect an empty string.
    return QString();
}

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsPageOnFirstUse();
    void widgets_data();
    void widgets();
    void frame();
    void tabs();
    void quickGuide();
    void centring_data();
    void centring();
    void hoverStyles();
    void comboPopups_data();
    void comboPopups();
    void pictures_data();
    void pictures();
    void refreshComs();
    void formLimits();
    void claClearsOnlyIds();

private:
    // Made in initTestCase and shared by the tests after it. It stays on the Quick Guide tab
    // between tests, which tabs() relies on.
    QthreadApp *m_window = nullptr;
};

void TestWindow::initTestCase()
{
    registerImages();
    // Set before the window exists, so that the ports it lists are these two and not those of the
    // machine running the test.
    gc::setPortSource([] {
        return QList<PortEntry>{{"COM3", "USB", false}, {"COM10", "USB", false}};
    });
    m_window = new QthreadApp;
    // The ports as the start-up lists them, once the window has painted.
    showTool(*m_window, QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The list is filled only after the first paint, so this waits for both entries; the
    // Com_Select row in widgets_data() needs them.
    QTRY_COMPARE(m_window->Com_Select->count(), 2);
}

// Every widget against its row: parent and place among its siblings (which decides what lies
// above what), class, geometry, content, font and style.
void TestWindow::widgets_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("pointSize"); // 0: no font of its own
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("style");

    // One expected widget. The parent is given once for a whole list of rows, and the font weight
    // is derived from pt.
    struct Row
    {
        const char *cls;
        const char *name;
        QRect geometry;
        QString content;
        int pt;
        const char *style;
    };
    // Adds the rows of one parent. A row's place in the list is the widget's expected place among
    // its siblings, and goes into the tag, as in "tab_Power[12] label_mc6", where widgets() reads
    // it back. It also keeps tags apart where two siblings share a name, as the two called
    // label_800 do.
    auto add = [](const char *parent, const QList<Row> &rows) {
        int index = 0;
        for (const Row &r : rows) {
            // The weight follows from the size: 10 point goes with 95, the other sizes used (8 and
            // 12) with 99, and 0 means there is no font to check.
            const int weight = r.pt == 10 ? 95 : r.pt ? 99 : 0;
            QTest::addRow("%s[%d] %s", parent, index++, r.name)
                << QString(parent) << QString(r.cls) << QString(r.name) << r.geometry << r.content
                << r.pt << weight << QString(r.style ? r.style : "");
        }
    };
    const QString indent(21, ' ');
    add("window",
        {{"QGroupBox", "groupBox", {430, 20, 580, 125}, "", 0, style_header},
         {"QGroupBox", "groupBox1", {50, 550, 400, 200}, "", 0, style_mode_group},
         {"QLabel", "LogoLabel_1", {30, 20, 370, 120}, "pixmap 358x77", 0, nullptr},
         {"QLabel", "LogoLabel_10", {100, 180, 170, 420}, "pixmap 242x630", 0, nullptr},
         {"QLabel", "weblabel", {80, 130, 250, 20}, "www.example.com", 12, style_green},
         {"QTabWidget", "tabWidget_2", {400, 200, 1000, 600}, "", 0, style_tabs},
         {"QLabel", "LogoLabel_3", {1040, 40, 320, 130}, "pixmap 358x135", 0, style_plain},
         {"QLabel",
          "weblabel",
          {50, 600, 300, 20},
          "-- LoRa Transmission Mode --",
          12,
          style_green},
         {"PushBut1", "but1", {730, 128, 150, 40}, "Read Device", 8, style_but},
         {"PushBut1", "but3", {500, 128, 150, 40}, "Refresh Coms", 8, style_but},
         {"StatusLine", "statusLine", {410, 171, 980, 26}, "", 10, style_status}});
    // The ports come out as COM10, COM3, the reverse of the order in which initTestCase supplies
    // them.
    add("groupBox",
        {{"QRadioButton", "Serial_button", {30, 37, 90, 21}, "Serial", 10, style_plain},
         {"QComboBox", "Com_Select", {170, 35, 130, 30}, "COM10|COM3 @0", 10, style_port},
         {"QComboBox", "Baud_Select", {440, 35, 100, 30}, "1200|2400|4800|9600 @3", 10, style_baud},
         {"QLabel", "Baud_label", {325, 40, 100, 20}, "Baud Rate", 10, style_plain}});
    add("groupBox1", {{"QComboBox", "TMode", {10, 90, 120, 40}, "|RUDI|Radio @0", 10, style_field},
                      {"PushBut1", "but2", {170, 90, 150, 40}, "Update TX Mode", 8, style_but}});
    // Size shared by the ten multicast fields; translated() moves it into place, so
    // translated(610, 80) gives {610, 80, 100, 30}.
    const QRect mc(0, 0, 100, 30);
    add("tab_Power",
        {{"QLabel", "label_800", {580, 80, 60, 30}, "1", 10, style_plain},
         {"QLabel",
          "label_500",
          {70, 20, 800, 40},
          "ALL MODES" + QString(26, ' ') + "RUDI MODE ONLY",
          12,
          style_form_head},
         {"QLineEdit", "label_mc1", mc.translated(610, 80), "", 12, style_mc},
         {"QLabel", "label_801", {580, 160, 60, 30}, "2", 12, style_plain},
         {"QLineEdit", "label_mc2", mc.translated(610, 160), "", 12, style_mc},
         {"QLabel", "label_802", {580, 240, 60, 30}, "3", 12, style_plain},
         {"QLineEdit", "label_mc3", mc.translated(610, 240), "", 12, style_mc},
         {"QLabel", "label_140", {580, 320, 140, 25}, "4", 12, style_plain},
         {"QLineEdit", "label_mc4", mc.translated(610, 320), "", 12, style_mc},
         {"QLabel", "label_803", {580, 400, 70, 30}, "5", 12, style_plain},
         {"QLineEdit", "label_mc5", mc.translated(610, 400), "", 12, style_mc},
         {"QLabel", "label_800", {790, 80, 60, 30}, "6", 12, style_plain},
         {"QLineEdit", "label_mc6", mc.translated(820, 80), "", 12, style_mc},
         {"QLabel", "label_8012", {790, 160, 50, 30}, "7", 12, style_plain},
         {"QLineEdit", "label_mc7", mc.translated(820, 160), "", 12, style_mc},
         {"QLabel", "label_8022", {790, 240, 50, 30}, "8", 12, style_plain},
         {"QLineEdit", "label_mc8", mc.translated(820, 240), "", 12, style_mc},
         {"QLabel", "label_1402", {790, 320, 50, 25}, "9", 12, style_plain},
         {"QLineEdit", "label_mc9", mc.translated(820, 320), "", 12, style_mc},
         {"QLabel", "label_8032", {790, 400, 50, 30}, "10", 12, style_plain},
         {"QLineEdit", "label_mc10", mc.translated(820, 400), "", 12, style_mc},
         {"QLabel", "label_804", {370, 160, 150, 30}, "Destination ID", 12, style_plain},
         {"QFrame", "label_805", {300, 65, 2, 270}, "", 0, nullptr},
         {"QLabel", "label_freq", {75, 260, 150, 30}, "Network ID", 12, style_plain},
         {"QLabel", "label_ser", {75, 70, 150, 30}, "Channel", 12, style_plain},
         {"QLabel", "label_ser1", {75, 160, 150, 30}, "SF", 12, style_plain},
         {"QLabel", "label_129", {370, 260, 150, 25}, "Cast Mode", 12, style_plain},
         {"QLabel", "label_142", {370, 70, 150, 30}, "Local ID", 12, style_plain},
         {"QLabel", "label_143", {630, 20, 300, 30}, "Multicast Destination ID's", 12, style_plain},
         {"QSpinBox", "ch", {75, 105, 80, 35}, "0..30=0", 10, style_spin},
         {"QSpinBox", "sf", {75, 195, 80, 35}, "7..12=7", 10, style_spin},
         {"QComboBox", "BMode", {370, 295, 120, 35}, "|Unicast|Multicast @0", 10, style_cast},
         {"QLabel", "nid", {75, 295, 120, 35}, "", 10, style_field},
         {"QLineEdit", "lid", {370, 105, 120, 35}, "", 10, style_field},
         {"QLineEdit", "did", {370, 195, 120, 35}, "", 10, style_field},
         {"PushBut1", "but4", {200, 380, 200, 50}, "Update Settings", 12, style_but}});
}

void TestWindow::widgets()
{
    QFETCH(QString, parent);
    QFETCH(QString, name);
    // Reaching but4 makes the LoRa Settings page if it has not been made yet, so the rows of
    // tab_Power find their widgets even when this test runs alone.
    const QMap<QString, QWidget *> parents{{"window", m_window},
                                           {"groupBox", m_window->groupBox},
                                           {"groupBox1", m_window->groupBox1},
                                           {"tab_Power", m_window->but4->parentWidget()}};
    QList<QWidget *> siblings;
    // children() can also hold objects that are not widgets, such as layouts; they are left out so
    // that the index counts widgets only.
    for (QObject *child : parents.value(parent)->children()) {
        if (child->isWidgetType())
            siblings << static_cast<QWidget *>(child);
    }
    // Takes the index back out of the tag: "tab_Power[12] label_mc6" is cut to "12] label_mc6" and
    // then to "12". A change to the tag format in widgets_data() must be matched here.
    const QString tag = QTest::currentDataTag();
    const int index = tag.section('[', 1).section(']', 0, 0).toInt();
    // Must come before at(), which requires a valid index.
    QVERIFY2(index < siblings.size(), "widget missing");
    QWidget *w = siblings.at(index);
    // The name is compared first: a widget inserted among its siblings shifts those after it, and
    // the failure then shows which widget took the place.
    QCOMPARE(w->objectName(), name);
    QTEST(QString(w->metaObject()->className()), "className");
    QTEST(w->geometry(), "geometry");
    QTEST(describe(w), "content");
    QFETCH(int, pointSize);
    if (pointSize == 0) {
        // The attribute is set only by a font given to the widget itself; a font inherited from
        // the parent does not count.
        QVERIFY(!w->testAttribute(Qt::WA_SetFont));
    } else {
        QVERIFY(w->testAttribute(Qt::WA_SetFont));
        // family() gives the name that was asked for, not the font found for it, so this holds on
        // machines without that font too.
        QCOMPARE(w->font().family(), QString("Segoe UI Symbol"));
        QCOMPARE(w->font().pointSize(), pointSize);
        QTEST(w->font().weight(), "weight");
    }
    QTEST(w->styleSheet(), "style");
}

void TestWindow::frame()
{
    QCOMPARE(m_window->windowTitle(), "    QORM-Tarn-5" + QString(33, ' ') + "v1.0");
    // Equal minimum and maximum sizes keep the window from being resized; centring_data() builds
    // on the same 1395x700.
    QCOMPARE(m_window->minimumSize(), QSize(1395, 700));
    QCOMPARE(m_window->maximumSize(), QSize(1395, 700));
    QCOMPARE(m_window->styleSheet(), QString(style_window));
    // Without a layout nothing moves the children, so the fixed geometries in widgets_data() hold.
    QVERIFY(m_window->layout() == nullptr);
    QVERIFY(m_window->Serial_button->isChecked());
    QVERIFY(m_window->nid->focusPolicy() == Qt::NoFocus);
}

void TestWindow::tabs()
{
    QTabWidget *tabs = m_window->tabWidget_2;
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->widget(0), m_window->tab_hist);
    QCOMPARE(tabs->tabText(0), QString("Quick Guide"));
    QCOMPARE(tabs->widget(1), m_window->tab_Power);
    QCOMPARE(tabs->tabText(1), QString("LoRa Settings"));
    // QCOMPARE needs both sides to be of one type, hence the cast of the page's own class to
    // QWidget.
    QCOMPARE(tabs->widget(2), static_cast<QWidget *>(m_window->tab_commission));
    QCOMPARE(tabs->tabText(2), QString("Commissioning"));
    QCOMPARE(tabs->widget(3), static_cast<QWidget *>(m_window->tab_log));
    QCOMPARE(tabs->tabText(3), QString("Log"));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!tabs->tabBar()->autoHide());
    QVERIFY(!tabs->autoFillBackground());
    // Only the titles' colour differs from the tab widget's style.
    QCOMPARE(tabs->tabBar()->styleSheet(), QString(style_tab_titles));
    for (QWidget *page :
         {m_window->tab_hist, m_window->tab_Power, static_cast<QWidget *>(m_window->tab_commission),
          static_cast<QWidget *>(m_window->tab_log)}) {
        QCOMPARE(page->styleSheet(), QString(style_page));
        QCOMPARE(page->font().pointSize(), 10);
    }
    // Created power page first, then the guide.
    const QObjectList stack = m_window->tab_Power->parent()->children();
    QVERIFY(stack.indexOf(m_window->tab_Power) < stack.indexOf(m_window->tab_hist));
}

// The first view is the Quick Guide: the LoRa Settings page is made when it is first shown, or
// when a widget of it is first reached, and then looks as if it had always been there.
void TestWindow::settingsPageOnFirstUse()
{
    // A fresh window is needed, because reaching one widget of the page in the shared window would
    // already have made it.
    QthreadApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.tab_Power->findChildren<QWidget *>().isEmpty());
    window.tabWidget_2->setCurrentWidget(window.tab_Power);
    // Direct children only: combo boxes and spin boxes have inner widgets of their own, which
    // would spoil the count.
    const QList<QWidget *> made =
        window.tab_Power->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The same number as the tab_Power rows in widgets_data(); a widget added to the page changes
    // both.
    QCOMPARE(made.size(), 36);
    // A child added to a parent that is already on screen stays hidden until it is shown, so a
    // page made this late has to see to that.
    for (QWidget *widget : made)
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));

    QthreadApp unseen;
    QVERIFY(unseen.tab_Power->findChildren<QWidget *>().isEmpty());
    // The second way to make the page: this window is never shown, and merely reaching lid must
    // build it with lid on it.
    QCOMPARE(unseen.lid->parentWidget(), unseen.tab_Power);
    QCOMPARE(
        unseen.tab_Power->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(),
        36);
}

void TestWindow::quickGuide()
{
    auto *guide = m_window->tab_hist->findChild<QLabel *>();
    QVERIFY(guide);
    QCOMPARE(guide->geometry(), QRect(150, 25, 800, 430));
    // Plain text keeps the line breaks and the runs of 21 spaces that the comparisons below count
    // on; rich text would collapse them.
    QCOMPARE(guide->textFormat(), Qt::PlainText);
    const QStringList lines = guide->text().split('\n');
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), QString("1.  Ensure COM Port Number Is Shown."));
    QCOMPARE(lines.at(1), QString(21, ' ') + "- If Not : Reconnect Dongle & Click Refresh Coms");
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(11), QString(21, ' ') + "- Click Update Settings To Confirm Changes");
    QCOMPARE(lines.at(13), QString("5.  Require Help?  -  E-mail support@example.com"));
}

void TestWindow::centring_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("position");
    // Centre of the area minus centre of the window. QRect::center() halves left plus right in
    // whole numbers, so 1395x700 has its centre at 697, 349. Here that gives 959 - 697 = 262 and
    // 519 - 349 = 170.
    QTest::newRow("full hd") << QRect(0, 0, 1920, 1040) << QPoint(1919 / 2 - 697, 1039 / 2 - 349);
    // The area's own offset has to be carried along: 989 - 697 = 292 and 559 - 349 = 210.
    QTest::newRow("task bar at the top left")
        << QRect(60, 40, 1860, 1040) << QPoint(60 + 1859 / 2 - 697, 40 + 1039 / 2 - 349);
    // The position becomes negative, -186 and -50: the window stays centred and overhangs on all
    // sides instead of being held at the corner.
    QTest::newRow("smaller than the window")
        << QRect(0, 0, 1024, 600) << QPoint(511 - 697, 299 - 349);
}

void TestWindow::centring()
{
    QFETCH(QRect, area);
    QTEST(centredPosition(area, m_window->rect()), "position");
}

void TestWindow::hoverStyles()
{
    PushBut1 button;
    QVERIFY(button.hasMouseTracking());
    QCOMPARE(button.styleSheet(), QString(style_but));
    // The events are sent straight to the button, so the test needs neither a shown window nor a
    // real mouse pointer.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(button.styleSheet(), QString(style_but_hover));
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(button.styleSheet(), QString(style_but));

    // A disabled button looks off at once, wherever the mouse is, and back on when enabled.
    button.setEnabled(false);
    QCOMPARE(button.styleSheet(), QString(style_but_off));
    QApplication::sendEvent(&button, &enter);
    // Entering and leaving must not bring back the hover or the normal style while the button is
    // disabled.
    QCOMPARE(button.styleSheet(), QString(style_but_off));
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(button.styleSheet(), QString(style_but_off));
    // The last event was a leave, so the normal style is due here, not the hover one.
    button.setEnabled(true);
    QCOMPARE(button.styleSheet(), QString(style_but));
}

// A combo box's pop-up takes its frame and its items' look from the style sheets in force when
// the box gets its font: each pop-up must look as that of a box made under a plain copy of its
// parents, each sheet set as soon as its widget is made.
void TestWindow::comboPopups_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Com_Select", "Baud_Select", "TMode", "BMode"})
        QTest::newRow(name) << QString(name);
}

void TestWindow::comboPopups()
{
    QFETCH(QString, name);
    // findChild() sees BMode only once the settings page has been made, and showing the tab makes
    // it.
    m_window->tabWidget_2->setCurrentWidget(m_window->tab_Power);
    auto *box = m_window->findChild<QComboBox *>(name);
    QVERIFY(box);

    // Collected from the outermost inwards, since a style sheet works down from parent to child
    // and the copy has to be built in that order.
    QList<QWidget *> ancestors;
    for (QWidget *w = box->parentWidget(); w; w = w->parentWidget())
        ancestors.prepend(w);
    QWidget reference;
    QWidget *parent = &reference;
    // The first ancestor is the window itself; reference stands in for it and the loop below
    // copies the rest.
    reference.setStyleSheet(ancestors.takeFirst()->styleSheet());
    reference.resize(m_window->size());
    for (QWidget *ancestor : ancestors) {
        auto *copy = new QWidget(parent);
        copy->setGeometry(ancestor->geometry());
        copy->setStyleSheet(ancestor->styleSheet());
        parent = copy;
    }
    auto *copy = new QComboBox(parent);
    copy->setGeometry(box->geometry());
    // The font is set once the sheets of all the copied parents are in place, as the pop-up takes
    // its look at that moment.
    copy->setFont(box->font());
    copy->setStyleSheet(box->styleSheet());
    for (int i = 0; i < box->count(); ++i)
        copy->addItem(box->itemText(i));
    // The open list marks the current item, so the two boxes must agree on it for the pictures to
    // match.
    copy->setCurrentIndex(box->currentIndex());
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));

    // Opens the list, draws its top-level container into an image and closes it again. Taking the
    // view's window() rather than the view brings the frame into the comparison.
    const auto popup = [](QComboBox *combo) {
        combo->showPopup();
        QWidget *container = combo->view()->window();
        const QImage image = container->grab().toImage();
        combo->hidePopup();
        return image;
    };
    const QImage shown = popup(box);
    // Two null images would compare as equal, so an empty grab has to fail here.
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, popup(copy));
    // Puts the shared window back on the tab it starts with.
    m_window->tabWidget_2->setCurrentWidget(m_window->tab_hist);
}

// The pictures come from pixels the build stored ready to draw: they must be the very pixels
// the PNGs give.
void TestWindow::pictures_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("png");
    // findChild() matches the whole name, so LogoLabel_1 does not pick up LogoLabel_10.
    QTest::newRow("logo") << "LogoLabel_1" << ":/pics/DeredavaRozuzorado.png";
    QTest::newRow("unit") << "LogoLabel_10" << ":/pics/image001.png";
    QTest::newRow("mark") << "LogoLabel_3" << ":/pics/Markonlysilver.png";
}

void TestWindow::pictures()
{
    QFETCH(QString, label);
    QFETCH(QString, png);
    const auto *shown = m_window->findChild<QLabel *>(label);
    QVERIFY(shown);
    // The PNG goes through a QPixmap because the label's picture does too; both images have then
    // had the same conversion before they are compared.
    const QImage expected = QPixmap(png).toImage();
    // A PNG that could not be loaded gives a null image, which would match a label without a
    // picture.
    QVERIFY(!expected.isNull());
    QCOMPARE(labelPixmap(shown).toImage(), expected);
}

void TestWindow::refreshComs()
{
    QList<PortEntry> ports{{"COM3", "USB", false}, {"COM10", "USB", false}};
    // The lambda holds a reference, so assigning to ports below changes what the next click on
    // but3 finds.
    gc::setPortSource([&ports] { return ports; });
    QthreadApp window;
    window.portSelector->watchPlatform();
    // Index 1 is COM3, as the list reads COM10, COM3. Choosing the second entry shows that the
    // refresh keeps the choice instead of falling back to the first.
    window.Com_Select->setCurrentIndex(1);
    window.but3->click();
    // The port chosen stays chosen while it exists.
    QCOMPARE(window.Com_Select->currentText(), QString("COM3"));
    QCOMPARE(window.Com_Select->count(), 2);

    ports = {{"ttyUSB0", "", true}};
    window.but3->click();
    // The chosen port is gone, so the one that is left becomes current.
    QCOMPARE(window.Com_Select->currentText(), QString("ttyUSB0"));

    ports.clear();
    window.but3->click();
    QCOMPARE(window.Com_Select->count(), 0);
    // An empty list leaves no current entry, and no old port name may linger in the box.
    QCOMPARE(window.Com_Select->currentText(), QString());
    // The lambda refers to the local ports and must not stay installed once this function returns.
    // Tests declared after this one therefore run without the two ports of initTestCase.
    gc::setPortSource({});
}

void TestWindow::formLimits()
{
    QthreadApp window;
    // QSpinBox pulls a value outside its range to the nearest limit: 31 becomes 30, and for sf 6
    // becomes 7 and 13 becomes 12.
    window.ch->setValue(31);
    QCOMPARE(window.ch->value(), 30);
    window.sf->setValue(6);
    QCOMPARE(window.sf->value(), 7);
    window.sf->setValue(13);
    QCOMPARE(window.sf->value(), 12);
    QCOMPARE(window.nid->textInteractionFlags(), Qt::NoTextInteraction);
}

void TestWindow::claClearsOnlyIds()
{
    QthreadApp window;
    // The values set here differ from the ones a new form starts with (0 for ch, 7 for sf), so a
    // field that was kept can be told from one that was reset.
    window.TMode->setCurrentIndex(1);
    window.ch->setValue(4);
    window.sf->setValue(10);
    window.nid->setText("0001");
    window.lid->setText("a");
    window.did->setText("b");
    window.BMode->setCurrentIndex(2);
    window.label_mc10->setText("c");
    window.pmcast8 = QStringList{"0x01"};
    window.cla();
    QCOMPARE(window.TMode->currentIndex(), 1);
    QCOMPARE(window.ch->value(), 4);
    QCOMPARE(window.sf->value(), 10);
    QVERIFY(window.nid->text().isEmpty() && window.lid->text().isEmpty() &&
            window.did->text().isEmpty() && window.label_mc10->text().isEmpty());
    // The cast mode goes back to its empty first entry along with the IDs, although the
    // transmission mode stays.
    QCOMPARE(window.BMode->currentIndex(), 0);
    // Only the fields on the form are emptied; the list kept in pmcast8 survives.
    QCOMPARE(window.pmcast8, QStringList{"0x01"});
}

// Widgets need a QApplication, which this macro creates. The moc output is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
