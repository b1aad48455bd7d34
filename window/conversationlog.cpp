#include "window/conversationlog.h"

#include "window/diagnostics.h"

#include "link/transcript.h"

#include <QTime>

using transcript::Direction;

ConversationLog::ConversationLog(QObject *parent) : QObject(parent) {}

void ConversationLog::sent(const QString &port, const QByteArray &bytes)
{
    append(transcript::lines(QTime::currentTime(), Direction::Sent, port, bytes));
}

void ConversationLog::received(const QString &port, const QByteArray &bytes)
{
    append(transcript::lines(QTime::currentTime(), Direction::Received, port, bytes));
}

void ConversationLog::step(const QString &text)
{
    append({transcript::line(QTime::currentTime(), Direction::Step, QString(), text)});
    emit stepStarted(text);
}

void ConversationLog::setMaxLines(int count)
{
    m_maxLines = std::max(1, count);
    while (m_lines.size() > m_maxLines)
        m_lines.removeFirst();
}

void ConversationLog::clear()
{
    m_lines.clear();
}

void ConversationLog::append(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (m_lines.size() >= m_maxLines)
            m_lines.removeFirst();
        m_lines.append(line);
        emit lineAdded(line);
    }
}

void ConversationLog::diagnostic(const QString &line)
{
    diag(line);
}
