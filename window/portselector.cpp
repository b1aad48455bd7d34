#include "window/portselector.h"

#include "window/plaintooltip.h"

#include "ports/portchoice.h"
#include "ports/portlist.h"
#include "ports/portmonitor.h"
#include "window/operationscope.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>

// Looked up when shown: the translators are in place only once the window starts.
static QString noPortText()
{
    return PortSelector::tr("No USB serial adapter: plug one in");
}

PortSelector::PortSelector(QComboBox *box, QObject *parent) : QObject(parent), m_box(box)
{
    m_box->setPlaceholderText(noPortText());
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryDelay);
    connect(&m_retry, &QTimer::timeout, this, &PortSelector::followPorts);
    connect(m_box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PortSelector::describeCurrent);
    // With a placeholder, QComboBox leaves the first item added to an empty box unchosen; a
    // port that is listed must be the chosen one, as without the placeholder.
    connect(m_box->model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_box->currentIndex() < 0 && m_box->count() > 0)
            m_box->setCurrentIndex(0);
    });
}

void PortSelector::showListed()
{
    // COMs may have been set without getCOMs(); a name without an entry still gets its item.
    const QList<PortEntry> entries = gc::entries();
    QList<PortEntry> ports;
    for (const QString &name : qAsConst(COMs)) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&name](const PortEntry &port) { return port.name == name; });
        ports.append(it != entries.end() ? *it : PortEntry{name});
    }
    show(ports, ports.isEmpty() ? QString() : ports.first().name);
}

void PortSelector::rebuild()
{
    gc::getCOMs();
    const QList<PortEntry> now = gc::entries();
    show(now, choosePort(m_shown, now, m_box->currentText()));
}

void PortSelector::watch(PortMonitor *monitor)
{
    delete m_monitor;
    m_monitor = monitor;
    if (!m_monitor)
        return;
    m_monitor->setParent(this);
    connect(m_monitor, &PortMonitor::portsMayHaveChanged, this, &PortSelector::followPorts);
}

void PortSelector::watchPlatform()
{
    // Watching first: an adapter plugged in while the list is taken is not missed.
    watch(PortMonitor::startForPlatform(gc::allPorts, this));
    gc::getCOMs();
    showListed();
}

void PortSelector::followPorts()
{
    // An operation takes its port from the box when it starts and may read it again for the
    // read-back; and an open drop-down list must not change under the pointer.
    if (OperationScope::isRunning() || m_box->view()->isVisible()) {
        if (!m_retry.isActive())
            m_retry.start();
        return;
    }
    gc::getCOMs();
    const QList<PortEntry> now = gc::entries();
    if (now == m_shown)
        return;
    show(now, choosePort(m_shown, now, m_box->currentText()));
    emit followed();
}

void PortSelector::show(const QList<PortEntry> &ports, const QString &chosen)
{
    m_shown = ports;
    m_box->clear();
    for (int i = 0; i < ports.size(); ++i) {
        const QString details = portDetails(ports.at(i));
        m_box->addItem(ports.at(i).name);
        m_box->setItemData(i, plainToolTip(details), Qt::ToolTipRole);
        m_box->setItemData(i, details, Qt::AccessibleDescriptionRole);
    }
    m_box->setCurrentIndex(m_box->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
    describeCurrent();
}

void PortSelector::describeCurrent()
{
    // The box is too narrow for the placeholder; its tooltip says it whole.
    const int index = m_box->currentIndex();
    const QString details =
        index < 0 ? noPortText() : m_box->itemData(index, Qt::AccessibleDescriptionRole).toString();
    m_box->setToolTip(plainToolTip(details));
    m_box->setAccessibleDescription(details);
}

QString PortSelector::serialNumberOf(const QString &portName) const
{
    for (const PortEntry &entry : m_shown) {
        if (entry.name == portName)
            return entry.serialNumber;
    }
    return {};
}
