// ID replies go into the form and from there into the next write, so whatever parseId lets
// through must be safe to send and must read back as itself.
#include "write/readingchanges.h"
#include "fuzzsupport.h"
#include "link/commands.h"

using namespace commands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzz::latin1(data, size);
    const std::optional<QString> id = parseId(reply);

    // The unit's IDs are one to four hex digits, with or without the prefix; anything else is
    // a garbled reply and refused. Line noise before the reply, or a stray line beside it, is
    // read past.
    const auto hexId = [](const QString &text) -> std::optional<QString> {
        QString digits = fuzz::stripTrailingWhite(text);
        if (digits.startsWith(hexPrefix))
            digits = digits.mid(hexPrefix.size());
        bool hex = !digits.isEmpty() && digits.size() <= 4;
        for (const QChar c : digits)
            hex = hex && QStringLiteral("0123456789abcdefABCDEF").contains(c);
        return hex ? std::optional<QString>(digits) : std::nullopt;
    };
    const std::optional<QString> expected = fuzz::meant(reply, hexId);
    FUZZ_CHECK(bool(expected) == bool(id));
    if (!id)
        return 0;
    FUZZ_CHECK(*id == *expected);

    for (const QChar c : *id) {
        FUZZ_CHECK(c.category() != QChar::Other_Control);
        FUZZ_CHECK(fuzz::isPrintableAscii(c));
    }
    FUZZ_CHECK(fuzz::stripTrailingWhite(*id) == *id);
    // A control character here would end the command early and start another on the unit.
    FUZZ_CHECK(isSendable(networkId(*id)));
    FUZZ_CHECK(isSendable(localId(*id)));
    FUZZ_CHECK(isSendable(destinationId(*id)));

    // Written back with its prefix and read again, the ID is unchanged.
    const std::optional<QString> again = parseId(hexPrefix + *id + QLatin1String("\r\n"));
    FUZZ_CHECK(again && *again == *id);

    UnitReading sent;
    sent.mode = TxMode::Rudi;
    sent.networkId = sent.localId = sent.destinationId = *id;
    UnitReading held = sent;
    held.networkId = held.localId = held.destinationId = *again;
    FUZZ_CHECK(readingchanges::changes(sent, held).isEmpty());
    return 0;
}
