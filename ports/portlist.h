#pragma once

#include "ports/portentry.h"

#include <QStringList>

// The port names that the port selector offers; rebuilt whole by gc::getCOMs().
extern QStringList COMs;

class gc
{
public:
    static void getCOMs();

    // The ports behind COMs, in the same order, with what the platform says about each.
    static QList<PortEntry> entries();

    // Every port the port source gives, USB or not.
    static QList<PortEntry> allPorts();

    // Where getCOMs() asks for ports; the platform's by default. The demo lists its simulated
    // unit through this, tests their own tables.
    static void setPortSource(PortSource source);
};
