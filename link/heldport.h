#pragma once

#include "link/linkenvironment.h"

#include <QString>

#include <memory>

// A port held open for a whole operation. Its conversations (the read, the write, the read-back
// after the reboot) open and close their lines as usual, but the port itself stays open between
// them, reboot wait included, so that no other program (nor the window and the command-line
// tool at once) can take it and talk to the unit in the middle. Each conversation still starts
// without what the unit sent before it, as after a fresh open. One thread only: the one that
// made the hold.
class HeldPort : public LinkEnvironment
{
public:
    explicit HeldPort(LinkEnvironment &environment);
    ~HeldPort() override;
    HeldPort(const HeldPort &) = delete;
    HeldPort &operator=(const HeldPort &) = delete;

    Clock &clock() override { return m_environment.clock(); }
    std::unique_ptr<Line> makeLine() override;

private:
    class Lease;

    LinkEnvironment &m_environment;
    const std::unique_ptr<Line> m_line;
    QString m_portName;
    qint32 m_baudRate = 0;
};
