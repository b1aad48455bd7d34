#pragma once

#include <QString>

#include <optional>

// The handover report on paper: an HTML page laid out by Qt's text document on A4, written as
// PDF. Needs a QGuiApplication (the fonts); the command-line tool runs it in
// lora-config-report-pdf.
namespace report {

// Writes the page to path, whole or not at all, with footer and "page N of M" at the foot of
// every page. The reason when it could not, naming the file.
std::optional<QString> writePdf(const QString &html, const QString &path,
                                const QString &footer = {});

} // namespace report
