#include "platform/offscreen.h"
#include "report/pdf.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdio>

// lora-config-report-pdf OUTPUT: the report as lora-config-cli report --json gives it on stdin,
// the PDF to OUTPUT. The command-line tool starts it so that it needs no QtGui itself; it runs
// without a display.
int main(int argc, char *argv[])
{
    drawOffscreenUnlessAsked();
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 || args.at(1).isEmpty()) {
        std::fputs("Usage: lora-config-report-pdf OUTPUT < report.json\n", stderr);
        return 2;
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        std::fputs("lora-config-report-pdf: cannot read the report from stdin\n", stderr);
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        std::fprintf(stderr, "lora-config-report-pdf: the report on stdin is no JSON report: %s\n",
                     qPrintable(error.errorString()));
        return 1;
    }
    if (const auto failed = report::writePdf(report::fromJson(document), args.at(1))) {
        std::fprintf(stderr, "%s\n", qPrintable(*failed));
        return 1;
    }
    return 0;
}
