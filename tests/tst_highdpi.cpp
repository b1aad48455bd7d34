// Runs under QT_FONT_DPI (set per test in CMake) as on a desktop scaled to 125%, 150% or 200%,
// with the same high-DPI set-up as the tool.
#include "window/fonts.h"
#include "ports/portlist.h"
#include "window/qthreadapp.h"
#include "window/startup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <cmath>

static int desktopDpi()
{
    return qEnvironmentVariableIsSet("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI")
                                                    : 96;
}

class TestHighDpi : public QObject
{
    Q_OBJECT

public:
    explicit TestHighDpi(const QFont &toolkitFont) : m_toolkitFont(toolkitFont) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scaleFactor();
    void noClippedText();

private:
    QFont m_toolkitFont; // as the toolkit made it, before the scale
    QthreadApp *m_window = nullptr;
};

void TestHighDpi::initTestCase()
{
    qInfo("desktop at %d dpi", desktopDpi());
    registerImages();
    gc::setPortSource([] {
        return QList<PortEntry>{{"COM10", "USB", false}, {"/dev/ttyUSB0", "USB", false}};
    });
    m_window = new QthreadApp;
    showTool(*m_window, QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Listed once the window has painted.
    QTRY_COMPARE(m_window->Com_Select->count(), 2);
}

void TestHighDpi::cleanupTestCase()
{
    delete m_window;
}

// Whole factors only, and 1 up to 150%: the window stays on a 1920 x 1080 screen.
void TestHighDpi::scaleFactor()
{
    const qreal raw = desktopDpi() / 96.0;
    const qreal expected = raw - std::floor(raw) >= 0.75 ? std::ceil(raw) : std::floor(raw);
    QCOMPARE(m_window->windowHandle()->devicePixelRatio(), expected);
    const QSize physical = m_window->size() * expected;
    if (desktopDpi() <= 144)
        QVERIFY(physical.width() <= 1920 && physical.height() <= 1080);
    // Fonts scale by the same factor as the boxes: as tall in logical pixels as at 96 dpi.
    QCOMPARE(QFontInfo(m_window->label_ser->font()).pixelSize(), 16);  // 12 points
    QCOMPARE(QFontInfo(m_window->Baud_label->font()).pixelSize(), 13); // 10 points
    // The tab titles too, so that the bar keeps its height and the page its place.
    const int tabPixels = QFontInfo(m_window->tabWidget_2->tabBar()->font()).pixelSize();
    QVERIFY2(std::abs(tabPixels - m_toolkitFont.pointSizeF() * 96 / 72) <= 1,
             qPrintable(QString::number(tabPixels)));
}

// No caption, button or drop-down item is wider or taller than the space for it.
void TestHighDpi::noClippedText()
{
    QStringList clipped;
    auto check = [&clipped](QWidget *w, const QString &text, const QRect &space) {
        const QFontMetrics metrics = w->fontMetrics();
        const QStringList lines = text.split('\n');
        int width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        const int height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
        if (width > space.width() || height > space.height())
            clipped << QStringLiteral("%1 \"%2\": %3x%4 in %5x%6")
                           .arg(w->objectName(), lines.first())
                           .arg(width)
                           .arg(height)
                           .arg(space.width())
                           .arg(space.height());
    };
    for (int page = 0; page < m_window->tabWidget_2->count(); ++page) {
        m_window->tabWidget_2->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                check(label, label->text(), label->contentsRect());
        }
        for (QPushButton *button : m_window->findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            check(button, button->text(),
                  button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
        }
        for (QComboBox *combo : m_window->findChildren<QComboBox *>()) {
            if (!combo->isVisible())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i)
                check(combo, combo->itemText(i), field);
        }
    }
    QRadioButton *serial = m_window->Serial_button;
    QStyleOptionButton option;
    option.initFrom(serial);
    check(serial, serial->text(),
          serial->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, serial));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
}

int main(int argc, char *argv[])
{
    configureHighDpi();
    QApplication app(argc, argv);
    const QFont toolkitFont = QApplication::font();
    matchFontsToScale();
    TestHighDpi test(toolkitFont);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
