/*
 * Builds the CSV record of work on a unit and appends it to one file per day. A row starts in
 * newRow, which stamps the time, operator and computer; setOutcome adds the settings before and
 * after with the verdict. append then turns it into a line through fields and csvLine, and puts
 * header in front when the file is empty. header, fields and setOutcome all walk
 * comparison::allSettings() in its order, which keeps each value under its column name.
 */
#include "commission/record.h"

#include "commission/comparison.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#endif

namespace record {

namespace {

const QString recordsFolder = QStringLiteral("/records");

// Quotes a cell only where a comma, quote or line break would split it. Inner quotes are doubled,
// so 5" mast becomes "5"" mast" with quotes around the whole.
QString quoted(const QString &field)
{
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return field;
    QString doubled = field;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// Gives exactly one value per setting: a short list is filled with empty cells and a long one is
// cut. Without this the verdict columns would shift, and fields could index past the end of the
// after list.
QStringList padded(QStringList values)
{
    const int count = comparison::allSettings().size();
    while (values.size() < count)
        values.append(QString());
    return values.mid(0, count);
}

// Data that has left the process is still in the system's cache until it is synced.
bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// A new file's name lives in its folder; the folder is synced so that the name survives too.
void syncFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

const QByteArray lineEnd = QByteArrayLiteral("\r\n");

// A row cut short by a crash while it was written; the next row starts on a line of its own.
bool endsTorn(const QString &path)
{
    QFile file(path);
    // A file that is empty or cannot be read counts as whole, so no line end is put before the
    // row.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return false;
    return file.read(1) != "\n";
}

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

// The order of cells must match header: eight fixed cells, a before and after pair per setting,
// then three closing cells. A change to one needs the same change to the other.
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
    // The sign is taken from the offset itself and the digits from its absolute value. An offset
    // of -12600 seconds gives 210 minutes, written as -03:30.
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
    // The account of the effective user comes first; the environment variables serve only where
    // that lookup gives no name.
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
    // Cleared first, so a second call on the same row replaces the values instead of adding to
    // them.
    row.before.clear();
    row.after.clear();
    for (const comparison::Setting setting : comparison::allSettings()) {
        row.before.append(comparison::valueText(before, setting));
        // With no reading after the write, the cells stay empty rather than repeat the old values.
        row.after.append(after ? comparison::valueText(*after, setting) : QString());
    }
    row.verdict = verification::verdictWord(verification.verdict);
    row.notTaken = verification.notTaken();
    row.message = verification.summary();
}

AppendResult append(const QString &folder, const RecordRow &row)
{
    // One lock for all callers in the process: the checks of the file's size and last byte must
    // still hold when the row is written.
    static QMutex mutex;
    const QMutexLocker lock(&mutex);

    // The same time names the file and fills the row, so a row without a valid time still lands in
    // the file of the day it shows.
    const QDateTime time = row.time.isValid() ? row.time : QDateTime::currentDateTime();
    AppendResult result;
    result.path = QDir(folder).filePath(fileName(time.date()));
    const auto refused = [&](const QString &reason) {
        result.error = QStringLiteral("Cannot write the record %1: %2").arg(result.path, reason);
        return result;
    };
    if (!QDir().mkpath(folder))
        return refused(QStringLiteral("the folder cannot be made"));

    // Unbuffered: the row leaves in one write call, so no other writer's bytes get between.
    QFile file(result.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return refused(file.errorString());
    const bool fresh = file.size() == 0;
    RecordRow stamped = row;
    stamped.time = time;
    // An empty file gets the header first; a torn one gets a line end, which closes the broken
    // row.
    QByteArray bytes = fresh ? csvLine(header()) : endsTorn(result.path) ? lineEnd : QByteArray();
    bytes += csvLine(fields(stamped));
    // A short write counts as a failure. The part that did go out lacks its final line feed, so
    // the next append finds the file torn and starts a new line.
    if (file.write(bytes) != bytes.size())
        return refused(file.errorString());
    if (!file.flush() || !syncToDisk(file))
        return refused(QStringLiteral("the row cannot be synced to disk"));
    file.close();
    if (fresh)
        syncFolder(folder);
    // Set only after the sync succeeded; every earlier return leaves the reason in error.
    result.appended = true;
    return result;
}

} // namespace record
