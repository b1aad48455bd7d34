#pragma once

#include "sim/unitstate.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QPair>

#include <optional>

namespace sim {

// One piece of an overridden reply; delayMs counts from the previous burst, or from the
// command for the first one.
struct ReplyBurst
{
    QByteArray bytes;
    int delayMs = 0;
};

// Bytes the unit sends at a given time (microseconds on the caller's clock). After an output
// with hangUpAfter the line is dead, as if the adapter had been pulled.
struct TimedOutput
{
    QByteArray bytes;
    qint64 atUs = 0;
    bool hangUpAfter = false;
};

struct FeedResult
{
    QList<TimedOutput> outputs;
    // Every line the tool completed with CR, whatever the unit made of it: the unit may have
    // been in data mode, booting or silent. The line buffer restarts at each escape.
    QByteArrayList lines;
};

// The unit's behaviour without any I/O: bytes in with their arrival time, timed bytes out.
// Outputs are returned in the order of their times; the caller sends each when it is due.
class UnitModel
{
public:
    // Silence after "+++" that turns it into an escape.
    static constexpr qint64 guardSilenceUs = 50'000;
    static constexpr int defaultBootTimeMs = 1000;
    static constexpr int defaultReplyDelayMs = 1;

    FeedResult feed(const QByteArray &bytes, qint64 nowUs);
    // When a pending "+++" becomes an escape unless another byte arrives first.
    std::optional<qint64> guardDeadline() const;
    // Lets silence count: call at or after guardDeadline().
    QList<TimedOutput> onIdle(qint64 nowUs);

    UnitState state() const { return m_state; }
    void setState(const UnitState &state) { m_state = state; }
    bool isCommandMode() const { return m_commandMode; }
    bool isBooting(qint64 nowUs) const { return nowUs < m_deafUntilUs; }

    // Text the unit sends on entering command mode.
    void setEscapeReply(const QByteArray &reply) { m_escapeReply = reply; }
    // Answers "error" to the next mode query only.
    void setErrorOnFirstModeQuery(bool on) { m_errorOnNextModeQuery = on; }
    // Never answers and never enters command mode.
    void setSilent(bool on);
    // Replaces the reply to exactly this command line, every time, until cleared. The
    // command itself still takes effect.
    void setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts);
    void clearReplyOverrides() { m_overrides.clear(); }
    // A unit that never goes quiet: answers this command with chunk after chunk, one every
    // intervalMs, for durationMs (or until the port closes, which drops what is still due).
    // One byte a little inside the tool's read time-out is a unit that dribbles.
    void setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                         int durationMs = 60'000);
    // Set commands starting with this prefix answer OK but change nothing.
    void ignoreSetting(const QByteArray &commandPrefix);
    void clearIgnoredSettings() { m_ignoredPrefixes.clear(); }
    // A set command starting with the prefix runs setCommand as well, like firmware that
    // moves one setting when another is set.
    void alsoSetOn(const QByteArray &commandPrefix, const QByteArray &setCommand)
    {
        m_alsoSet.append({commandPrefix, setCommand});
    }
    // The next reboot ends with another unit on the line, holding this.
    void swapOnReboot(const UnitState &other) { m_swapOnReboot = other; }
    // Sends only the first bytes of the reply to this command, then hangs up the line.
    void dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop);
    void clearLineDrops() { m_lineDrops.clear(); }
    void setBootTimeMs(int ms) { m_bootTimeMs = ms; }
    // Sent on the unit's own once a reboot has ended, like firmware that greets on start.
    void setBootBanner(const QByteArray &banner) { m_bootBanner = banner; }
    void setReplyDelayMs(int ms) { m_replyDelayMs = ms; }

private:
    struct EscapeWatch
    {
        QByteArray tail;
        qint64 lastByteUs = 0;

        void push(char byte, qint64 atUs);
        void reset() { tail.clear(); }
        std::optional<qint64> deadline() const;
    };

    QList<TimedOutput> commandLine(const QByteArray &line, qint64 atUs);
    QByteArray execute(const QByteArray &line, qint64 atUs);
    QByteArray query(const QByteArray &key);
    bool isIgnored(const QByteArray &line) const;
    QList<TimedOutput> schedule(const QList<ReplyBurst> &bursts, qint64 fromUs);

    UnitState m_state;
    bool m_commandMode = false;
    qint64 m_deafUntilUs = 0;
    qint64 m_lastOutputUs = 0;
    // Two watches: the framing of what the tool sent sees every byte, the unit only the
    // bytes it heard (not those that came while it was booting).
    EscapeWatch m_streamWatch;
    EscapeWatch m_unitWatch;
    QByteArray m_framedLine;
    QByteArray m_commandLine;

    QByteArray m_escapeReply;
    bool m_errorOnNextModeQuery = false;
    bool m_silent = false;
    QHash<QByteArray, QList<ReplyBurst>> m_overrides;
    QByteArrayList m_ignoredPrefixes;
    QList<QPair<QByteArray, QByteArray>> m_alsoSet;
    std::optional<UnitState> m_swapOnReboot;
    QHash<QByteArray, int> m_lineDrops;
    int m_bootTimeMs = defaultBootTimeMs;
    QByteArray m_bootBanner;
    qint64 m_bannerDueUs = -1; // when the greeting after a reboot is due; -1: none
    int m_replyDelayMs = defaultReplyDelayMs;
};

} // namespace sim
