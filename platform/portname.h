#pragma once

#include <QString>

// A port as the platform lists it. On Windows "com10", "\\.\COM10" and "COM10" are one port
// (COM1…COM256; the \\.\ form is how programs open the ports past COM9), so a port given
// twice is used once and its adapter is found in the list. Elsewhere the name as given.
QString platformPortName(const QString &given);
