#pragma once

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
// Time the unit needs to boot before it listens again.
inline constexpr milliseconds rebootWait{2000};

// How long a write may take to leave the driver before the line counts as broken.
inline constexpr milliseconds writeTimeout{1000};

} // namespace timing
