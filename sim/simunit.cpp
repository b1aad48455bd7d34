#include "sim/simunit.h"

#include "link/serialenvironment.h"
#include "platform/pseudoterminal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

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

SimUnit::SimUnit() : m_environment(std::make_unique<SerialEnvironment>())
{
    if (!setUp()) {
        closeFd(m_master);
        closeFd(m_wakeRead);
        closeFd(m_wakeWrite);
        return;
    }
    m_thread = std::thread(&SimUnit::run, this);
}

SimUnit::~SimUnit()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    wake();
    if (m_thread.joinable())
        m_thread.join();
    closeFd(m_master);
    closeFd(m_wakeRead);
    closeFd(m_wakeWrite);
}

Clock &SimUnit::clock()
{
    return m_environment->clock();
}

std::unique_ptr<Line> SimUnit::makeLine()
{
    return m_environment->makeLine();
}

bool SimUnit::setUp()
{
    int slave = -1;
    if (::openpty(&m_master, &slave, nullptr, nullptr, nullptr) != 0) {
        m_errorString = systemError("openpty");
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
        m_errorString = systemError("pty set-up");
    // The unit must not hold the slave side itself, or it could never see the tool close it.
    ::close(slave);
    if (!ok)
        return false;
    m_portName = QString::fromLocal8Bit(name);

    int pipeFds[2] = {-1, -1};
    if (::pipe(pipeFds) != 0) {
        m_errorString = systemError("pipe");
        return false;
    }
    m_wakeRead = pipeFds[0];
    m_wakeWrite = pipeFds[1];
    if (!setFdFlags(m_master) || !setFdFlags(m_wakeRead) || !setFdFlags(m_wakeWrite)) {
        m_errorString = systemError("fcntl");
        return false;
    }
    return true;
}

bool SimUnit::isValid() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errorString.isEmpty();
}

QString SimUnit::errorString() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errorString;
}

QString SimUnit::portName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_portName;
}

UnitState SimUnit::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.state();
}

void SimUnit::setState(const UnitState &state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setState(state);
}

bool SimUnit::isCommandMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.isCommandMode();
}

void SimUnit::setEscapeReply(const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setEscapeReply(reply);
}

void SimUnit::setErrorOnFirstModeQuery(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setErrorOnFirstModeQuery(on);
}

void SimUnit::setSilent(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setSilent(on);
}

void SimUnit::setReplyOverride(const QByteArray &command, const QList<ReplyBurst> &bursts)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setReplyOverride(command, bursts);
}

void SimUnit::setEndlessReply(const QByteArray &command, const QByteArray &chunk, int intervalMs,
                              int durationMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setEndlessReply(command, chunk, intervalMs, durationMs);
}

void SimUnit::clearReplyOverrides()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.clearReplyOverrides();
}

void SimUnit::ignoreSetting(const QByteArray &commandPrefix)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.ignoreSetting(commandPrefix);
}

void SimUnit::clearIgnoredSettings()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.clearIgnoredSettings();
}

void SimUnit::alsoSetOn(const QByteArray &commandPrefix, const QByteArray &setCommand)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.alsoSetOn(commandPrefix, setCommand);
}

void SimUnit::swapOnReboot(const UnitState &other)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.swapOnReboot(other);
}

void SimUnit::dropLineDuringReply(const QByteArray &command, int bytesBeforeDrop)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.dropLineDuringReply(command, bytesBeforeDrop);
}

void SimUnit::clearLineDrops()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.clearLineDrops();
}

void SimUnit::setBootTimeMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setBootTimeMs(ms);
}

void SimUnit::setBootBanner(const QByteArray &banner)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setBootBanner(banner);
}

void SimUnit::setReplyDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_model.setReplyDelayMs(ms);
}

QList<SimUnit::ReceivedChunk> SimUnit::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QByteArray SimUnit::receivedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QByteArray bytes;
    for (const ReceivedChunk &chunk : m_received)
        bytes += chunk.bytes;
    return bytes;
}

QList<SimUnit::ReceivedCommand> SimUnit::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

QStringList SimUnit::commandTexts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QStringList texts;
    for (const ReceivedCommand &command : m_commands)
        texts.append(QString::fromLatin1(command.text));
    return texts;
}

QList<SimUnit::PortEvent> SimUnit::portEvents() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_portEvents;
}

void SimUnit::clearRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
    m_commands.clear();
    m_portEvents.clear();
}

qint64 SimUnit::nowUs() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 m_start)
        .count();
}

bool SimUnit::isPortOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_portOpen;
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
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openCount;
}

bool SimUnit::isLineDropped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lineDropped;
}

bool SimUnit::waitForPort(bool open, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_portChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [this, open] { return m_portOpen == open; });
}

