#pragma once

#include "plan/plancheck.h"
#include "plan/planfile.h"

#include <QByteArray>
#include <QString>

// The site plan's facts in the command-line tool's words, and as JSON for scripts.
namespace planoutput {

// "row 4: localId \"12345\" is not an ID (1 to 4 hex digits)"
QString refusalText(const plan::Refusal &refusal);
QByteArray refusalsJson(const QList<plan::Refusal> &refusals);
// "fault" words for JSON: "not-utf8", "no-label", ...
QString faultWord(plan::Fault fault);

// "rows 12, 13: local ID 0A0B twice"
QString findingText(const plan::Finding &finding);
QString findingWord(plan::FindingKind kind);
QJsonObject findingJson(const plan::Finding &finding);
QByteArray checkText(const QString &networkId, const QList<plan::Finding> &findings);
QByteArray checkJson(const QString &networkId, const QList<plan::Finding> &findings);

// "+ SN-4 (row 5): local ID 0A04", "- SN-2", "~ SN-1: destination 0A02 → 0A03"
QStringList changeLines(const plan::Changes &changes);

QByteArray statusText(const QString &networkId, const plan::Progress &progress);
QByteArray statusJson(const QString &networkId, const plan::Progress &progress);

// Why a label gets no plan, and what to do: for a refused apply or compare.
QString labelRefusalText(plan::LabelRefusal refusal, const QString &label,
                         const QString &networkId);

} // namespace planoutput
