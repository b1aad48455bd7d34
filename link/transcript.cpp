/*
 * Turns the traffic of a conversation into log lines and writes such lines to a file. lines() cuts
 * raw bytes into runs, visible() makes each run printable, and line() puts time, direction and
 * port in front. The overloads that take a QDateTime call the QTime ones and add the date. No
 * state is kept between calls.
 */
#include "link/transcript.h"

#include "link/timetext.h"

#include <QSaveFile>

#include <algorithm>

namespace transcript {

QString visible(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Plain char may be signed: a byte such as 0xE9 would turn negative and not come out as
        // two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\r')
            text += QLatin1String("<CR>");
        else if (byte == '\n')
            text += QLatin1String("<LF>");
        else if (byte == '\t')
            text += QLatin1String("<TAB>");
        else if (byte < 0x20 || byte > 0x7e || byte == '<')
            text += QStringLiteral("<0x%1>").arg(
                QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0')));
        else
            text += QLatin1Char(c);
    }
    return text;
}

static QString directionText(Direction direction)
{
    switch (direction) {
    case Direction::Sent:
        return QStringLiteral("TX");
    case Direction::Received:
        return QStringLiteral("RX");
    case Direction::Step:
        break;
    }
    return QStringLiteral("--");
}

QString line(const QTime &time, Direction direction, const QString &port, const QString &text)
{
    // All four texts go into one arg() call, so a "%1" within the logged text is not taken for a
    // placeholder.
    return QStringLiteral("%1  %2  %3  %4")
        .arg(time.toString(QStringLiteral("hh:mm:ss.zzz")), directionText(direction), port, text);
}

QString line(const QDateTime &time, Direction direction, const QString &port, const QString &text)
{
    return time.date().toString(Qt::ISODate) + QLatin1Char(' ') +
           line(time.time(), direction, port, text);
}

QStringList lines(const QDateTime &time, Direction direction, const QString &port,
                  const QByteArray &bytes)
{
    QStringList result = lines(time.time(), direction, port, bytes);
    const QString day = time.date().toString(Qt::ISODate) + QLatin1Char(' ');
    for (QString &text : result)
        text.prepend(day);
    return result;
}

QString heading(const QDateTime &time, const QString &text)
{
    return QStringLiteral("== %1  %2").arg(timetext::withOffset(time), text);
}

QStringList lines(const QTime &time, Direction direction, const QString &port,
                  const QByteArray &bytes)
{
    QStringList result;
    int start = 0;
    // Empty input gives no lines at all.
    while (start < bytes.size()) {
        int end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        // The line feed stays with the line it ends, unless the cap comes first: 200 bytes without
        // one give runs of 96, 96 and 8.
        end = std::min(end, start + bytesPerLine);
        result << line(time, direction, port, visible(bytes.mid(start, end - start)));
        start = end;
    }
    return result;
}

std::optional<text::Phrase> save(const QString &path, const QStringList &lines)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // before that leaves an existing file as it was.
    QSaveFile file(path);
    const auto failed = [&] {
        return text::phrase("Transcript", "Could not write %1: %2.").arg(path).arg(file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return failed();
    // The results of write() need no check here: QSaveFile remembers a write error and commit()
    // then fails.
    for (const QString &text : lines) {
        file.write(text.toUtf8());
        file.write("\n");
    }
    if (!file.commit())
        return failed();
    return std::nullopt;
}

} // namespace transcript
