#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (log-out, shutdown, Ctrl+C) into a signal on the event
// loop, so that a conversation in progress can end cleanly instead of being cut off with the
// unit half-written in command mode. One object at a time. On Windows the console's events do
// the same (Ctrl+C, Ctrl+Break, the console closed, log-off, shutdown); a closing console
// ends the process as soon as its handler returns, so there the handler waits (a few seconds at
// most) until this object is gone, i.e. until the tool has stopped talking to its units.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // The last signal received (on Windows the console event's number + 1), 0 when none came.
    int received() const { return m_received; }

#ifdef Q_OS_WIN
    // What Windows calls on a thread of its own for a console event (CTRL_C_EVENT...); public
    // so that a test can deliver one as the system does.
    static int __stdcall consoleEvent(unsigned long type);
#endif

signals:
    void quitRequested(int signalNumber);

private:
    void onReadable();
    void deliver(int number);

    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
};
