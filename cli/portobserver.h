#pragma once

#include "link/linkobserver.h"

#include <QString>

class ConversationFile;
class Progress;

// One port's conversation, to the progress display and the log file.
class PortObserver : public LinkObserver
{
public:
    PortObserver(int index, const QString &port, Progress *progress, ConversationFile *file);

    void sent(const QString &port, const QByteArray &bytes) override;
    void received(const QString &port, const QByteArray &bytes) override;
    void step(const text::Phrase &text) override;

private:
    const int m_index;
    const QString m_port;
    // Neither target is deleted here, so both must outlive the observer.
    Progress *m_progress = nullptr;
    ConversationFile *m_file = nullptr;
};
