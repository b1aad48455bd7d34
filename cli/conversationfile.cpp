#include "cli/conversationfile.h"

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// Writes all the bytes; the system's words for why not ("No space left on device", "File too
// large"), where QFile says "Unknown error" for a write that got out in part.
std::optional<QString> writeAll(QFile &file, const QByteArray &bytes)
{
#ifndef Q_OS_WIN
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(file.handle(), bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO));
        done += n;
    }
    return std::nullopt;
#else
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return std::nullopt;
#endif
}

} // namespace

std::optional<QString> ConversationFile::open(const QString &path, const QStringList &heading)
{
    file_.setFileName(path);
    // Append, never truncate: the path may hold the runs before this one.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered |
                    QIODevice::Text))
        return QStringLiteral("cannot write the log %1: %2").arg(path, file_.errorString());
    write(heading);
    if (!error_.isEmpty())
        return error_;
    return std::nullopt;
}

void ConversationFile::append(const QStringList &lines)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    write(lines);
}

std::optional<QString> ConversationFile::close(const QString &closing)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    write({closing});
    file_.close();
    if (error_.isEmpty())
        return std::nullopt;
    return error_;
}

void ConversationFile::write(const QStringList &lines)
{
    if (!file_.isOpen() || !error_.isEmpty())
        return;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += (line + QLatin1Char('\n')).toUtf8();
    // The first failure is kept and the rest of the run goes unwritten: a log with a hole in the
    // middle would read as a whole one.
    if (const auto fault = writeAll(file_, bytes))
        error_ = QStringLiteral("cannot write the log %1: %2").arg(file_.fileName(), *fault);
}
