// Channel and spreading factor replies ("7,868.100MHz"): the number before the first comma.
#include "fuzzsupport.h"
#include "link/commands.h"

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzz::latin1(data, size);
    const std::optional<int> value = parseLeadingInt(reply);
    // The number before the first comma, of the reply past any line noise or of its one line
    // that has such a number.
    const auto number = [](const QString &text) {
        const int comma = text.indexOf(QLatin1Char(','));
        return fuzz::readsAsInt(comma < 0 ? text : text.left(comma));
    };
    const std::optional<int> expected = fuzz::meant(reply, number);

    FUZZ_CHECK(value.has_value() == expected.has_value());
    if (!value)
        return 0;
    FUZZ_CHECK(*value == *expected);
    // The number survives being sent and read back.
    FUZZ_CHECK(isSendable(channel(*value)) && isSendable(spreadingFactor(*value)));
    FUZZ_CHECK(parseLeadingInt(QString::number(*value) + QLatin1String("\r\n")) == value);
    return 0;
}
