#pragma once

#include "cli/commandline.h"
#include "cli/portoutcome.h"
#include "report/report.h"
#include "ports/portentry.h"

#include "text/phrase.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What the tool prints on stdout: text tables for people, or one JSON document for scripts.
namespace output {

struct Report
{
    Invocation::Command command = Invocation::Command::Read;
    QString profileFile;                // compare, apply: the file name
    QList<PortOutcome> outcomes;        // in the order of the ports given
    ExitStatus status = ExitStatus::Ok; // the worst of them
    text::Phrase logError;                 // the --log file could not be written
};

QByteArray portsText(const QList<PortEntry> &ports);
QByteArray portsJson(const QList<PortEntry> &ports);

QByteArray reportText(const Report &report);
QByteArray reportJson(const Report &report);
// check: duplicate local IDs and open reservations.
QByteArray findingsText(const registry::Findings &findings);
QByteArray findingsJson(const registry::Findings &findings);

// The handover report for people: totals, one line per unit, findings, fingerprint.
QByteArray handoverText(const report::Report &report);
// The document of a run refused before any port was opened (exit status 2).
QByteArray usageJson(const QString &command, const QString &error);

// "transmissionMode", "channel", ...: the profile file's names, also used in the JSON output.
QString settingKey(comparison::Setting setting);

// A failure with the advice that goes with it, naming what to run.
text::Phrase say(const text::Phrase &failure, Advice advice);

// The command's name as typed.
QString commandName(Invocation::Command command);

} // namespace output
