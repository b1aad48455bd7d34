#include "gc.h"

QStringList COMs;

namespace {
PortSource &portSource()
{
    static PortSource source = platformPorts;
    return source;
}
} // namespace

void gc::getCOMs()
{
    COMs.clear();
    COMs = usbPortNames(portSource()());
}

void gc::setPortSource(PortSource source)
{
    // An empty source brings back the platform's list, so portSource() always holds something
    // callable.
    portSource() = source ? std::move(source) : PortSource(platformPorts);
}
