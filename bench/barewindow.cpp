// The yardstick for start-up time and memory: an empty Qt Widgets window of the tool's size.
// Built twice: as it is, and (LORA_BENCH_WITHOUT_GL) telling Qt's X11 platform not to load the
// OpenGL integration, as the tool does.
#include <QApplication>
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
    window.show();
    return app.exec();
}
