#include "cli/progress.h"

#include "platform/terminal.h"

#include <QCoreApplication>

#include <cstdio>

Progress::Style Progress::styleForStderr()
{
    return stderrTakesEscapes() ? Style::Terminal : Style::Lines;
}

Progress::Progress(Style style, const QStringList &ports, FILE *stream)
    : m_style(style), m_ports(ports), m_stream(stream)
{
    if (m_style != Style::Terminal)
        return;
    QByteArray lines;
    for (const QString &port : m_ports)
        lines += (QCoreApplication::translate("cli", "%1: waiting").arg(port) + QLatin1Char('\n'))
                     .toLocal8Bit();
    write(lines);
}

void Progress::step(int port, const QString &text)
{
    if (m_style == Style::Off || port < 0 || port >= m_ports.size())
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    const QByteArray line = QStringLiteral("%1: %2").arg(m_ports.at(port), text).toLocal8Bit();
    if (m_style == Style::Lines) {
        write(line + '\n');
        return;
    }
    // Up to the port's line, rewrite it, and back down below the last one.
    const int up = int(m_ports.size()) - port + m_linesBelow;
    // With three ports and one note, port 0 gives up = 3 - 0 + 1 = 4: four lines up, erase, write,
    // four down again.
    write("\x1b[" + QByteArray::number(up) + "A\r\x1b[2K" + line + "\x1b[" +
          QByteArray::number(up) + "B\r");
}

void Progress::write(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_stream);
    std::fflush(m_stream);
}

void Progress::note(const QString &text)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    write((text + QLatin1Char('\n')).toLocal8Bit());
    if (m_style == Style::Terminal)
        ++m_linesBelow;
}
