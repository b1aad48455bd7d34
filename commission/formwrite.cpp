#include "commission/formwrite.h"

#include "commission/verification.h"

namespace formwrite {

// What the unit should hold after the write: the last read, with what was sent laid over it.
static UnitReading overlaid(const UnitReading &before, const UnitReading &sent)
{
    UnitReading target = before;
    if (sent.mode != commands::TxMode::Unknown) {
        target.mode = sent.mode;
        target.modeText = sent.modeText;
    }
    const auto take = [](auto &to, const auto &from) {
        if (from)
            to = from;
    };
    take(target.channel, sent.channel);
    take(target.spreadingFactor, sent.spreadingFactor);
    take(target.networkId, sent.networkId);
    take(target.localId, sent.localId);
    take(target.destinationId, sent.destinationId);
    take(target.castMode, sent.castMode);
    take(target.multicast, sent.multicast);
    return target;
}

RecordRow recordRow(const UnitReading &before, const UnitReading &sent, const ReadResult &back,
                    const QString &portName, const QString &adapterSerial, const QString &failure)
{
    RecordRow row = record::newRow(record::operationForm);
    row.port = portName;
    row.adapterSerial = adapterSerial;
    const std::optional<UnitReading> readBack =
        back.complete ? std::optional<UnitReading>(back.reading) : std::nullopt;
    verification::Verification checked =
        verification::verify(before, overlaid(before, sent), readBack);
    if (!readBack) {
        // Something went out, though what it was may not be known: never "verified".
        checked.verdict = verification::Verdict::Unverified;
        checked.failure = failure.isEmpty() ? back.failure : failure;
    }
    record::setOutcome(row, before, readBack, checked);
    return row;
}

} // namespace formwrite
