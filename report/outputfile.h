#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The files a report or an export is written to. A name the user gives may be something other
// than a file (a FIFO, a device, a folder): writing there would hang on a FIFO with no reader,
// send a report to a device, or replace the FIFO with a file. Such a name is refused; a file is
// written whole, through a temporary file beside it, so that a failed write leaves the old one.
namespace outputfile {

// Why path cannot be written as a file: it exists and is not a regular file (after following
// symbolic links). Nothing when it is one, or when there is nothing there yet. what names the
// file for people ("the PDF", "the export").
std::optional<QString> refusal(const QString &path, const QString &what);

// Writes bytes to path whole or not at all. The reason when not, naming the file.
std::optional<QString> write(const QString &path, const QByteArray &bytes, const QString &what);

} // namespace outputfile
