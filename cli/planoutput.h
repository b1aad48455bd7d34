#pragma once

#include "plan/plancheck.h"
#include "plan/planfile.h"
#include "plan/planwords.h"

#include <QByteArray>
#include <QString>

// The site plan's facts in the command-line tool's words, and as JSON for scripts.
namespace planoutput {

using planwords::changeLines;
using planwords::findingText;
using planwords::refusalText;

QByteArray refusalsJson(const QList<plan::Refusal> &refusals);
// "fault" words for JSON: "not-utf8", "no-label", ...
QString faultWord(plan::Fault fault);

QString findingWord(plan::FindingKind kind);
QJsonObject findingJson(const plan::Finding &finding);
QByteArray checkText(const QString &networkId, const QList<plan::Finding> &findings);
QByteArray checkJson(const QString &networkId, const QList<plan::Finding> &findings);

QByteArray statusText(const QString &networkId, const plan::Progress &progress);
QByteArray statusJson(const QString &networkId, const plan::Progress &progress);

// Why a label gets no plan, and what to do: for a refused apply or compare.
text::Phrase labelRefusalText(plan::LabelRefusal refusal, const QString &label,
                              const QString &networkId);

} // namespace planoutput
