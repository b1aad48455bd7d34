#pragma once

#include "window/pushbut1.h"
#include "window/qthreadapp.h"
#include "sim/simunit.h"
#include "window/statusline.h"
#include "unitstates.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

// A simulated unit on a pseudo-terminal and a window whose port selector points at it.
struct UnitRig
{
    explicit UnitRig(const sim::UnitState &state = {})
    {
        unit.setState(state);
        // The unit needs no second of boot time to make the tests slow.
        unit.setBootTimeMs(300);
        window.Com_Select->addItem(unit.portName());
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

    sim::SimUnit unit;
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
