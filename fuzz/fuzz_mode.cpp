// The mode reply decides everything the tool says next, so only an exact word may name a mode.
#include "link/commands.h"
#include "fuzzsupport.h"

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzz::latin1(data, size);
    const TxMode mode = parseMode(reply);
    const QString word = fuzz::stripTrailingWhite(reply);

    FUZZ_CHECK((mode == TxMode::Rudi) == (word == QLatin1String("rudi")));
    FUZZ_CHECK((mode == TxMode::Radio) == (word == QLatin1String("radio")));
    // The line end the unit adds, or leaves off, must not change the answer.
    FUZZ_CHECK(parseMode(word) == mode);
    FUZZ_CHECK(parseMode(word + QLatin1String("\r\n")) == mode);
    return 0;
}
