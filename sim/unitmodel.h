#pragma once

#include "sim/unitstate.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>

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

    UnitState state() const { return state_; }
    void setState(const UnitState &state) { state_ = state; }
    bool isCommandMode() const { return commandMode_; }
    bool isBooting(qint64 nowUs) const { return nowUs < deafUntilUs_; }

    // Text the unit sends on entering command mode.
    void setEscapeReply(const QByteArray &reply) { escapeReply_ = reply; }
    // Answers "error" to the next mode query only.
    void setErrorOnFirstModeQuery(bool on) { errorOnNextModeQuery_ = on; }
    // Never answers and never enters command mode.
    void setSilent(bool on);
    // Replaces the reply to exactly this command line, every time, until cleared. The
    // command itself still takes effect.
    void setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts);
    void clearReplyOverrides() { overrides_.clear(); }
    // A unit that never goes quiet: answers this command with chunk after chunk, one every
    // intervalMs, for durationMs (or until the port closes, which drops what is still due).
    // One byte a little inside the tool's read time-out is a unit that dribbles.
    void setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                         int durationMs = 60'000);
    // Set commands starting with this prefix answer OK but change nothing.
    void ignoreSetting(const QByteArray &commandPrefix);
    void clearIgnoredSettings() { ignoredPrefixes_.clear(); }
    // Sends only the first bytes of the reply to this command, then hangs up the line.
    void dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop);
    void clearLineDrops() { lineDrops_.clear(); }
    void setBootTimeMs(int ms) { bootTimeMs_ = ms; }
    // Sent on the unit's own once a reboot has ended, like firmware that greets on start.
    void setBootBanner(const QByteArray &banner) { bootBanner_ = banner; }
    void setReplyDelayMs(int ms) { replyDelayMs_ = ms; }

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

    UnitState state_;
    bool commandMode_ = false;
    qint64 deafUntilUs_ = 0;
    qint64 lastOutputUs_ = 0;
    // Two watches: the framing of what the tool sent sees every byte, the unit only the
    // bytes it heard (not those that came while it was booting).
    EscapeWatch streamWatch_;
    EscapeWatch unitWatch_;
    QByteArray framedLine_;
    QByteArray commandLine_;

    QByteArray escapeReply_;
    bool errorOnNextModeQuery_ = false;
    bool silent_ = false;
    QHash<QByteArray, QList<ReplyBurst>> overrides_;
    QByteArrayList ignoredPrefixes_;
    QHash<QByteArray, int> lineDrops_;
    int bootTimeMs_ = defaultBootTimeMs;
    QByteArray bootBanner_;
    qint64 bannerDueUs_ = -1; // when the greeting after a reboot is due; -1: none
    int replyDelayMs_ = defaultReplyDelayMs;
};

} // namespace sim
