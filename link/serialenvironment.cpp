/*
 * Supplies the line and clock of a conversation, with a shared fallback.
 */
#include "link/serialenvironment.h"

#include "link/serialline.h"
#include "link/unitreading.h"

std::unique_ptr<Line> SerialEnvironment::makeLine()
{
    // The line keeps a reference to m_clock, so this environment must outlive it.
    return std::make_unique<SerialLine>(m_clock);
}

LinkEnvironment &defaultEnvironment()
{
    static SerialEnvironment environment;
    return environment;
}

LinkEnvironment &environmentOf(const PortSettings &port)
{
    return port.environment ? *port.environment : defaultEnvironment();
}

Clock &clockOf(const PortSettings &port)
{
    return environmentOf(port).clock();
}
