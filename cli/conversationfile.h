#pragma once

#include "text/phrase.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

// The --log file: every port's conversation as transcript lines, in the order they happened.
// Each run is added to the end, between a heading that says what was run and a closing line
// that says how it ended, so that one file can gather a day's runs. Written as it goes and
// flushed per line, so that a run cut short still leaves its log.
class ConversationFile
{
public:
    ConversationFile() = default;

    // Opens the file for appending (made when missing) and writes the heading; the reason when
    // it cannot.
    std::optional<text::Phrase> open(const QString &path, const QStringList &heading);
    bool isOpen() const { return m_file.isOpen(); }

    // Safe to call from any thread.
    void append(const QStringList &lines);

    // Writes the closing line and closes the file; the first write that failed, if one did.
    std::optional<text::Phrase> close(const QString &closing);

private:
    void write(const QStringList &lines);

    QFile m_file;
    std::mutex m_mutex;
    text::Phrase m_error;
};
