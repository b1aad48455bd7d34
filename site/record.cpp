#include "site/record.h"

#include "write/comparison.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#ifdef Q_OS_WIN
#include "platform/winfiles.h"

#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace record {

namespace {

const QString recordsFolder = QStringLiteral("/records");

// Spreadsheets run a cell that begins with one of these as a formula.
bool looksLikeFormula(const QString &field)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !field.isEmpty() && starts.contains(field.at(0));
}

QString quoted(const QString &text)
{
    const QString field = looksLikeFormula(text) ? QLatin1Char('\'') + text : text;
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return field;
    QString doubled = field;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QStringList padded(QStringList values)
{
    const int count = comparison::allSettings().size();
    while (values.size() < count)
        values.append(QString());
    return values.mid(0, count);
}

const QByteArray lineEnd = QByteArrayLiteral("\r\n");

// The rows need a few kilobytes; refusing before the write beats losing a row after it.
constexpr qint64 minimumFreeBytes = 64 * 1024;

// Another writer holds a row's lock for milliseconds; one that holds it longer is stuck.
constexpr std::chrono::seconds lockWait{10};
constexpr std::chrono::milliseconds lockRetry{50};

QString refusal(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write the record %1: %2").arg(path, reason);
}

// The system's own words for an error: "No space left on device", where QFile says
// "Unknown error".
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifndef Q_OS_WIN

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
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    return QStringLiteral("something other than a file");
}

// Makes the folder and its parents, naming the one that is in the way and why.
std::optional<QString> makeFolder(const QString &folder)
{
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
        if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
            return QStringLiteral("the folder %1 cannot be made: %2")
                .arg(current, systemError(errno));
    }
    return std::nullopt;
}

// A descriptor of the day's file, open for reading and appending, or the reason why not.
// Never waits: a FIFO or a device in the file's place would block an open or a write.
struct OpenFile
{
    int fd = -1;
    bool created = false;
    qint64 size = 0;
    QString error;
};

OpenFile openDayFile(const QString &path)
{
    OpenFile result;
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    const bool exists = ::lstat(name.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        result.error = QStringLiteral("it is %1; the record is kept in a regular file")
                           .arg(kindOf(info.st_mode));
        return result;
    }
    result.created = !exists;
    // O_NONBLOCK and O_NOFOLLOW hold even when something else takes the name between the look
    // above and the open.
    const int fd = ::open(name.constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        result.error = systemError(errno);
        return result;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.error = QStringLiteral("it is not a regular file");
        return result;
    }
    result.fd = fd;
    result.size = qint64(info.st_size);
    return result;
}

std::optional<QString> roomFor(int fd)
{
    struct statvfs disk = {};
    if (::fstatvfs(fd, &disk) != 0)
        return std::nullopt; // the write itself will say
    // Blocks kept for root are free to root only.
    const qint64 blocks = qint64(::geteuid() == 0 ? disk.f_bfree : disk.f_bavail);
    if (blocks * qint64(disk.f_frsize) < minimumFreeBytes)
        return systemError(ENOSPC);
    return std::nullopt;
}

// What closes a row left torn by a crash. Every double quote opens or closes a quoted field
// (a doubled one does both), so an odd count means the file ends inside one.
QByteArray repairOf(int fd, qint64 size)
{
    if (size == 0)
        return QByteArray();
    qint64 quotes = 0;
    char last[2] = {0, 0};
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (qint64 at = 0; at < size;) {
        const ssize_t got = ::pread(fd, chunk.data(), size_t(chunk.size()), off_t(at));
        if (got <= 0)
            break;
        quotes += std::count(chunk.constData(), chunk.constData() + got, '"');
        for (ssize_t i = 0; i < got; ++i) {
            last[0] = last[1];
            last[1] = chunk.at(int(i));
        }
        at += got;
    }
    if (quotes % 2 != 0)
        return QByteArrayLiteral("\"") + lineEnd;
    if (last[1] == '\n')
        return QByteArray();
    if (last[1] == '\r')
        return QByteArrayLiteral("\n");
    return lineEnd;
}

// One write call where the system allows it, so that no other writer's bytes get between.
std::optional<QString> writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemError(errno);
        if (n == 0)
            return systemError(EIO);
        done += n;
    }
    return std::nullopt;
}

// Rows of other programs (the window, another run of the tool) go to the same file; on a
// network share appends from two machines are not atomic, and two repairs of one torn row would
// tear it again. One writer at a time: the lock is let go when the file is closed. A folder that
// takes no locks is appended to as before.
std::optional<QString> lockForAppend(int fd)
{
    const auto giveUp = std::chrono::steady_clock::now() + lockWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= giveUp)
            return QStringLiteral("another program has held it locked for %1 s")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(lockWait).count());
        std::this_thread::sleep_for(lockRetry);
    }
    return std::nullopt;
}

// A new file's name lives in its folder; the folder is synced so that the name survives too.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#else

// Data that has left the process is still in the system's cache until it is synced.
bool syncToDisk(QFile &file)
{
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
}

// A row cut short by a crash while it was written; the next row starts on a line of its own.
QByteArray repairOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return QByteArray();
    const QByteArray all = file.readAll();
    if (all.count('"') % 2 != 0)
        return QByteArrayLiteral("\"") + lineEnd;
    return all.endsWith('\n') ? QByteArray() : all.endsWith('\r') ? "\n" : lineEnd;
}

#endif

} // namespace

