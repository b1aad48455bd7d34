// A second yardstick, for reference: the bare window with one line of text in it. Any window that
// shows a word pays for the text stack (fontconfig's set-up, the font database, shaping and
// rasterising glyphs), which the bare window never touches; the difference between the two is
// that share of the tool's start-up. Built twice, like the bare window: as it is, and
// (LORA_BENCH_WITHOUT_GL) without the OpenGL integration, as the tool starts.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
#ifdef LORA_BENCH_WITHOUT_GL
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
#endif
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1395, 700);
    auto *label = new QLabel(QStringLiteral("Read Device"), &window);
    label->move(730, 128);
    window.show();
    return app.exec();
}
