#pragma once

#include "text/phrase.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The files a report or an export is written to. A name the user gives may be something other
// than a file (a FIFO, a device, a folder): writing there would hang on a FIFO with no reader,
// send a report to a device, or replace the FIFO with a file. Such a name is refused; a file is
// written whole, through a temporary file beside it, so that a failed write leaves the old one.
// The reasons are phrases: English in JSON, the language in use where they are shown.
namespace outputfile {

// What a file is for people, as the object of "Cannot write ...".
text::Phrase thePage();   // "the page": the report as HTML
text::Phrase thePdf();    // "the PDF"
text::Phrase theExport(); // "the export": the registry's CSV

// Why path cannot be written as a file: it exists and is not a regular file (after following
// symbolic links). Nothing when it is one, or when there is nothing there yet.
std::optional<text::Phrase> refusal(const QString &path, const text::Phrase &what);

// Writes bytes to path whole or not at all. The reason when not, naming the file.
std::optional<text::Phrase> write(const QString &path, const QByteArray &bytes,
                                  const text::Phrase &what);

} // namespace outputfile
