#pragma once

#include "text/phrase.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// The lines of a conversation log: what went over the line, when and which way. The window's
// Log page and a log file use the same lines.
namespace transcript {

enum class Direction { Sent, Received, Step };

// Longest run of bytes on one line; a unit that streams without line ends still gives lines.
inline constexpr int bytesPerLine = 96;

// The bytes as printable text: control characters, bytes above 0x7E and "<" itself are written
// as <CR>, <LF>, <TAB> or <0xNN>, so that every byte can be told from the text.
QString visible(const QByteArray &bytes);

// One line per line the unit sent (split after each line feed, and after bytesPerLine bytes).
// A step is one line of text, not bytes.
QStringList lines(const QTime &time, Direction direction, const QString &port,
                  const QByteArray &bytes);

// "10:21:05.123  TX  /dev/ttyUSB0  at+mode=?<CR>"
QString line(const QTime &time, Direction direction, const QString &port, const QString &text);

// The same with the date in front, for a file that outlives the day and gathers several runs:
// "2026-12-15 10:21:05.123  TX  /dev/ttyUSB0  at+mode=?<CR>"
QStringList lines(const QDateTime &time, Direction direction, const QString &port,
                  const QByteArray &bytes);
QString line(const QDateTime &time, Direction direction, const QString &port, const QString &text);

// A line that opens or closes a run in a log file, told from the conversation by its "==":
// "== 2026-12-15T10:21:05+01:00  lora-config  port COM3"
QString heading(const QDateTime &time, const QString &text);

// Writes the lines to a text file as a whole, replacing it; the reason when it could not.
std::optional<text::Phrase> save(const QString &path, const QStringList &lines);

} // namespace transcript
