// The multicast reply: a count line, then the unit's list on one line. What parseMulticast
// returns fills the form and is the base the next write is reconciled against.
#include "write/readingchanges.h"
#include "fuzzsupport.h"
#include "link/commands.h"

#include <algorithm>

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::replyLines(data, size);
    const std::optional<MulticastReply> reply = parseMulticast(lines);

    // The count line: the first line past any line noise, or a later one when stray lines came
    // first. No line that reads as a count: no list.
    QList<int> counts;
    for (const QString &line : lines) {
        if (const auto count = fuzz::readsAsInt(fuzz::dropLeadingNoise(line)))
            counts.append(std::max(*count, 0));
    }
    if (counts.isEmpty()) {
        FUZZ_CHECK(!reply);
        return 0;
    }
    if (!reply)
        return 0;

    FUZZ_CHECK(reply->shown.size() <= reply->all.size());
    FUZZ_CHECK(counts.contains(int(reply->shown.size())));
    // Entries later go into add and delete commands one by one.
    for (const QString &entry : reply->all) {
        FUZZ_CHECK(isSendable(entry));
        FUZZ_CHECK(!entry.contains(QLatin1Char(',')));
        // A blank entry would become a bare "at+pmcast=del," at the next write.
        FUZZ_CHECK(!entry.isEmpty() && entry.trimmed() == entry);
    }
    for (int i = 0; i < reply->shown.size(); ++i) {
        const QString &shown = reply->shown[i];
        const QString entry = fuzz::stripTrailingWhite(reply->all[i]);
        FUZZ_CHECK(isSendable(shown));
        // The form shows the entry at the same place with exactly one "0x" taken off.
        if (entry.startsWith(QLatin1String("0x")))
            FUZZ_CHECK(QLatin1String("0x") + shown == entry);
        else
            FUZZ_CHECK(shown == entry);
    }

    // The unit's order is not part of the comparison after a write.
    UnitReading held;
    held.mode = TxMode::Rudi;
    held.multicast = reply;
    UnitReading reordered = held;
    std::reverse(reordered.multicast->all.begin(), reordered.multicast->all.end());
    FUZZ_CHECK(readingchanges::changes(held, held).isEmpty());
    FUZZ_CHECK(readingchanges::changes(held, reordered).isEmpty());
    return 0;
}
