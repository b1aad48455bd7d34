#pragma once

#include "site/registry.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>

// The handover report: what a commissioning day left on a site's units, gathered from the unit
// registry for one network and a span of time, for the customer to keep. It carries a
// fingerprint of the registry rows it was made from, so that a copy can be checked against the
// registry later.
namespace report {

// Which operations: one network, from the start of a day (local time) up to a moment.
struct Query
{
    QString networkId;
    QDate since;     // invalid: today
    QDateTime until; // invalid: now, when the report is made
};

// What an operation left a unit as.
enum class Outcome {
    Verified,      // written and every written setting read back as sent
    NotVerified,   // written in part, not taken, or not read back
    Failed,        // stopped before anything went out
    NothingNeeded, // verified, and it already held every setting
    ReadOnly,      // only read
};

struct SettingRow
{
    QString name;
    QString asFound; // at the first operation in the span; empty: the unit does not hold it
    QString asLeft;  // at the last one
};

// A read or write of a unit besides the one its section is headed by.
struct Visit
{
    QString time; // ISO 8601 with offset
    QString operation;
    QString verdict;
    Outcome outcome = Outcome::ReadOnly;
    QString station;
    QString operatorName;
    QString port;
};

// One unit: headed by the write that gave it its ID (the first write in the span that sent
// something; a unit only read is headed by its first read), its settings as found at the first
// operation in the span and as left at the last, and every other visit below.
struct UnitSection
{
    QString localId;
    QString label;
    QString note;
    QString unitStatus; // as the registry holds it now: reserved, holds, found, released
    QList<SettingRow> settings;
    bool asLeftReadBack = false; // of the last operation; false: asLeft is what was sent
    // The heading operation's.
    Outcome outcome = Outcome::ReadOnly;
    QString verdict;
    QString time; // ISO 8601 with offset
    QString station;
    QString operatorName;
    QString operation;
    QString port;
    QString profileName;
    QString notTaken;
    QString message;
    int operations = 0;       // in the span, this one's included
    QList<Visit> otherVisits; // in the order recorded
    bool duplicate = false;
    bool openReservation = false;
};

// Units counted once each, as the last write in the span that reached the unit left it (the
// write that heads the section, or a later one).
struct Totals
{
    int units = 0;
    int verified = 0;
    int notVerified = 0;
    int failed = 0;
    int nothingNeeded = 0;
    int readOnly = 0;
    // Writes that reached no unit of the registry and sent nothing (a port not opened, a unit
    // that did not answer, a write refused before its first byte, a reservation released
    // because nothing went out): not units, only counted.
    int attemptsWithoutUnit = 0;
};

// A unit of the network's site plan, as it stands.
struct PlanEntry
{
    QString label;
    QString position;
    QString localId;
    QString state;       // plan::stateWord: done, todo, failed, differs, replaced
    QString heldLocalId; // the ID the label's unit holds, where it holds one
    QString replacedBy;  // replaced: the new unit's label
};

struct Report
{
    QString networkId;
    QString networkName;
    QDateTime since;
    QDateTime until;
    QDateTime made;
    QStringList profiles;
    QStringList stations;
    QStringList operators;
    QList<UnitSection> units; // by local ID
    Totals totals;
    QList<registry::Duplicate> duplicates;
    QList<registry::Unit> openReservations;
    int operationCount = 0;
    QString fingerprint; // SHA-256, lower-case hex
    // The site plan, when the network has one: every planned unit with its state, the units
    // found that are not in it, and the replacements made.
    bool planned = false;
    QList<PlanEntry> plan;
    QList<registry::Unit> notInPlan;
    QList<plan::Replacement> replacements;
};

// The network a report is for: the one with that ID or name, or, given nothing, the only one.
// Refused with the networks listed when there is none such or more than one.
registry::Result<registry::Network> chooseNetwork(Registry &registry, const QString &idOrName);

// The query with its blanks filled: today, now (to the second).
Query settled(const Query &query);

registry::Result<Report> gather(Registry &registry, const Query &query);

// SHA-256 over a canonical serialisation of the rows: every field of every operation and its
// settings, length-prefixed, in the order recorded.
QString fingerprint(const QList<registry::Operation> &operations);
// The fingerprint the registry gives now for a report's query; equal while its rows are.
registry::Result<QString> fingerprintNow(Registry &registry, const Report &report);

// The command that prints the same fingerprint from the registry.
QString checkCommand(const Report &report);

QString outcomeWord(Outcome outcome); // "verified", "not verified", "failed"...: for JSON
QString outcomeText(Outcome outcome); // the same in the language in use, for people
// A setting's name as the registry holds it ("Channel"), in the language in use.
QString settingText(const QString &name);
// A count as the language in use writes it ("20.000" in German).
QString numberText(int value);
// A moment (ISO 8601 with offset) as the tool's text form lists it: as it is in English, in the
// language's short date and time elsewhere ("02.06.26 09:00 +02:00").
QString listedTime(const QString &iso);

QJsonDocument toDocument(const Report &report);
// The report as toJson wrote it; what the document does not hold stays empty.
Report fromDocument(const QJsonDocument &document);

// A page that needs nothing beside it; every text from the registry is escaped, and what would
// reorder or hide text is shown (visibletext). The page, the PDF and their times and counts are
// in the language in use (language::inUse(), language::locale()); what the registry holds
// (labels, stations, messages) is shown as stored.
QString toHtml(const Report &report);
// The page in its parts, for the PDF, which draws the units itself: frontHtml (pageHead, the
// facts, the totals, the findings and the heading of the units), unitHtml for each unit,
// closingHtml (the fingerprint) and pageEnd.
QString pageHead(const Report &report); // up to and with <body>: the title and the style
QString frontHtml(const Report &report);
QString unitHtml(const UnitSection &section);
// The site plan's section of the front (frontHtml holds it when the network has a plan).
QString planHtml(const Report &report);
QString closingHtml(const Report &report);
QString pageEnd();

// A unit's section in words, as the page and the PDF show it (not escaped): its title, and the
// lines under its settings (the heading write, its other visits, messages, warnings).
struct SectionLine
{
    QString text;
    bool warning = false;
};
QString sectionTitle(const UnitSection &section);
QList<SectionLine> sectionLines(const UnitSection &section);
// A written unit whose as-left values were sent, not read back: they carry notReadBackMark.
bool asLeftMarked(const UnitSection &section);
inline const QString notReadBackMark = QStringLiteral("*");
// The line at the foot of every printed page: site and fingerprint.
QString footer(const Report &report);

} // namespace report
