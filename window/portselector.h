#pragma once

#include "ports/portentry.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class QComboBox;
class PortMonitor;

// Fills the port box and keeps it following the adapters: each entry shows the port name, with
// the adapter's description, maker, IDs and serial number in its tooltip and accessible
// description; with no port the box shows a placeholder. A rebuilt list keeps the port the user
// chose while it is there, and finds a replugged adapter again under its new name.
class PortSelector : public QObject
{
    Q_OBJECT

public:
    // While an operation runs the list stays as it is; it is looked at again this much later.
    static constexpr std::chrono::milliseconds retryDelay{200};

    explicit PortSelector(QComboBox *box, QObject *parent = nullptr);

    // The ports of COMs as gc::getCOMs() left them, the first one chosen.
    void showListed();
    // Lists the ports again, keeping the choice.
    void rebuild();
    // From now on rebuilds when `monitor` says the ports may have changed; takes it over.
    void watch(PortMonitor *monitor);
    // Lists the ports, the first one chosen, and follows them from now on with the platform's
    // monitor. The start-up leaves the first listing to this, after the window is shown.
    void watchPlatform();

    PortMonitor *monitor() const { return m_monitor; }
    QList<PortEntry> shown() const { return m_shown; }
    // The USB serial number of the adapter listed as portName; empty when none is known.
    QString serialNumberOf(const QString &portName) const;

signals:
    // The list in the box was rebuilt by a change of the ports (not by a click).
    void followed();

private:
    void followPorts();
    void show(const QList<PortEntry> &ports, const QString &chosen);
    void describeCurrent();

    QComboBox *m_box = nullptr;
    PortMonitor *m_monitor = nullptr;
    QList<PortEntry> m_shown;
    QTimer m_retry;
};
