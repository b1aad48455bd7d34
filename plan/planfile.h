#pragma once

#include "link/commands.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A site plan: one row per unit of a network, as designed before anyone is on site. The file is
// CSV (UTF-8, byte-order mark optional, comma or semicolon), one header row, e.g.
//   label;position;localId;destinationId;castMode;multicastIds;outside
//   SN-1001;Hall A door;0A01;0A10;unicast;;
//   SN-1002;Hall A roof;0A02;;multicast;0A01 0A03;
//   GW-7;gateway;0A10;;;;yes
// Header names in any case. The shared settings (network ID, channel, SF, mode) come from the
// profile the plan is imported with, never from the file.
namespace plan {

inline const QString columnLabel = QStringLiteral("label");
inline const QString columnPosition = QStringLiteral("position");
inline const QString columnLocalId = QStringLiteral("localId");
inline const QString columnDestinationId = QStringLiteral("destinationId");
inline const QString columnCastMode = QStringLiteral("castMode");
inline const QString columnMulticastIds = QStringLiteral("multicastIds");
inline const QString columnOutside = QStringLiteral("outside");

inline constexpr int maxMulticastIds = 10; // the unit holds ten
// A plan of a few hundred units is a few kilobytes; anything far larger is not a plan.
inline constexpr qint64 maxFileSize = 4 * 1024 * 1024;

struct Row
{
    int row = 0; // as a spreadsheet numbers it: the header is row 1
    QString label;
    QString position;
    QString localId;       // four upper-case hex digits
    QString destinationId; // four upper-case hex digits; empty: none given
    // Empty only for an outside unit, which this site never writes.
    std::optional<commands::CastMode> castMode;
    QStringList multicastIds; // four upper-case hex digits each, in the file's order
    bool outside = false;     // addressed by the site's units, never written by this site

    bool operator==(const Row &other) const
    {
        return label == other.label && position == other.position && localId == other.localId &&
               destinationId == other.destinationId && castMode == other.castMode &&
               multicastIds == other.multicastIds && outside == other.outside;
    }
    bool operator!=(const Row &other) const { return !(*this == other); }
};

enum class Fault {
    NotUtf8,             // the file is not UTF-8 text (row: the first row that is not)
    TooLarge,            // over maxFileSize
    NoHeader,            // the file holds no row at all
    UnknownColumn,       // value: the header's name
    RepeatedColumn,      // value: the header's name
    MissingColumn,       // column: the one the header lacks
    UnclosedQuote,       // a quoted field runs to the end of the file
    TooManyFields,       // value: how many the row has
    NoLabel,             // the label is empty
    RepeatedLabel,       // value: the label; otherRow: where it first stands
    NoLocalId,           // the local ID is empty
    BadId,               // column: which one; value: the text, not 1 to 4 hex digits
    NoCastMode,          // a unit of the site without a cast mode
    BadCastMode,         // value: not "unicast" or "multicast"
    TooManyMulticastIds, // value: how many
    RepeatedMulticastId, // value: the ID
    BadOutside,          // value: not "yes", "no" or empty
};

// One refused row: where, and the facts the faces word.
struct Refusal
{
    int row = 0;
    Fault fault = Fault::NoHeader;
    QString column; // the column's name as the header spells it (or columnX when missing)
    QString value;
    int otherRow = 0;

    bool operator==(const Refusal &other) const
    {
        return row == other.row && fault == other.fault && column == other.column &&
               value == other.value && otherRow == other.otherRow;
    }
};

struct ParseResult
{
    QList<Row> rows;         // empty whenever refusals is not
    QList<Refusal> refusals; // every refused row, in the file's order
    bool ok() const { return refusals.isEmpty(); }
};

// Reads a plan file. Blank rows are skipped (they keep their number); every other row is
// checked and each refused row named, so that one import lists every fault.
ParseResult parse(const QByteArray &content);

// The plan in the import format: comma-separated, every column, UTF-8 without a mark. parse()
// gives the same rows back.
QByteArray toCsv(const QList<Row> &rows);

// "unicast", "multicast": as the file spells them.
QString castModeWord(commands::CastMode mode);

// How one plan differs from another, by label: rows added, removed and changed.
struct Changes
{
    QList<Row> added;
    QList<Row> removed;
    QList<QPair<Row, Row>> changed; // (before, after)
    bool isEmpty() const { return added.isEmpty() && removed.isEmpty() && changed.isEmpty(); }
};
Changes changes(const QList<Row> &before, const QList<Row> &after);

// A failed unit replaced by another that took its row and local ID.
struct Replacement
{
    QString oldLabel;
    QString newLabel;
    QString localId;
    QString time; // ISO 8601 with the offset from UTC
    QString station;
    QString operatorName;
};

// Four upper-case hex digits of an ID as hexid reads it; nothing when the text is not an ID.
std::optional<QString> fourDigits(const QString &text);

} // namespace plan
