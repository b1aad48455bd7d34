#pragma once

#include "sim/virtualunit.h"
#ifndef Q_OS_WIN
#include "sim/simunit.h"
#endif

#include <QString>
#include <QtGlobal>
#include <QtTest>

#include <memory>

// The serial tests run on virtual units: the product's link code on a virtual line and clock,
// no pseudo-terminal and no sleeping, pacing checked exactly. LORA_TEST_REALTIME=1 runs them on
// simulated units on pseudo-terminals instead, in real time, over the product's serial line and
// steady clock; pacing is then checked as a lower bound.
namespace testunit {

inline bool realTime()
{
    return qEnvironmentVariableIntValue("LORA_TEST_REALTIME") == 1;
}

inline std::unique_ptr<sim::Unit> make(bool onPty = realTime())
{
#ifndef Q_OS_WIN
    if (onPty)
        return std::make_unique<sim::SimUnit>();
#else
    // No pseudo-terminals on Windows: the virtual line only.
    Q_UNUSED(onPty)
#endif
    return std::make_unique<sim::VirtualUnit>();
}

// What the scheduler may take off a pause that the unit measures in real time.
inline constexpr qint64 slackUs = 5'000;

} // namespace testunit

// A pause as the unit saw it: exactly as long as the tool meant on the virtual clock, at least
// that long in real time.
#define COMPARE_PAUSE(actualUs, expectedUs)                                                        \
    do {                                                                                           \
        const qint64 m_actual = (actualUs);                                                        \
        const qint64 m_expected = (expectedUs);                                                    \
        if (testunit::realTime())                                                                  \
            QVERIFY2(m_actual >= m_expected - testunit::slackUs,                                   \
                     qPrintable(QStringLiteral("%1 = %2 us, at least %3 us expected")              \
                                    .arg(QStringLiteral(#actualUs))                                \
                                    .arg(m_actual)                                                 \
                                    .arg(m_expected)));                                            \
        else if (!QTest::qCompare(m_actual, m_expected, #actualUs, #expectedUs, __FILE__,          \
                                  __LINE__))                                                       \
            return;                                                                                \
    } while (false)

// A unit of the suite's kind, used like a pointer.
class TestUnit
{
public:
    sim::Unit *operator->() const { return m_unit.get(); }
    sim::Unit &operator*() const { return *m_unit; }

private:
    const std::unique_ptr<sim::Unit> m_unit = testunit::make();
};
