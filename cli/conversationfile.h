#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

// The --log file: every port's conversation as transcript lines, in the order they happened.
// Written as it goes and flushed per line, so that a run cut short still leaves its log.
class ConversationFile
{
public:
    ConversationFile() = default;

    // Creates or replaces the file; the reason when it cannot.
    std::optional<QString> open(const QString &path);
    bool isOpen() const { return file_.isOpen(); }

    // Safe to call from any thread.
    void append(const QStringList &lines);

private:
    QFile file_;
    std::mutex mutex_;
};
