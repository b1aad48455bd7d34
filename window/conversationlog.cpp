/*
 * Stamps each reported event with the time, formats it as transcript lines and stores them in a
 * bounded list, announcing each one. Reports may come from another thread; onOwnThread brings them
 * to this object's thread, where append changes the list. No lock guards that list, so
 * setMaxLines, clear and lines() belong on the same thread.
 */
#include "window/conversationlog.h"

#include "window/diagnostics.h"

#include "link/transcript.h"

#include <QThread>
#include <QTime>

using transcript::Direction;

ConversationLog::ConversationLog(QObject *parent) : QObject(parent) {}

// Conversations run on the worker thread: what they report is queued to the log's thread, in
// order, with the time it happened.
template <typename F> void ConversationLog::onOwnThread(F f)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

void ConversationLog::sent(const QString &port, const QByteArray &bytes)
{
    const QTime now = QTime::currentTime();
    onOwnThread(
        [this, now, port, bytes] { append(transcript::lines(now, Direction::Sent, port, bytes)); });
}

void ConversationLog::received(const QString &port, const QByteArray &bytes)
{
    const QTime now = QTime::currentTime();
    onOwnThread([this, now, port, bytes] {
        append(transcript::lines(now, Direction::Received, port, bytes));
    });
}

void ConversationLog::step(const text::Phrase &text)
{
    const QTime now = QTime::currentTime();
    // The log keeps the English words, the status line shows the technician's.
    const QString logged = text.english();
    // Both texts are taken before queuing, so the closure holds plain strings and not the caller's
    // phrase.
    const QString shown = text.shown();
    onOwnThread([this, now, logged, shown] {
        append({transcript::line(now, Direction::Step, QString(), logged)});
        emit stepStarted(shown);
    });
}

void ConversationLog::setMaxLines(int count)
{
    // At least 1: with 0, append would find an empty list full and call removeFirst on it.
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
        // With a limit of 3 and a, b, c held, adding d leaves b, c, d.
        if (m_lines.size() >= m_maxLines)
            m_lines.removeFirst();
        m_lines.append(line);
        emit lineAdded(line);
    }
}

void ConversationLog::diagnostic(const QString &line)
{
    onOwnThread([line] { diag(line); });
}
