#pragma once

#include "portentry.h"

#include <QStringList>

// The port names that the port selector offers; rebuilt whole by gc::getCOMs().
extern QStringList COMs;

class gc
{
public:
    static void getCOMs();

    // Where getCOMs() asks for ports; the platform's by default. The demo lists its simulated
    // unit through this, tests their own tables.
    static void setPortSource(PortSource source);
};
