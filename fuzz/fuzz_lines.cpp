// Splitting a reply into lines, and the two helpers every parser trims replies with.
#include "fuzzsupport.h"
#include "link/commands.h"

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::replyLines(data, size);
    // Nothing is lost or added: the lines put back together are the reply.
    FUZZ_CHECK(lines.join(QString()) == fuzz::latin1(data, size));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        FUZZ_CHECK(!line.isEmpty());
        // Each line ends at its own LF; only the last may lack one.
        const int lf = line.indexOf(QLatin1Char('\n'));
        FUZZ_CHECK(lf == -1 || lf == line.size() - 1);
        if (i < lines.size() - 1)
            FUZZ_CHECK(lf == line.size() - 1);

        const QString chopped = chopTrailingSpace(line);
        FUZZ_CHECK(line.startsWith(chopped));
        FUZZ_CHECK(chopped == fuzz::stripTrailingWhite(line));
        FUZZ_CHECK(chopTrailingSpace(chopped) == chopped);

        // One prefix at most comes off, and nothing else changes.
        const QString digits = withoutHexPrefix(line);
        if (chopped.startsWith(QLatin1String("0x")))
            FUZZ_CHECK(QLatin1String("0x") + digits == chopped);
        else
            FUZZ_CHECK(digits == chopped);
        FUZZ_CHECK(chopTrailingSpace(digits) == digits);
        if (isSendable(chopped))
            FUZZ_CHECK(isSendable(digits));

        // An ID typed with trailing blanks is sent without them.
        const QString add = multicastAdd(line);
        FUZZ_CHECK(add.endsWith(chopped) && chopTrailingSpace(add) == add);
        FUZZ_CHECK(isSendable(add) == isSendable(chopped));
    }
    return 0;
}
