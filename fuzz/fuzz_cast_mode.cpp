// A misread cast mode would be written back to the unit, so only the exact words may count:
// the whole reply past any line noise, or the one line of it that is such a word.
#include "fuzzsupport.h"
#include "link/commands.h"

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzz::latin1(data, size);
    const CastMode mode = parseCastMode(reply);
    const QString word = fuzz::stripTrailingWhite(reply);
    const auto exact = [](const QString &text) -> std::optional<CastMode> {
        const QString w = fuzz::stripTrailingWhite(text);
        if (w == QLatin1String("ucast"))
            return CastMode::Unicast;
        if (w == QLatin1String("mcast"))
            return CastMode::Multicast;
        return std::nullopt;
    };
    FUZZ_CHECK(mode == fuzz::meant(reply, exact).value_or(CastMode::Blank));
    FUZZ_CHECK(parseCastMode(word + QLatin1String("\r\n")) == mode);
    // Writing back what was read sets the same mode again.
    if (mode != CastMode::Blank) {
        const QString sent = castMode(mode);
        FUZZ_CHECK(isSendable(sent));
        FUZZ_CHECK(parseCastMode(sent.mid(sent.indexOf(QLatin1Char('=')) + 1)) == mode);
    }
    return 0;
}
