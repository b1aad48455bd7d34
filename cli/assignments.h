#pragma once

#include "profiles/profile.h"
#include "text/phrase.h"

#include <QString>
#include <QStringList>

#include <optional>

// A profile holding only the settings named on the command line, e.g. channel=5 local=0A05.
struct AssignmentsResult
{
    std::optional<Profile> profile;
    text::Phrase error; // names the pair and says what it takes; empty on success
};

namespace assignments {

// Keys: the settings' command-line keys (settingtable): mode (rudi, radio), channel, sf, netid,
// local, dest, cast (unicast, multicast) and mcast (IDs separated by commas; empty for none).
// Each key at most once.
AssignmentsResult parse(const QStringList &pairs);

} // namespace assignments
