#pragma once

#include "plan/plancheck.h"
#include "plan/planfile.h"

#include "text/phrase.h"

#include <QList>

// The site plan's rows, refused rows, findings and changes for people, worded once for both
// faces: none of them names a button or a command.
namespace planwords {

// "row 4: localId \"12345\" is not an ID (1 to 4 hex digits)"
text::Phrase refusalText(const plan::Refusal &refusal);
// "rows 12, 13: local ID 0A0B given to 2 units"
text::Phrase findingText(const plan::Finding &finding);
// "+ SN-4 (row 5): local ID 0A04", "- SN-2: …", "~ SN-1 (row 2): … → …"
QList<text::Phrase> changeLines(const plan::Changes &changes);
// "done", "to do", "failed", "differs", "replaced"
text::Phrase stateText(plan::State state);

} // namespace planwords
