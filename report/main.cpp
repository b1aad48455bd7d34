#include "platform/language.h"
#include "platform/offscreen.h"
#include "report/pdf.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

// lora-config-report-pdf [--lang L] [OUTPUT]: the report as lora-config-cli report --json gives
// it on stdin, the PDF in language L (default: the system's) to OUTPUT, or to stdout without
// one. The command-line tool starts it so that it needs no QtGui itself, takes the PDF from its
// stdout and writes the file itself; it runs without a display.
int main(int argc, char *argv[])
{
    drawOffscreenUnlessAsked();
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString lang = language::systemLanguage();
    if (args.size() >= 2 && args.first() == QLatin1String("--lang")) {
        lang = args.at(1);
        args = args.mid(2);
    }
    if (args.size() > 1 || (args.size() == 1 && args.first().isEmpty()) ||
        !language::isOffered(lang)) {
        std::fputs("Usage: lora-config-report-pdf [--lang de|fr|es|it|pl|en] [OUTPUT] < "
                   "report.json\n",
                   stderr);
        return 2;
    }
    language::use(lang);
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
    const report::Report made = report::fromDocument(document);
    if (!args.isEmpty()) {
        if (const auto failed = report::writePdf(made, args.first())) {
            std::fprintf(stderr, "%s\n", qPrintable(failed->shown()));
            return 1;
        }
        return 0;
    }
    const auto bytes = report::pdf(made);
    if (!bytes) {
        std::fputs("lora-config-report-pdf: the PDF writer did not start\n", stderr);
        return 1;
    }
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY); // no CR before each LF of the PDF
#endif
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() ||
        !out.flush()) {
        std::fputs("lora-config-report-pdf: cannot write the PDF to stdout\n", stderr);
        return 1;
    }
    return 0;
}