QStringList header()
{
    QStringList names = {QStringLiteral("Time"),     QStringLiteral("Operation"),
                         QStringLiteral("Operator"), QStringLiteral("Computer"),
                         QStringLiteral("Port"),     QStringLiteral("Adapter Serial Number"),
                         QStringLiteral("Profile"),  QStringLiteral("Profile SHA-256")};
    for (const comparison::Setting setting : comparison::allSettings()) {
        const QString name = comparison::settingName(setting);
        names.append(name + QStringLiteral(" Before"));
        names.append(name + QStringLiteral(" After"));
    }
    names.append(
        {QStringLiteral("Verdict"), QStringLiteral("Not Taken"), QStringLiteral("Message")});
    return names;
}

QStringList fields(const RecordRow &row)
{
    QStringList out = {timeText(row.time), row.operation,     row.operatorName, row.computer,
                       row.port,           row.adapterSerial, row.profileFile,  row.profileSha256};
    const QStringList before = padded(row.before);
    const QStringList after = padded(row.after);
    for (int i = 0; i < before.size(); ++i) {
        out.append(before.at(i));
        out.append(after.at(i));
    }
    out.append({row.verdict, row.notTaken.join(QLatin1Char(';')), row.message});
    return out;
}

QByteArray csvLine(const QStringList &fields)
{
    QStringList cells;
    for (const QString &field : fields)
        cells.append(quoted(field));
    return cells.join(QLatin1Char(',')).toUtf8() + lineEnd;
}

QString timeText(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString operatorName()
{
#ifndef Q_OS_WIN
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + recordsFolder;
}

QString fileName(const QDate &day)
{
    return QStringLiteral("records-%1.csv").arg(day.toString(Qt::ISODate));
}

RecordRow newRow(const QString &operation)
{
    RecordRow row;
    row.time = QDateTime::currentDateTime();
    row.operation = operation;
    row.operatorName = operatorName();
    row.computer = computerName();
    return row;
}

void setOutcome(RecordRow &row, const UnitReading &before, const std::optional<UnitReading> &after,
                const verification::Verification &verification)
{
    row.before.clear();
    row.after.clear();
    for (const comparison::Setting setting : comparison::allSettings()) {
        row.before.append(comparison::valueText(before, setting));
        row.after.append(after ? comparison::valueText(*after, setting) : QString());
    }
    row.verdict = verification::verdictWord(verification.verdict);
    row.notTaken = verification.notTaken();
    row.message = verification.summary();
}

#ifndef Q_OS_WIN

std::optional<QString> checkWritable(const QString &folder, const QDate &day)
{
    const QString path = QDir(folder).filePath(fileName(day));
    if (const auto fault = makeFolder(folder))
        return refusal(path, *fault);
    const OpenFile file = openDayFile(path);
    if (file.fd < 0)
        return refusal(path, file.error);
    const auto full = roomFor(file.fd);
    ::close(file.fd);
    if (full)
        return refusal(path, *full);
    return std::nullopt;
}

AppendResult append(const QString &folder, const RecordRow &row)
{
    static QMutex mutex;
    const QMutexLocker lock(&mutex);

    const QDateTime time = row.time.isValid() ? row.time : QDateTime::currentDateTime();
    AppendResult result;
    result.path = QDir(folder).filePath(fileName(time.date()));
    const auto refused = [&](const QString &reason) {
        result.error = refusal(result.path, reason);
        return result;
    };
    if (const auto fault = makeFolder(folder))
        return refused(*fault);
    OpenFile file = openDayFile(result.path);
    if (file.fd < 0)
        return refused(file.error);
    if (const auto locked = lockForAppend(file.fd)) {
        ::close(file.fd);
        return refused(*locked);
    }
    // What the last writer left, now that none can add to it.
    struct stat info = {};
    if (::fstat(file.fd, &info) == 0)
        file.size = qint64(info.st_size);
    const bool fresh = file.size == 0;
    RecordRow stamped = row;
    stamped.time = time;
    QByteArray bytes = fresh ? csvLine(header()) : repairOf(file.fd, file.size);
    bytes += csvLine(fields(stamped));
    auto fault = writeAll(file.fd, bytes);
    // Data that has left the process is still in the system's cache until it is synced.
    if (!fault && ::fsync(file.fd) != 0)
        fault = QStringLiteral("the row cannot be synced to disk: %1").arg(systemError(errno));
    ::close(file.fd);
    if (fault)
        return refused(*fault);
    if (file.created)
        syncFolder(folder);
    result.appended = true;
    return result;
}

#else

std::optional<QString> checkWritable(const QString &folder, const QDate &day)
{
    const QString path = QDir(folder).filePath(fileName(day));
    if (!QDir().mkpath(folder))
        return refusal(path, QStringLiteral("the folder cannot be made"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return refusal(path, file.errorString());
    return std::nullopt;
}

AppendResult append(const QString &folder, const RecordRow &row)
{
    static QMutex mutex;
    const QMutexLocker lock(&mutex);

    const QDateTime time = row.time.isValid() ? row.time : QDateTime::currentDateTime();
    AppendResult result;
    result.path = QDir(folder).filePath(fileName(time.date()));
    const auto refused = [&](const QString &reason) {
        result.error = refusal(result.path, reason);
        return result;
    };
    if (!QDir().mkpath(folder))
        return refused(QStringLiteral("the folder cannot be made"));
    QFile file(result.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return refused(file.errorString());
    if (const auto locked = winfiles::lockForAppend(file, lockWait, lockRetry))
        return refused(*locked);
    // What the last writer left, now that none can add to it.
    const QByteArray repair = repairOf(result.path);
    RecordRow stamped = row;
    stamped.time = time;
    QByteArray bytes = file.size() == 0 ? csvLine(header()) : repair;
    bytes += csvLine(fields(stamped));
    if (file.write(bytes) != bytes.size())
        return refused(file.errorString());
    if (!file.flush() || !syncToDisk(file))
        return refused(QStringLiteral("the row cannot be synced to disk"));
    result.appended = true;
    return result;
}

#endif

} // namespace record
