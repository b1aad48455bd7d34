#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One serial port as the platform describes it.
struct PortEntry
{
    QString name;
    QString description;
    bool hasUsbVendorId = false;
};

using PortSource = std::function<QList<PortEntry>()>;

// The ports worth offering, sorted as plain text (so COM10 comes before COM3). A port is kept
// when its description says "USB" or the platform knows it as a USB device: many adapters
// describe themselves without those letters.
QStringList usbPortNames(const QList<PortEntry> &ports);

// Every serial port that the platform knows.
QList<PortEntry> platformPorts();
