#include "site/record.h"

#include "link/timetext.h"
#include "platform/files.h"
#include "platform/users.h"
#include "write/comparison.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>

#include <chrono>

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

text::Phrase refusal(const QString &path, const text::Phrase &reason)
{
    return text::phrase("Record", "Cannot write the record %1: %2").arg(path).arg(reason);
}

text::Phrase refusal(const QString &path, const QString &reason)
{
    return refusal(path, text::Phrase::fact(reason));
}

// What closes a row left torn by a crash. Every double quote opens or closes a quoted field
// (a doubled one does both), so an odd count means the file ends inside one.
QByteArray repairOf(const files::AppendFile &file, qint64 size)
{
    if (size <= 0)
        return QByteArray();
    qint64 quotes = 0;
    char last[2] = {0, 0};
    constexpr qint64 chunk = 64 * 1024;
    for (qint64 at = 0; at < size;) {
        const QByteArray got = file.read(at, chunk);
        if (got.isEmpty())
            break;
        quotes += got.count('"');
        for (const char c : got) {
            last[0] = last[1];
            last[1] = c;
        }
        at += got.size();
    }
    if (quotes % 2 != 0)
        return QByteArrayLiteral("\"") + lineEnd;
    if (last[1] == '\n')
        return QByteArray();
    if (last[1] == '\r')
        return QByteArrayLiteral("\n");
    return lineEnd;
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
    return timetext::withOffset(time);
}

QString operatorName()
{
    if (const QString login = users::loginName(); !login.isEmpty())
        return login;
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
    row.message = verification.summary().english();
}

std::optional<text::Phrase> checkWritable(const QString &folder, const QDate &day)
{
    const QString path = QDir(folder).filePath(fileName(day));
    if (const auto fault = files::makeFolder(folder))
        return refusal(path, *fault);
    files::AppendFile file;
    if (const auto error = file.open(path))
        return refusal(path, *error);
    if (const auto full = file.roomFor(minimumFreeBytes))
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
    const auto refused = [&](const text::Phrase &reason) {
        result.error = refusal(result.path, reason);
        return result;
    };
    if (const auto fault = files::makeFolder(folder))
        return refused(text::Phrase::fact(*fault));
    // Rows of other programs (the window, another run of the tool) go to the same file; on a
    // network share appends from two machines are not atomic, and two repairs of one torn row
    // would tear it again. One writer at a time: the lock is let go when the file is closed. A
    // folder that takes no locks is appended to as before.
    files::AppendFile file;
    if (const auto error = file.open(result.path))
        return refused(text::Phrase::fact(*error));
    if (const auto locked = file.lock(lockWait, lockRetry))
        return refused(text::Phrase::fact(*locked));
    // What the last writer left, now that none can add to it.
    const qint64 size = file.size();
    RecordRow stamped = row;
    stamped.time = time;
    QByteArray bytes = size <= 0 ? csvLine(header()) : repairOf(file, size);
    bytes += csvLine(fields(stamped));
    std::optional<text::Phrase> fault;
    if (const auto unwritten = file.write(bytes))
        fault = text::Phrase::fact(*unwritten);
    else if (const auto unsynced = file.sync())
        fault = unsynced->isEmpty()
                    ? text::phrase("Record", "the row cannot be synced to disk")
                    : text::phrase("Record", "the row cannot be synced to disk: %1").arg(*unsynced);
    file.close();
    if (fault)
        return refused(*fault);
    if (file.created())
        files::syncFolder(folder);
    result.appended = true;
    return result;
}

} // namespace record