void SimUnit::wake() const
{
    if (m_wakeWrite < 0)
        return;
    const char byte = 0;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite, &byte, 1);
}

void SimUnit::run()
{
    bool writeBlocked = false;
    for (;;) {
        bool listen = false;
        int timeoutMs = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            listen = m_portOpen;
            timeoutMs = pollTimeoutLocked(nowUs(), writeBlocked);
        }
        pollfd fds[2] = {{m_wakeRead, POLLIN, 0}, {m_master, POLLIN, 0}};
        ::poll(fds, listen ? 2 : 1, timeoutMs);
        if (fds[0].revents & POLLIN) {
            char sink[64];
            while (::read(m_wakeRead, sink, sizeof sink) > 0) {
            }
        }
        readMaster();
        Service service;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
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
    std::optional<qint64> wakeAtUs = m_model.guardDeadline();
    if (!m_pending.empty() && !writeBlocked) {
        const qint64 due = m_pending.front().atUs;
        wakeAtUs = wakeAtUs ? std::min(*wakeAtUs, due) : due;
    }
    int timeoutMs = -1;
    if (wakeAtUs)
        timeoutMs = int(std::clamp<qint64>((*wakeAtUs - nowUs + 999) / 1000, 0, maxPollMs));
    if (!m_portOpen || writeBlocked)
        timeoutMs = timeoutMs < 0 ? hangUpPollMs : std::min(timeoutMs, hangUpPollMs);
    return timeoutMs;
}

void SimUnit::readMaster()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        const int readError = n < 0 ? errno : 0;
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = nowUs();
        if (n > 0) {
            // Bytes from a port that opened and wrote between two looks still mean an open.
            if (!m_portOpen)
                markPortLocked(true, now);
            const QByteArray bytes(buffer, int(n));
            m_received.append({bytes, now});
            const FeedResult result = m_model.feed(bytes, now);
            for (const QByteArray &line : result.lines)
                m_commands.append({line, now});
            m_pending.insert(m_pending.end(), result.outputs.begin(), result.outputs.end());
            continue;
        }
        if (readError == EAGAIN || readError == EWOULDBLOCK) {
            if (!m_portOpen)
                markPortLocked(true, now);
        } else if (m_portOpen) {
            // EIO: the last holder of the slave side let go. What the unit still had to say
            // goes into a closed port and is lost, as on a real adapter; it must not reach the
            // next conversation.
            discardUnread();
            m_pending.clear();
            markPortLocked(false, now);
        }
        return;
    }
}

SimUnit::Service SimUnit::serviceLocked(qint64 nowUs)
{
    const QList<TimedOutput> idle = m_model.onIdle(nowUs);
    m_pending.insert(m_pending.end(), idle.begin(), idle.end());
    while (!m_pending.empty() && m_pending.front().atUs <= nowUs) {
        TimedOutput &output = m_pending.front();
        // With the port closed the unit talks into nothing.
        const bool sending = m_portOpen && !output.bytes.isEmpty();
        if (sending) {
            const ssize_t n =
                ::write(m_master, output.bytes.constData(), size_t(output.bytes.size()));
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                return {true, false, false};
            if (n >= 0 && n < output.bytes.size()) {
                output.bytes.remove(0, int(n));
                return {true, false, false};
            }
        }
        const bool hangUpNow = output.hangUpAfter;
        m_pending.pop_front();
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
        ::open(m_portName.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        return;
    ::tcflush(probe, TCIFLUSH);
    ::close(probe);
}

void SimUnit::markPortLocked(bool open, qint64 atUs)
{
    m_portOpen = open;
    m_portEvents.append({open, atUs});
    if (open)
        ++m_openCount;
    m_portChanged.notify_all();
}

void SimUnit::hangUp(bool bytesInFlight)
{
    // Closing the master throws away what the tool has not read yet. Wait until the last
    // bytes have reached the slave side and the tool has taken them, or give up. Until the
    // kernel has moved them over they do not show as unread, hence the arrival wait. Opening
    // the slave can fail (another user's exclusive port); then the tool gets the whole grace.
    const QByteArray path = m_portName.toLocal8Bit();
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
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                break;
        }
        pollfd wakeFd = {m_wakeRead, POLLIN, 0};
        ::poll(&wakeFd, 1, hangUpPollMs);
    }
    if (probe >= 0)
        ::close(probe);

    std::lock_guard<std::mutex> lock(m_mutex);
    closeFd(m_master);
    m_lineDropped = true;
    m_pending.clear();
    if (m_portOpen)
        markPortLocked(false, nowUs());
    else
        m_portChanged.notify_all();
}

} // namespace sim
