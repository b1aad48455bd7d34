#include "cli/conversationfile.h"

#include "platform/files.h"

std::optional<text::Phrase> ConversationFile::open(const QString &path, const QStringList &heading)
{
    m_file.setFileName(path);
    // Append, never truncate: the path may hold the runs before this one.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered |
                     QIODevice::Text))
        return text::phrase("RunFiles", "cannot write the log %1: %2")
            .arg(path)
            .arg(text::Phrase::fact(m_file.errorString()));
    write(heading);
    if (!m_error.isEmpty())
        return m_error;
    return std::nullopt;
}

void ConversationFile::append(const QStringList &lines)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    write(lines);
}

std::optional<text::Phrase> ConversationFile::close(const QString &closing)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    write({closing});
    m_file.close();
    if (m_error.isEmpty())
        return std::nullopt;
    return m_error;
}

void ConversationFile::write(const QStringList &lines)
{
    if (!m_file.isOpen() || !m_error.isEmpty())
        return;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += (line + QLatin1Char('\n')).toUtf8();
    // The first failure is kept and the rest of the run goes unwritten: a log with a hole in the
    // middle would read as a whole one.
    if (const auto fault = files::writeAll(m_file, bytes))
        m_error = text::phrase("RunFiles", "cannot write the log %1: %2")
                      .arg(m_file.fileName())
                      .arg(text::Phrase::fact(*fault));
}
