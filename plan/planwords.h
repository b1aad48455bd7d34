#pragma once

#include "plan/plancheck.h"
#include "plan/planfile.h"

#include <QString>
#include <QStringList>

// The site plan's rows, refused rows, findings and changes for people, worded once for both
// faces: none of them names a button or a command.
namespace planwords {

// "row 4: localId \"12345\" is not an ID (1 to 4 hex digits)"
QString refusalText(const plan::Refusal &refusal);
// "rows 12, 13: local ID 0A0B given to 2 units"
QString findingText(const plan::Finding &finding);
// "+ SN-4 (row 5): local ID 0A04", "- SN-2: …", "~ SN-1 (row 2): … → …"
QStringList changeLines(const plan::Changes &changes);
// "done", "to do", "failed", "differs", "replaced"
QString stateText(plan::State state);

} // namespace planwords
