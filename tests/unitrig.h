#pragma once

#include "pushbut1.h"
#include "qthreadapp.h"
#include "simunit.h"
#include "statusline.h"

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

inline const QStringList rudiQueries{"at+mode=?",       "at+pch=?",    "at+sf=?",
                                     "at+pnetid=?",     "at+plocal=?", "at+ptransdest=?",
                                     "at+ptransmode=?", "at+pmcast=?", "at+exit"};
// What a RUDI write asks before its first setting: is it the same unit, and what list it holds.
inline const QStringList writeCheck{"at+plocal=?", "at+pmcast=?"};

// The last operation did what was asked (its message is no error).
inline bool statusOk(const QthreadApp &window)
{
    return window.statusLine->kind() != StatusLine::Kind::Error;
}

inline const QStringList radioQueries{"at+mode=?", "at+pch=?", "at+sf=?", "at+pnetid=?", "at+exit"};

inline sim::UnitState radioUnit()
{
    sim::UnitState state;
    state.mode = "radio";
    state.channel = 12;
    state.spreadingFactor = 11;
    state.networkId = "0x0010";
    return state;
}

// A RUDI unit holding 0x0001, 0x0002, ... up to count.
inline sim::UnitState unitWithMulticastIds(int count)
{
    sim::UnitState state;
    state.multicast.clear();
    for (int i = 1; i <= count; ++i)
        state.multicast << QString("0x%1").arg(i, 4, 10, QChar('0'));
    return state;
}
