#include "sim/simunit.h"

#include "link/serialenvironment.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#if defined(__APPLE__)
#include <util.h>
#elif defined(__FreeBSD__)
#include <libutil.h>
#else
#include <pty.h>
#endif

namespace sim {

namespace {

// While nobody holds the slave side, poll on the master reports POLLHUP at once, so the
// unit looks for an opener at this pace instead of polling the master.
constexpr int hangUpPollMs = 2;
// Upper bound for one poll, so a stop request is never the only way out.
constexpr int maxPollMs = 1000;
// Closing the master discards what the tool has not read yet; after a dropped line the tool
// gets this long to read the bytes sent before the cut.
constexpr qint64 drainGraceUs = 500'000;
constexpr qint64 arrivalGraceUs = 100'000;

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

bool setFdFlags(int fd)
{
    const int statusFlags = ::fcntl(fd, F_GETFL);
    const int fdFlags = ::fcntl(fd, F_GETFD);
    return statusFlags >= 0 && fdFlags >= 0 &&
           ::fcntl(fd, F_SETFL, statusFlags | O_NONBLOCK) == 0 &&
           ::fcntl(fd, F_SETFD, fdFlags | FD_CLOEXEC) == 0;
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

SimUnit::SimUnit() : environment_(std::make_unique<SerialEnvironment>())
{
    if (!setUp()) {
        closeFd(master_);
        closeFd(wakeRead_);
        closeFd(wakeWrite_);
        return;
    }
    thread_ = std::thread(&SimUnit::run, this);
}

SimUnit::~SimUnit()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake();
    if (thread_.joinable())
        thread_.join();
    closeFd(master_);
    closeFd(wakeRead_);
    closeFd(wakeWrite_);
}

Clock &SimUnit::clock()
{
    return environment_->clock();
}

std::unique_ptr<Line> SimUnit::makeLine()
{
    return environment_->makeLine();
}

bool SimUnit::setUp()
{
    int slave = -1;
    if (::openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0) {
        errorString_ = systemError("openpty");
        return false;
    }
    // Until the tool configures the port the pty would echo and translate line ends.
    termios raw{};
    bool ok = ::tcgetattr(slave, &raw) == 0;
    if (ok) {
        ::cfmakeraw(&raw);
        ok = ::tcsetattr(slave, TCSANOW, &raw) == 0;
    }
    char name[256] = {};
    if (ok)
        ok = ::ttyname_r(slave, name, sizeof name) == 0;
    if (!ok)
        errorString_ = systemError("pty set-up");
    // The unit must not hold the slave side itself, or it could never see the tool close it.
    ::close(slave);
    if (!ok)
        return false;
    portName_ = QString::fromLocal8Bit(name);

    int pipeFds[2] = {-1, -1};
    if (::pipe(pipeFds) != 0) {
        errorString_ = systemError("pipe");
        return false;
    }
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    if (!setFdFlags(master_) || !setFdFlags(wakeRead_) || !setFdFlags(wakeWrite_)) {
        errorString_ = systemError("fcntl");
        return false;
    }
    return true;
}

bool SimUnit::isValid() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return errorString_.isEmpty();
}

QString SimUnit::errorString() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return errorString_;
}

QString SimUnit::portName() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return portName_;
}

UnitState SimUnit::state() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.state();
}

void SimUnit::setState(const UnitState &state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setState(state);
}

bool SimUnit::isCommandMode() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return model_.isCommandMode();
}

void SimUnit::setEscapeReply(const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setEscapeReply(reply);
}

void SimUnit::setErrorOnFirstModeQuery(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setErrorOnFirstModeQuery(on);
}

void SimUnit::setSilent(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setSilent(on);
}

void SimUnit::setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setReplyOverride(command, bursts);
}

void SimUnit::setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                              int durationMs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setEndlessReply(command, chunk, intervalMs, durationMs);
}

void SimUnit::clearReplyOverrides()
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.clearReplyOverrides();
}

void SimUnit::ignoreSetting(const QByteArray &commandPrefix)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.ignoreSetting(commandPrefix);
}

void SimUnit::clearIgnoredSettings()
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.clearIgnoredSettings();
}

void SimUnit::dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.dropLineDuringReply(command, bytesBeforeDrop);
}

void SimUnit::clearLineDrops()
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.clearLineDrops();
}

void SimUnit::setBootTimeMs(int ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setBootTimeMs(ms);
}

void SimUnit::setBootBanner(const QByteArray &banner)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setBootBanner(banner);
}

void SimUnit::setReplyDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setReplyDelayMs(ms);
}

QList<SimUnit::ReceivedChunk> SimUnit::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

QByteArray SimUnit::receivedBytes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QByteArray bytes;
    for (const ReceivedChunk &chunk : received_)
        bytes += chunk.bytes;
    return bytes;
}

QList<SimUnit::ReceivedCommand> SimUnit::commands() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

QStringList SimUnit::commandTexts() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QStringList texts;
    for (const ReceivedCommand &command : commands_)
        texts.append(QString::fromLatin1(command.text));
    return texts;
}

QList<SimUnit::PortEvent> SimUnit::portEvents() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return portEvents_;
}

void SimUnit::clearRecords()
{
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
    commands_.clear();
    portEvents_.clear();
}

qint64 SimUnit::nowUs() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

bool SimUnit::isPortOpen() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return portOpen_;
}

bool SimUnit::waitForPortOpen(int timeoutMs) const
{
    return waitForPort(true, timeoutMs);
}

bool SimUnit::waitForPortClosed(int timeoutMs) const
{
    return waitForPort(false, timeoutMs);
}

int SimUnit::openCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return openCount_;
}

