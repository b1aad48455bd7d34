#pragma once

#include "sim/unitstate.h"

#include <QStringList>

// What the simulated unit receives and holds, shared by the tests with a window and without.

inline const QStringList rudiQueries{"at+mode=?",       "at+pch=?",    "at+sf=?",
                                     "at+pnetid=?",     "at+plocal=?", "at+ptransdest=?",
                                     "at+ptransmode=?", "at+pmcast=?", "at+exit"};
// What a RUDI write asks before its first setting: is it the same unit, and what list it holds.
inline const QStringList writeCheck{"at+plocal=?", "at+pmcast=?"};

// What a Radio write asks before its first setting: a unit with the same settings as read.
inline const QStringList radioWriteCheck{"at+pch=?", "at+sf=?", "at+pnetid=?"};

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
