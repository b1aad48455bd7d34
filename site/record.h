#pragma once

#include "write/verification.h"
#include "link/unitreading.h"

#include "text/phrase.h"
#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <QString>
#include <QStringList>

#include <optional>

// One row per Apply and per write from the form: who left which unit with what.
struct RecordRow
{
    QDateTime time;       // written with its offset from UTC
    QString operation;    // record::operationApply or record::operationForm
    QString operatorName; // the login name
    QString computer;
    QString port;
    QString adapterSerial; // the USB adapter's serial number; empty where the platform gives none
    QString profileFile;   // file name only; empty for a write from the form
    QString profileSha256; // of the profile file's content, lower-case hex
    QStringList before;    // one value per comparison::allSettings(), as valueText gives it
    QStringList after;     // the same, as read back; empty values when there was no read-back
    QString verdict;       // verification::verdictWord
    QStringList notTaken;  // captions of the settings not taken
    QString message;       // free text, e.g. the verdict's summary or why it failed
};

// The record: one CSV file per day (RFC 4180, CRLF line ends, a header row at the top).
namespace record {

inline const QString operationApply = QStringLiteral("apply");
inline const QString operationForm = QStringLiteral("form");

// The column names, and a row's fields in the same order.
QStringList header();
QStringList fields(const RecordRow &row);

// One CSV line with its CRLF. A field holding a comma, a double quote, CR or LF is quoted and
// its quotes doubled. A field that a spreadsheet would take for a formula (it begins with =, +,
// -, @, a tab or CR) gets a leading ' first: names and replies come from people and units, and
// the record is opened in spreadsheets. Nothing the unit sends begins with a minus sign.
QByteArray csvLine(const QStringList &fields);

// ISO 8601 with the offset from UTC: 2026-12-15T10:20:31+01:00.
QString timeText(const QDateTime &time);

// The login name: the password database on POSIX, else USER or USERNAME.
QString operatorName();
// The computer's host name.
QString computerName();

// Where the window and the command-line tool keep the record: AppDataLocation + "/records".
QString defaultFolder();
// records-2026-12-15.csv
QString fileName(const QDate &day);

// A row with the time (now), the operation, the operator and the computer filled in.
RecordRow newRow(const QString &operation);

// Fills before, after, verdict, notTaken and message (the summary) from an Apply's readings.
void setOutcome(RecordRow &row, const UnitReading &before, const std::optional<UnitReading> &after,
                const verification::Verification &verification);

struct AppendResult
{
    bool appended = false;
    QString path;  // the day's file
    text::Phrase error; // names the file and the reason; empty when appended
};

// Whether a row of that day can be appended now, checked before a unit is touched so that no
// write goes unrecorded: the folder is made when missing, the day's file is opened for
// appending as append() opens it (and left in place, empty when new), and the disk has room.
// The reason when not, naming the file or folder and the cause; nothing when it can.
std::optional<text::Phrase> checkWritable(const QString &folder, const QDate &day);

// Appends the row to the file of the row's day in folder (made when missing), with the header
// first when the file is new. The row is on disk (flushed and synced) when this returns, so a
// crash later loses no row. Safe to call from several threads and programs: rows never
// interleave (the file is locked for the append; a lock held by another program for more than
// a few seconds is a refusal).
// The day's file must be a regular file: a link, a FIFO, a device or a folder in its place is
// refused without waiting on it. A row left torn by a crash (cut short, even inside a quoted
// field) is closed first, so that it stays a row of its own and the new row reads whole.
AppendResult append(const QString &folder, const RecordRow &row);

} // namespace record
