#pragma once

#include "report/report.h"
#include "text/phrase.h"

#include <QString>

#include <optional>

// The companion program that draws the report as PDF (lora-config-report-pdf, beside this one):
// it needs QtGui, which the command-line tool does without.
namespace pdfprogram {

inline const QString programName = QStringLiteral("lora-config-report-pdf");

// Hands it the report on stdin (as JSON) and the language in use, waits for the PDF on its
// stdout and writes it to path. The reason when no PDF was written.
std::optional<text::Phrase> write(const report::Report &report, const QString &path);

} // namespace pdfprogram
