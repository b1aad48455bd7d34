// The mode reply decides everything the tool says next, so only an exact word may name a mode:
// the whole reply past any line noise, or the one line of it that is such a word.
#include "fuzzsupport.h"
#include "link/commands.h"

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzz::latin1(data, size);
    const TxMode mode = parseMode(reply);
    const QString word = fuzz::stripTrailingWhite(reply);
    const auto exact = [](const QString &text) -> std::optional<TxMode> {
        const QString w = fuzz::stripTrailingWhite(text);
        if (w == QLatin1String("rudi"))
            return TxMode::Rudi;
        if (w == QLatin1String("radio"))
            return TxMode::Radio;
        return std::nullopt;
    };
    FUZZ_CHECK(mode == fuzz::meant(reply, exact).value_or(TxMode::Unknown));
    // The line end the unit adds, or leaves off, must not change the answer.
    FUZZ_CHECK(parseMode(word) == mode);
    FUZZ_CHECK(parseMode(word + QLatin1String("\r\n")) == mode);
    return 0;
}
