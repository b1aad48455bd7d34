#pragma once

#include <QtGlobal>

#include <chrono>

// The unit's protocol is paced by fixed pauses, never by handshakes: these are its clock.
namespace timing {

using std::chrono::milliseconds;

// The unit only takes "+++" as an escape when the line stays quiet around it.
inline constexpr milliseconds escapeGap{100};
inline constexpr milliseconds escapeSettle{200};

// Read time-outs: a reply ends with the first whole window in which nothing arrives.
inline constexpr milliseconds readTimeout{100};
inline constexpr milliseconds txModeReadTimeout{200};

// The unit stores each setting before it takes the next command; nothing is read back.
inline constexpr milliseconds settingPause{200};
inline constexpr milliseconds rebootPause{200};
inline constexpr milliseconds txModeRebootPause{100};
// A Radio read lets the unit catch up before it is told to leave command mode.
inline constexpr milliseconds radioExitPause{200};
// Between two conversations on one port with no pause of their own: the unit answers "at+exit"
// with an OK that may come after the port was closed; given this long, it is there before the
// port is opened again, and opening the port drops it, instead of it prefixing the next reply.
inline constexpr milliseconds conversationGap{100};
// Time the unit needs to boot before it listens again.
inline constexpr milliseconds rebootWait{2000};
// Some units take longer to boot: a read-back that meets silence asks again, every
// rebootRetryGap, until rebootGrace has passed since the first try.
inline constexpr milliseconds rebootGrace{6000};
inline constexpr milliseconds rebootRetryGap{500};

// Bits on the line per byte: 8N1 is a start bit, eight data bits and a stop bit.
inline constexpr int bitsPerByte = 10;

// How long bytes take on the line at this speed.
constexpr milliseconds lineTime(qint64 bytes, qint32 baudRate)
{
    return milliseconds(baudRate > 0 ? (bytes * bitsPerByte * 1000 + baudRate - 1) / baudRate : 0);
}

// How long a write may take to leave the driver before the line counts as broken: a margin for
// the driver, plus twice the time the bytes need on the line (a long command at 1200 Bd takes
// a good part of a second).
inline constexpr milliseconds writeMargin{1000};
constexpr milliseconds writeTimeout(qint64 bytes, qint32 baudRate)
{
    return writeMargin + 2 * lineTime(bytes, baudRate);
}

// The longest reply the unit gives is its multicast list: a count line and a line of IDs
// ("0xFFFF," each), about 140 of them in 1 KiB, far more than a unit holds. A reply that grows
// past this, or that keeps arriving for longer than this many bytes need on the line plus two
// read windows (a unit that dribbles a byte at a time just inside the read time-out), comes
// from a unit that keeps sending: 1.3 s at 9600 Bd, 8.7 s at 1200 Bd.
inline constexpr qint64 maxReplyBytes = 1024;
constexpr milliseconds replyTimeLimit(qint32 baudRate, milliseconds readTimeout)
{
    return lineTime(maxReplyBytes, baudRate) + 2 * readTimeout;
}

} // namespace timing
