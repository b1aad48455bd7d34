// A misread cast mode would be written back to the unit, so only the exact words may count.
#include "link/commands.h"
#include "fuzzsupport.h"

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzz::latin1(data, size);
    const CastMode mode = parseCastMode(reply);
    const QString word = fuzz::stripTrailingWhite(reply);

    FUZZ_CHECK((mode == CastMode::Unicast) == (word == QLatin1String("ucast")));
    FUZZ_CHECK((mode == CastMode::Multicast) == (word == QLatin1String("mcast")));
    FUZZ_CHECK(parseCastMode(word + QLatin1String("\r\n")) == mode);
    // Writing back what was read sets the same mode again.
    if (mode != CastMode::Blank)
        FUZZ_CHECK(castMode(mode) == QLatin1String("at+ptransmode=") + word);
    return 0;
}
