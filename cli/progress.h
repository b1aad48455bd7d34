#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <mutex>

// Progress on stderr, one port per entry: a line per step, or, on a terminal, one line per port
// that is rewritten in place. Safe to call from the ports' threads.
class Progress
{
public:
    enum class Style { Off, Lines, Terminal };

    // Lines, or Terminal when stderr is a terminal.
    static Style styleForStderr();

    Progress(Style style, const QStringList &ports, FILE *stream = stderr);

    void step(int port, const QString &text);
    // A line of its own below the ports' lines, e.g. a message while the ports are busy; the
    // ports' lines stay where they are. Shown also when progress is off.
    void note(const QString &text);

private:
    void write(const QByteArray &bytes);

    const Style m_style;
    const QStringList m_ports;
    FILE *const m_stream;
    int m_linesBelow = 0; // notes printed under the ports' lines on a terminal
    std::mutex m_mutex;
};