bool SimUnit::isLineDropped() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lineDropped_;
}

bool SimUnit::waitForPort(bool open, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return portChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [this, open] { return portOpen_ == open; });
}

void SimUnit::wake() const
{
    if (wakeWrite_ < 0)
        return;
    const char byte = 0;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite_, &byte, 1);
}

void SimUnit::run()
{
    bool writeBlocked = false;
    for (;;) {
        bool listen = false;
        int timeoutMs = -1;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                return;
            listen = portOpen_;
            timeoutMs = pollTimeoutLocked(nowUs(), writeBlocked);
        }
        pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {master_, POLLIN, 0}};
        ::poll(fds, listen ? 2 : 1, timeoutMs);
        if (fds[0].revents & POLLIN) {
            char sink[64];
            while (::read(wakeRead_, sink, sizeof sink) > 0) {
            }
        }
        readMaster();
        Service service;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            service = serviceLocked(nowUs());
        }
        writeBlocked = service.writeBlocked;
        if (service.hangUp) {
            hangUp(service.bytesInFlight);
            return;
        }
    }
}

int SimUnit::pollTimeoutLocked(qint64 nowUs, bool writeBlocked) const
{
    std::optional<qint64> wakeAtUs = model_.guardDeadline();
    if (!pending_.empty() && !writeBlocked) {
        const qint64 due = pending_.front().atUs;
        wakeAtUs = wakeAtUs ? std::min(*wakeAtUs, due) : due;
    }
    int timeoutMs = -1;
    if (wakeAtUs)
        timeoutMs = int(std::clamp<qint64>((*wakeAtUs - nowUs + 999) / 1000, 0, maxPollMs));
    if (!portOpen_ || writeBlocked)
        timeoutMs = timeoutMs < 0 ? hangUpPollMs : std::min(timeoutMs, hangUpPollMs);
    return timeoutMs;
}

void SimUnit::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        const int readError = n < 0 ? errno : 0;
        std::lock_guard<std::mutex> lock(mutex_);
        const qint64 now = nowUs();
        if (n > 0) {
            // Bytes from a port that opened and wrote between two looks still mean an open.
            if (!portOpen_)
                markPortLocked(true, now);
            const QByteArray bytes(buffer, int(n));
            received_.append({bytes, now});
            const FeedResult result = model_.feed(bytes, now);
            for (const QByteArray &line : result.lines)
                commands_.append({line, now});
            pending_.insert(pending_.end(), result.outputs.begin(), result.outputs.end());
            continue;
        }
        if (readError == EAGAIN || readError == EWOULDBLOCK) {
            if (!portOpen_)
                markPortLocked(true, now);
        } else if (portOpen_) {
            // EIO: the last holder of the slave side let go. What the unit still had to say
            // goes into a closed port and is lost, as on a real adapter; it must not reach the
            // next conversation.
            discardUnread();
            pending_.clear();
            markPortLocked(false, now);
        }
        return;
    }
}

SimUnit::Service SimUnit::serviceLocked(qint64 nowUs)
{
    const QList<TimedOutput> idle = model_.onIdle(nowUs);
    pending_.insert(pending_.end(), idle.begin(), idle.end());
    while (!pending_.empty() && pending_.front().atUs <= nowUs) {
        TimedOutput &output = pending_.front();
        // With the port closed the unit talks into nothing.
        const bool sending = portOpen_ && !output.bytes.isEmpty();
        if (sending) {
            const ssize_t n =
                ::write(master_, output.bytes.constData(), size_t(output.bytes.size()));
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                return {true, false, false};
            if (n >= 0 && n < output.bytes.size()) {
                output.bytes.remove(0, int(n));
                return {true, false, false};
            }
        }
        const bool hangUpNow = output.hangUpAfter;
        pending_.pop_front();
        if (hangUpNow)
            return {false, true, sending};
    }
    return {};
}

void SimUnit::discardUnread() const
{
    // A real port's input dies with its last close; a pty keeps it for the next opener, and
    // only a descriptor of the slave side can flush it. The unit holds one for an instant.
    const int probe =
        ::open(portName_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        return;
    ::tcflush(probe, TCIFLUSH);
    ::close(probe);
}

void SimUnit::markPortLocked(bool open, qint64 atUs)
{
    portOpen_ = open;
    portEvents_.append({open, atUs});
    if (open)
        ++openCount_;
    portChanged_.notify_all();
}

void SimUnit::hangUp(bool bytesInFlight)
{
    // Closing the master throws away what the tool has not read yet. Wait until the last
    // bytes have reached the slave side and the tool has taken them, or give up. Until the
    // kernel has moved them over they do not show as unread, hence the arrival wait. Opening
    // the slave can fail (another user's exclusive port); then the tool gets the whole grace.
    const QByteArray path = portName_.toLocal8Bit();
    const int probe = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const qint64 startUs = nowUs();
    bool arrived = false;
    while (bytesInFlight && nowUs() < startUs + drainGraceUs) {
        int unread = 0;
        if (probe >= 0 && ::ioctl(probe, FIONREAD, &unread) == 0) {
            if (unread > 0)
                arrived = true;
            else if (arrived || nowUs() >= startUs + arrivalGraceUs)
                break;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                break;
        }
        pollfd wakeFd = {wakeRead_, POLLIN, 0};
        ::poll(&wakeFd, 1, hangUpPollMs);
    }
    if (probe >= 0)
        ::close(probe);

    std::lock_guard<std::mutex> lock(mutex_);
    closeFd(master_);
    lineDropped_ = true;
    pending_.clear();
    if (portOpen_)
        markPortLocked(false, nowUs());
    else
        portChanged_.notify_all();
}

} // namespace sim
