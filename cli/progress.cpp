#include "cli/progress.h"

#include <cstdio>

#include <unistd.h>

Progress::Style Progress::styleForStderr()
{
    return isatty(STDERR_FILENO) ? Style::Terminal : Style::Lines;
}

Progress::Progress(Style style, const QStringList &ports) : style_(style), ports_(ports)
{
    if (style_ != Style::Terminal)
        return;
    QByteArray lines;
    for (const QString &port : ports_)
        lines += (port + QStringLiteral(": waiting\n")).toLocal8Bit();
    write(lines);
}

void Progress::step(int port, const QString &text)
{
    if (style_ == Style::Off || port < 0 || port >= ports_.size())
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    const QByteArray line = QStringLiteral("%1: %2").arg(ports_.at(port), text).toLocal8Bit();
    if (style_ == Style::Lines) {
        write(line + '\n');
        return;
    }
    // Up to the port's line, rewrite it, and back down below the last one.
    const int up = int(ports_.size()) - port + linesBelow_;
    write("\x1b[" + QByteArray::number(up) + "A\r\x1b[2K" + line + "\x1b[" +
          QByteArray::number(up) + "B\r");
}

void Progress::write(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void Progress::note(const QString &text)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    write((text + QLatin1Char('\n')).toLocal8Bit());
    if (style_ == Style::Terminal)
        ++linesBelow_;
}
