/*
 * Opens, writes, locks and syncs files through the system's own calls, with separate POSIX and
 * Windows branches. openRegular checks a file and hands it to the caller's QFile for reading.
 * AppendFile keeps one file open for appending: open comes first, lock before the write, sync
 * after it, and close ends the hold. It works on m_fd on POSIX systems and on m_file on Windows.
 * The opening, writing, locking and folder-making functions that return an optional text give a
 * reason for stopping, and no value lets the caller carry on.
 */
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <thread>

#ifdef Q_OS_WIN
#include "platform/winfiles.h"

#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif

namespace files {

namespace {

#ifndef Q_OS_WIN
// "Unknown error".
QString systemError(int error)
{
    // strerror answers in the locale's encoding, hence fromLocal8Bit. Callers pass errno on before
    // making another system call, which could overwrite it.
    return QString::fromLocal8Bit(std::strerror(error));
}

// The words carry their article because they are set into sentences such as "%1 is %2, not a
// folder".
QString kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    // Matches only a mode that came from lstat, as in AppendFile::open; stat follows the link and
    // reports what it leads to.
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    return QStringLiteral("something other than a file");
}
#endif

} // namespace

Opened openRegular(const QString &path, qint64 maxSize, QFile &file)
{
#ifdef Q_OS_WIN
    // The Windows work is done in winfiles; its faults are mapped one by one to the ones callers
    // on every system see.
    const winfiles::Opened opened = winfiles::openRegular(path, maxSize, file);
    Opened result;
    result.error = opened.error;
    switch (opened.fault) {
    case winfiles::OpenFault::None:
        result.fault = OpenFault::None;
        break;
    case winfiles::OpenFault::CannotOpen:
        result.fault = OpenFault::CannotOpen;
        break;
    case winfiles::OpenFault::NotRegular:
        result.fault = OpenFault::NotRegular;
        break;
    case winfiles::OpenFault::TooLarge:
        result.fault = OpenFault::TooLarge;
        break;
    }
    return result;
#else
    Opened result;
    // Without O_NONBLOCK a pipe with no writer would hold the open forever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.fault = OpenFault::CannotOpen;
        result.error = systemError(errno);
        return result;
    }
    struct stat status;
    // A failed fstat counts as NotRegular too. The error text stays empty here, as it does for
    // TooLarge, so callers word these two by the fault. Until the QFile has taken the descriptor,
    // each way out has to close it.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        result.fault = OpenFault::NotRegular;
        return result;
    }
    // The limit itself is allowed: with maxSize 100 a file of 100 bytes passes and one of 101 is
    // refused.
    if (status.st_size > maxSize) {
        ::close(fd);
        result.fault = OpenFault::TooLarge;
        return result;
    }
    // With AutoCloseHandle the QFile owns the descriptor once this succeeds, and closing the QFile
    // closes it. On failure it is still closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.fault = OpenFault::CannotOpen;
        result.error = file.errorString();
    }
    return result;
#endif
}

bool sameFile(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return winfiles::sameFile(a, b);
#else
    // The same device and inode.
    struct stat left = {};
    struct stat right = {};
    // stat follows links, so a link and its target compare equal. If either name cannot be looked
    // at the answer is false, even for two equal names of a missing file.
    return ::stat(QFile::encodeName(a).constData(), &left) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &right) == 0 && left.st_dev == right.st_dev &&
           left.st_ino == right.st_ino;
#endif
}

std::optional<QString> writeAll(QFile &file, const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return std::nullopt;
#else
    // The system may take only part of the bytes, so the loop goes on from where it stopped: of
    // 10000 bytes with 4096 taken, the next call offers the remaining 5904. It writes to the
    // descriptor directly, so the caller must have nothing waiting in the QFile's own buffer, or
    // the order would change.
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(file.handle(), bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 sets no errno, so EIO stands in for it; trying again could loop
        // forever.
        if (n <= 0)
            return systemError(n < 0 ? errno : EIO);
        done += n;
    }
    return std::nullopt;
#endif
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    // FlushFileBuffers wants a Windows handle, while QFile gives a C runtime descriptor, so the
    // one is looked up from the other.
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

std::optional<qint64> fileSystemType(const QString &folder)
{
#ifdef Q_OS_LINUX
    struct statfs info = {};
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return std::nullopt;
    // The field's type differs between architectures and may be a signed 32-bit one. Going through
    // quint32 gives one positive number on all of them: 0x80000001 becomes 2147483649, not a
    // negative number.
    return qint64(quint32(info.f_type));
#else
    Q_UNUSED(folder);
    return std::nullopt;
#endif
}

std::optional<QString> networkDrive(const QString &folder)
{
#ifdef Q_OS_WIN
    return winfiles::networkDrive(folder);
#else
    Q_UNUSED(folder);
    return std::nullopt;
#endif
}

std::optional<QString> makeFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder cannot be made");
    return std::nullopt;
#else
    // The path is made absolute and cleaned of "." and ".." first, then built up from the root:
    // /srv/a/b is looked at as /srv, /srv/a and /srv/a/b. Folders made before a failure stay.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(current);
        struct stat info = {};
        if (::stat(name.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return QStringLiteral("%1 is %2, not a folder").arg(current, kindOf(info.st_mode));
            continue;
        }
        // EEXIST is no failure: another program may have made the folder since the stat above. The
        // mode 0777 is narrowed by the process's umask.
        if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
            return QStringLiteral("the folder %1 cannot be made: %2")
                .arg(current, systemError(errno));
    }
    return std::nullopt;
#endif
}

void syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
#else
    // Done as far as it goes: a folder that cannot be opened or synced is passed over, and the
    // caller is not told.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

AppendFile::~AppendFile()
{
    close();
}

std::optional<QString> AppendFile::open(const QString &path)
{
    // Lets go of a file opened earlier, and its lock, so that one object can be opened again.
    close();
    m_path = path;
#ifdef Q_OS_WIN
    // Asked before the open, which makes a missing file.
    m_created = !QFileInfo::exists(path);
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return m_file.errorString();
    return std::nullopt;
#else
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // lstat looks at the name itself, so a symbolic link is refused here even when it leads to a
    // regular file.
    const bool exists = ::lstat(name.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
        return QStringLiteral("it is %1; the record is kept in a regular file")
            .arg(kindOf(info.st_mode));
    m_created = !exists;
    // O_NONBLOCK and O_NOFOLLOW hold even when something else takes the name between the look
    // above and the open.
    const int fd = ::open(name.constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return systemError(errno);
    // Checked again on the descriptor, because the name may have changed hands since lstat. m_fd
    // is set only after this, so a refused file leaves the object closed.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return QStringLiteral("it is not a regular file");
    }
    m_fd = fd;
    return std::nullopt;
#endif
}

bool AppendFile::isOpen() const
{
    return m_fd >= 0 || m_file.isOpen();
}

std::optional<QString> AppendFile::lock(std::chrono::milliseconds wait,
                                        std::chrono::milliseconds retry)
{
#ifdef Q_OS_WIN
    return winfiles::lockForAppend(m_file, wait, retry);
#else
    // The deadline is looked at only after a failed try, so even a wait of zero tries once. The
    // steady clock keeps a change of the system time from stretching or cutting the wait. Nothing
    // here unlocks: the hold ends when close() gives up the descriptor.
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return std::nullopt; // a file system without locks: appended to as before
        if (std::chrono::steady_clock::now() >= giveUp)
            return QStringLiteral("another program has held it locked for %1 s")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
        std::this_thread::sleep_for(retry);
    }
    return std::nullopt;
#endif
}

qint64 AppendFile::size() const
{
#ifdef Q_OS_WIN
    return m_file.isOpen() ? m_file.size() : -1;
#else
    struct stat info = {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return -1;
    return qint64(info.st_size);
#endif
}

QByteArray AppendFile::read(qint64 at, qint64 length) const
{
#ifdef Q_OS_WIN
    // Opened for appending only: read through a second handle.
    QFile reader(m_path);
    if (!reader.open(QIODevice::ReadOnly) || !reader.seek(at))
        return QByteArray();
    return reader.read(length);
#else
    // pread takes its own position and leaves the descriptor's alone. The buffer starts
    // uninitialised, so it has to be cut to what was read.
    QByteArray bytes(int(length), Qt::Uninitialized);
    const ssize_t got = ::pread(m_fd, bytes.data(), size_t(bytes.size()), off_t(at));
    if (got <= 0)
        return QByteArray();
    bytes.truncate(int(got));
    return bytes;
#endif
}

std::optional<QString> AppendFile::write(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    if (m_file.write(bytes) != bytes.size())
        return m_file.errorString();
    return std::nullopt;
#else
    qint64 done = 0;
    while (done < bytes.size()) {
        // O_APPEND sends each call to the file's end at that moment. If a row needs a second call,
        // only the lock keeps another program's bytes from landing between.
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemError(errno);
        if (n == 0)
            return systemError(EIO);
        done += n;
    }
    return std::nullopt;
#endif
}

std::optional<QString> AppendFile::sync()
{
#ifdef Q_OS_WIN
    // A failure has no words here, so callers must test whether a reason was returned, not whether
    // it has text.
    if (!m_file.flush() || !syncToDisk(m_file))
        return QString();
    return std::nullopt;
#else
    if (::fsync(m_fd) != 0)
        return systemError(errno);
    return std::nullopt;
#endif
}

std::optional<QString> AppendFile::roomFor(qint64 bytes) const
{
#ifdef Q_OS_WIN
    Q_UNUSED(bytes);
    return std::nullopt;
#else
    struct statvfs disk = {};
    if (::fstatvfs(m_fd, &disk) != 0)
        return std::nullopt; // the write itself will say
    // Blocks kept for root are free to root only.
    const qint64 blocks = qint64(::geteuid() == 0 ? disk.f_bfree : disk.f_bavail);
    // The counts are in units of f_frsize: 100 free blocks of 4096 bytes hold 409600, so asking
    // for 409601 gives the "no space" text before anything is written.
    if (blocks * qint64(disk.f_frsize) < bytes)
        return systemError(ENOSPC);
    return std::nullopt;
#endif
}

void AppendFile::close()
{
#ifndef Q_OS_WIN
    if (m_fd >= 0)
        ::close(m_fd);
#endif
    // Reset so that a second close() does not close a number the system has since given to another
    // file.
    m_fd = -1;
    if (m_file.isOpen())
        m_file.close();
}

} // namespace files
