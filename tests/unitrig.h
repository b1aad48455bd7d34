#pragma once

#include "testunit.h"
#include "unitstates.h"
#include "window/hoverbutton.h"
#include "window/qthreadapp.h"
#include "window/statusline.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

// A simulated unit (virtual, or on a pseudo-terminal in real time) and a window whose port
// selector points at it.
struct UnitRig
{
    // A rig in real time whatever the suite runs on: for tests of the window while it waits.
    explicit UnitRig(const sim::UnitState &state = {}, bool realTime = testunit::realTime())
        : ownUnit(testunit::make(realTime))
    {
        unit.setState(state);
        // The unit needs no second of boot time to make the tests slow.
        unit.setBootTimeMs(300);
        window.Com_Select->addItem(unit.portName());
        talkTo(unit);
    }

    // The window's conversations go to this unit. A pseudo-terminal is a port like any other,
    // reached through the window's own serial ports; a virtual unit is the window's link.
    void talkTo(sim::Unit &other)
    {
        if (dynamic_cast<sim::VirtualUnit *>(&other))
            window.setLinkEnvironment(&other);
    }

    // The last command may still be on its way when the tool has closed the port.
    QStringList sent() const
    {
        unit.waitForPortClosed(1000);
        return unit.commandTexts();
    }

    // Starts a new transcript once the last conversation has fully arrived.
    void clearRecords()
    {
        unit.waitForPortClosed(1000);
        unit.clearRecords();
    }

    QStringList multicastFields() const
    {
        QStringList texts;
        for (QLineEdit *field :
             {window.label_mc1, window.label_mc2, window.label_mc3, window.label_mc4,
              window.label_mc5, window.label_mc6, window.label_mc7, window.label_mc8,
              window.label_mc9, window.label_mc10})
            texts << field->text();
        return texts;
    }

    void setMulticastFields(const QStringList &texts)
    {
        const QList<QLineEdit *> fields{window.label_mc1, window.label_mc2, window.label_mc3,
                                        window.label_mc4, window.label_mc5, window.label_mc6,
                                        window.label_mc7, window.label_mc8, window.label_mc9,
                                        window.label_mc10};
        for (int i = 0; i < fields.size(); ++i)
            fields.at(i)->setText(i < texts.size() ? texts.at(i) : QString());
    }

    const std::unique_ptr<sim::Unit> ownUnit;
    sim::Unit &unit = *ownUnit;
    QthreadApp window;
};

inline QStringList padded(QStringList texts, int size = 10)
{
    while (texts.size() < size)
        texts << QString();
    return texts;
}

// The last operation did what was asked (its message is no error).
inline bool statusOk(const QthreadApp &window)
{
    return window.statusLine->kind() != StatusLine::Kind::Error;
}
