// A second yardstick, for reference: the bare window with one line of text in it. Any window that
// shows a word pays for the text stack (fontconfig's set-up, the font database, shaping and
// rasterising glyphs), which the bare window never touches; the difference between the two is
// that share of the tool's start-up.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1395, 700);
    auto *label = new QLabel(QStringLiteral("Read Device"), &window);
    label->move(730, 128);
    window.show();
    return app.exec();
}
