// Channel and spreading factor replies ("7,868.100MHz"): the number before the first comma.
#include "link/commands.h"
#include "fuzzsupport.h"

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzz::latin1(data, size);
    const std::optional<int> value = parseLeadingInt(reply);
    const int comma = reply.indexOf(QLatin1Char(','));
    const std::optional<int> expected = fuzz::readsAsInt(comma < 0 ? reply : reply.left(comma));

    FUZZ_CHECK(value.has_value() == expected.has_value());
    if (!value)
        return 0;
    FUZZ_CHECK(*value == *expected);
    // The number survives being sent and read back.
    FUZZ_CHECK(isSendable(channel(*value)) && isSendable(spreadingFactor(*value)));
    FUZZ_CHECK(parseLeadingInt(QString::number(*value) + QLatin1String("\r\n")) == value);
    return 0;
}
