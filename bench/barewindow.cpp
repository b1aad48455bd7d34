// The yardstick for start-up time and memory: an empty Qt Widgets window of the tool's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1395, 700);
    window.show();
    return app.exec();
}
