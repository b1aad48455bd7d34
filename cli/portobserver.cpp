#include "cli/portobserver.h"

#include "cli/conversationfile.h"
#include "cli/progress.h"
#include "commission/transcript.h"

#include <QDateTime>

using transcript::Direction;

PortObserver::PortObserver(int index, const QString &port, Progress *progress,
                           ConversationFile *file)
    : index_(index), port_(port), progress_(progress), file_(file)
{}

void PortObserver::sent(const QString &port, const QByteArray &bytes)
{
    if (file_)
        file_->append(
            transcript::lines(QDateTime::currentDateTime(), Direction::Sent, port, bytes));
}

void PortObserver::received(const QString &port, const QByteArray &bytes)
{
    if (file_)
        file_->append(
            transcript::lines(QDateTime::currentDateTime(), Direction::Received, port, bytes));
}

void PortObserver::step(const QString &text)
{
    if (progress_)
        progress_->step(index_, text);
    // Several ports share the file: a step names its port too.
    if (file_)
        file_->append(
            {transcript::line(QDateTime::currentDateTime(), Direction::Step, port_, text)});
}
