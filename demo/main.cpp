// The tool against a simulated unit on a pseudo-terminal: for trying the window without
// hardware. The unit keeps what is written to it until the demo exits.
#include "ports/portlist.h"
#include "sim/simunit.h"
#include "window/startup.h"

#include <cstdio>

static sim::UnitState demoUnit()
{
    sim::UnitState state;
    state.mode = QStringLiteral("rudi");
    state.channel = 7;
    state.spreadingFactor = 10;
    state.networkId = QStringLiteral("0x0042");
    state.localId = QStringLiteral("0x0012");
    state.destinationId = QStringLiteral("0x0001");
    state.castMode = QStringLiteral("mcast");
    state.multicast = QStringList{QStringLiteral("0x0101"), QStringLiteral("0x0102"),
                                  QStringLiteral("0x0110"), QStringLiteral("0x0200")};
    return state;
}

int main(int argc, char *argv[])
{
    sim::SimUnit unit;
    if (!unit.isValid()) {
        std::fprintf(stderr, "lora-config-demo: no simulated unit: %s\n",
                     qPrintable(unit.errorString()));
        return 1;
    }
    unit.setState(demoUnit());

    // Listed as a USB adapter, beside whatever real ports the machine has.
    const QString portName = unit.portName();
    gc::setPortSource([portName] {
        QList<PortEntry> ports = platformPorts();
        ports.append({portName, QStringLiteral("USB Serial (simulated unit)"), true});
        return ports;
    });
    return startTool(argc, argv);
}
