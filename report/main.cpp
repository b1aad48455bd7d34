#include "report/pdf.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

// lora-config-report-pdf OUTPUT [FOOTER]: the report's HTML on stdin, the PDF to OUTPUT. The
// command-line tool starts it so that it needs no QtGui itself; it runs without a display.
int main(int argc, char *argv[])
{
#ifndef Q_OS_WIN
    // Windows draws without a display; its Qt has no offscreen platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 3 || args.at(1).isEmpty()) {
        std::fputs("Usage: lora-config-report-pdf OUTPUT [FOOTER] < report.html\n", stderr);
        return 2;
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        std::fputs("lora-config-report-pdf: cannot read the page from stdin\n", stderr);
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());
    if (const auto error = report::writePdf(html, args.at(1), args.value(2))) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 1;
    }
    return 0;
}
