#pragma once

#include <QString>

#include <optional>

// The companion program that draws the report as PDF (lora-config-report-pdf, beside this one):
// it needs QtGui, which the command-line tool does without.
namespace pdfprogram {

inline const QString programName = QStringLiteral("lora-config-report-pdf");

// Hands it the page on stdin and the path and footer as arguments, and waits for it. The
// reason when no PDF was written.
std::optional<QString> write(const QString &html, const QString &path, const QString &footer);

} // namespace pdfprogram
