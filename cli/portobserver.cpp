/*
 * Passes the events of one port on to two optional outlets, a progress display and a conversation
 * file. Bytes sent and received go to the file alone, steps to both. A null pointer switches its
 * outlet off, and each file entry is stamped with the time of the call.
 */
#include "cli/portobserver.h"

#include "cli/conversationfile.h"
#include "cli/progress.h"
#include "link/transcript.h"

#include <QDateTime>

using transcript::Direction;

PortObserver::PortObserver(int index, const QString &port, Progress *progress,
                           ConversationFile *file)
    : m_index(index), m_port(port), m_progress(progress), m_file(file)
{}

void PortObserver::sent(const QString &port, const QByteArray &bytes)
{
    if (m_file)
        m_file->append(
            transcript::lines(QDateTime::currentDateTime(), Direction::Sent, port, bytes));
}

void PortObserver::received(const QString &port, const QByteArray &bytes)
{
    if (m_file)
        m_file->append(
            transcript::lines(QDateTime::currentDateTime(), Direction::Received, port, bytes));
}

void PortObserver::step(const text::Phrase &text)
{
    // The display gets the language in use, the file always English.
    if (m_progress)
        m_progress->step(m_index, text.shown());
    // Several ports share the file: a step names its port too.
    if (m_file)
        m_file->append({transcript::line(QDateTime::currentDateTime(), Direction::Step, m_port,
                                         text.english())});
}
