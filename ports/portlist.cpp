/*
 * Holds the USB serial ports that the selector offers: getCOMs() asks the current source, keeps
 * the filtered entries and refills COMs from them.
 */
#include "ports/portlist.h"

QStringList COMs;

namespace {
PortSource &portSource()
{
    static PortSource source = platformPorts;
    return source;
}

QList<PortEntry> &listed()
{
    static QList<PortEntry> ports;
    return ports;
}
} // namespace

void gc::getCOMs()
{
    COMs.clear();
    listed() = usbPorts(portSource()());
    for (const PortEntry &port : listed())
        COMs.append(port.name);
}

QList<PortEntry> gc::entries()
{
    return listed();
}

QList<PortEntry> gc::allPorts()
{
    return portSource()();
}

void gc::setPortSource(PortSource source)
{
    // Calling an empty std::function throws, so an empty source restores the platform's.
    portSource() = source ? std::move(source) : PortSource(platformPorts);
}
