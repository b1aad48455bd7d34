/*
 * Carries a request to quit from a place where little may be done, a signal handler or a thread of
 * the system's, to the object's own event loop, which then records the number and emits the
 * signal. On Unix a socket pair is the bridge, on Windows a queued call. The state is global
 * because the system's callbacks take no context, and the destructor takes the callbacks away
 * again before it releases what they use.
 */
#include "platform/quitsignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <QMetaObject>

#include <mutex>

#include <windows.h>
#endif

#ifdef Q_OS_UNIX
namespace {

// The handler writes to the second end and the notifier watches the first; both are -1 while no
// object is listening.
int pipeFds[2] = {-1, -1};
constexpr int handled[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction previous[3];

// Async-signal-safe: one byte down the pipe; the event loop does the rest.
void onSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const auto written = ::write(pipeFds[1], &byte, 1);
}

} // namespace
#endif

#ifdef Q_OS_WIN
namespace {

std::mutex currentMutex;
// Guarded by currentMutex, as is the event below, because the console's thread reads both.
QuitSignals *current = nullptr;
// Set when the object is gone: a closing console may end the process then.
HANDLE finished = nullptr;

// Windows gives a closing console 5 s, log-off and shutdown about as long.
constexpr DWORD closeWaitMs = 4500;

} // namespace

int __stdcall QuitSignals::consoleEvent(unsigned long type)
{
    HANDLE waitFor = nullptr;
    {
        const std::lock_guard<std::mutex> lock(currentMutex);
        if (!current)
            return FALSE;
        QuitSignals *target = current;
        // CTRL_C_EVENT is 0, so one is added to keep 0 meaning that nothing came.
        const int number = int(type) + 1;
        QMetaObject::invokeMethod(
            target, [target, number] { target->deliver(number); }, Qt::QueuedConnection);
        if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
            DuplicateHandle(GetCurrentProcess(), finished, GetCurrentProcess(), &waitFor, 0, FALSE,
                            DUPLICATE_SAME_ACCESS);
    }
    // The wait happens after the lock is released, since the destructor needs that lock to set the
    // event. The handle is a duplicate, so it stays valid when the destructor closes its own.
    if (waitFor) {
        WaitForSingleObject(waitFor, closeWaitMs);
        CloseHandle(waitFor);
    }
    return TRUE;
}
#endif

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    // Without the pair no handler is installed and m_notifier stays null, which tells the
    // destructor that there is nothing to undo.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeFds) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::onReadable);
    for (int i = 0; i < 3; ++i) {
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(handled[i], &action, &previous[i]);
    }
#endif
#ifdef Q_OS_WIN
    const std::lock_guard<std::mutex> lock(currentMutex);
    current = this;
    finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(reinterpret_cast<PHANDLER_ROUTINE>(&QuitSignals::consoleEvent), TRUE);
#endif
}

QuitSignals::~QuitSignals()
{
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    // The former handlers go back before the pipe is closed, so a late signal cannot write to a
    // closed descriptor.
    for (int i = 0; i < 3; ++i)
        ::sigaction(handled[i], &previous[i], nullptr);
    delete m_notifier;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
#endif
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(reinterpret_cast<PHANDLER_ROUTINE>(&QuitSignals::consoleEvent), FALSE);
    const std::lock_guard<std::mutex> lock(currentMutex);
    current = nullptr;
    SetEvent(finished);
    CloseHandle(finished);
    finished = nullptr;
#endif
}

void QuitSignals::onReadable()
{
#ifdef Q_OS_UNIX
    char byte = 0;
    if (::read(pipeFds[0], &byte, 1) == 1)
        deliver(byte);
#endif
}

void QuitSignals::deliver(int number)
{
    m_received = number;
    emit quitRequested(m_received);
}
