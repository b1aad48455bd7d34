#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <optional>

// Files as each system has them: what is opened is checked to be a file on a disk, appends
// from several programs take turns, and what is written is on the disk before it counts.
namespace files {

enum class OpenFault {
    None,
    CannotOpen, // the system refused it; error holds its words
    NotRegular, // a folder, a device (COM3, NUL, a tty) or a pipe
    TooLarge,
};

struct Opened
{
    OpenFault fault = OpenFault::None;
    QString error;
};

// Opens `path` into `file` for reading when it is a regular file of at most maxSize bytes. The
// type is checked on what was opened, so nothing can be swapped in between; a pipe with no
// writer or a device is refused without a byte read from it and without waiting.
Opened openRegular(const QString &path, qint64 maxSize, QFile &file);

// Two names of one file, whichever links lead there.
bool sameFile(const QString &a, const QString &b);

// Writes all the bytes to an open file; the system's words for why not ("No space left on
// device", "File too large"), where QFile says "Unknown error" for a write that got out in part.
std::optional<QString> writeAll(QFile &file, const QByteArray &bytes);

// Data that has left the process is still in the system's cache until it is synced.
bool syncToDisk(QFile &file);

// The type number of the file system a folder lies on, where the system gives one (Linux's
// statfs); nothing elsewhere or when it cannot be looked at.
std::optional<qint64> fileSystemType(const QString &folder);
// "a network drive" or "a network share" for a folder that lies on one, where the system says
// so by its drive (Windows); nothing elsewhere.
std::optional<QString> networkDrive(const QString &folder);

// Makes the folder and its parents; the reason when not (on POSIX systems the part of the path
// that is in the way and why).
std::optional<QString> makeFolder(const QString &folder);
// A new file's name lives in its folder; the folder is synced so that the name survives too.
// Nothing where the system has no such sync.
void syncFolder(const QString &folder);

// A file that several programs append rows to, open for reading and appending. Closed, and its
// lock let go, when closed or destroyed.
class AppendFile
{
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile &) = delete;
    AppendFile &operator=(const AppendFile &) = delete;

    // Opens `path`, made when missing. Never waits: a FIFO or a device in the file's place,
    // which would block an open or a write, is refused. The reason when not.
    std::optional<QString> open(const QString &path);
    bool isOpen() const;
    // The file was made by open().
    bool created() const { return m_created; }
    // One appender at a time: another program's hold is waited for, up to `wait`. A reason
    // when another program held it all that time; nothing when taken, or when the file system
    // takes no locks.
    std::optional<QString> lock(std::chrono::milliseconds wait, std::chrono::milliseconds retry);
    // The size now; -1 when it cannot be told.
    qint64 size() const;
    // Up to `length` bytes from `at`; fewer at the end, none on an error.
    QByteArray read(qint64 at, qint64 length) const;
    // All the bytes, in one write call where the system allows it, so that no other writer's
    // bytes get between. The system's words when not.
    std::optional<QString> write(const QByteArray &bytes);
    // On the disk: the system's words when not (empty where it gives none).
    std::optional<QString> sync();
    // Whether the file's disk has `bytes` free for this user; the system's words when not.
    // Nothing where it cannot be told.
    std::optional<QString> roomFor(qint64 bytes) const;
    void close();

private:
    QString m_path;
    int m_fd = -1; // POSIX systems
    QFile m_file;  // Windows
    bool m_created = false;
};

} // namespace files
