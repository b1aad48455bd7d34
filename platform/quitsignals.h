#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (log-out, shutdown, Ctrl+C) into a signal on the event
// loop, so that a conversation in progress can end cleanly instead of being cut off with the
// unit half-written in command mode. One object at a time; elsewhere than on POSIX it never
// fires.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // The last signal received, 0 when none came.
    int received() const { return m_received; }

signals:
    void quitRequested(int signalNumber);

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
};
