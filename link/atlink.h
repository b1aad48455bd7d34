#pragma once

#include "linkobserver.h"

#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <chrono>

// One command-mode conversation with the unit over a serial port. The port is opened by open()
// and released by close() or, on every other path, by the destructor.
class AtLink
{
public:
    AtLink();
    ~AtLink();
    AtLink(const AtLink &) = delete;
    AtLink &operator=(const AtLink &) = delete;

    bool open(const QString &portName, qint32 baudRate, std::chrono::milliseconds readTimeout);
    void enterCommandMode();
    bool send(const QString &command);
    QString readReply();
    QStringList readReplyLines();
    void close();

    // Told of every byte sent and received; not owned, may be null.
    void setObserver(LinkObserver *observer) { m_observer = observer; }

    bool isOpen() const { return m_port.isOpen(); }
    // Set once the line has failed (open refused, write failed, adapter gone); the first
    // failure is kept, later ones are consequences of it.
    bool failed() const { return !m_failure.isEmpty(); }
    QString errorString() const { return m_failure; }

private:
    bool writeRaw(const QByteArray &bytes);
    QByteArray readWindow();
    QByteArray readLine();
    bool waitForBytes(std::chrono::steady_clock::time_point deadline);
    void fail(const QString &why);
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QString m_portName;
    std::chrono::milliseconds m_readTimeout{100};
    QString m_failure;
    LinkObserver *m_observer = nullptr;
};
