#pragma once

#include "report/report.h"
#include "text/phrase.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The handover report on paper, A4: the site, totals and findings laid out by Qt's text
// document from the page's HTML, each unit drawn as a table, the fingerprint at the end, and
// the footer and "page N of M" at the foot of every page. Needs a QGuiApplication (the fonts);
// the command-line tool runs it in lora-config-report-pdf.
namespace report {

// The report as a PDF document; nothing when the PDF writer did not start.
std::optional<QByteArray> pdf(const Report &report);

// Writes the report to path, whole or not at all. The reason when it could not, naming the file.
std::optional<text::Phrase> writePdf(const Report &report, const QString &path);

} // namespace report
