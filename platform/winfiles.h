#pragma once

#include <QString>

#include <chrono>
#include <optional>

class QFile;

// Files on Windows, where the POSIX calls the other platforms use are missing: what is opened
// is checked to be a file on a disk, and appends from several programs take turns.
namespace winfiles {

enum class OpenFault {
    None,
    CannotOpen, // the system refused it; error holds its words
    NotRegular, // a folder, a device (COM3, NUL) or a pipe
    TooLarge,
};

struct Opened
{
    OpenFault fault = OpenFault::None;
    QString error;
};

// Opens `path` into `file` for reading when it is a regular file of at most maxSize bytes. The
// type is checked on what was opened, so nothing can be swapped in between; a device name such
// as COM3 is refused without a byte read from it.
Opened openRegular(const QString &path, qint64 maxSize, QFile &file);

// The lock of an append: one byte far past any data the file will hold, so that readers and
// the appender itself are not blocked by it, only other appenders. Let go when the file is
// closed.
inline constexpr quint32 appendLockOffsetLow = 0xFFFFFFFEu;
inline constexpr quint32 appendLockOffsetHigh = 0x7FFFFFFFu;

// Takes the append lock of an open file, waiting up to `wait`. A reason when another program
// held it all that time; nothing when taken, or when the file system takes no locks.
std::optional<QString> lockForAppend(QFile &file, std::chrono::milliseconds wait,
                                     std::chrono::milliseconds retry);

// Two names of one file: the same volume and file index, whichever links lead there.
bool sameFile(const QString &a, const QString &b);

// "a network drive" for a folder on a mapped drive or a UNC path, else nothing.
std::optional<QString> networkDrive(const QString &folder);

} // namespace winfiles
