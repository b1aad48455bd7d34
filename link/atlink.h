#pragma once

#include "link/line.h"
#include "link/linkenvironment.h"
#include "link/linkobserver.h"
#include "text/phrase.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

// One command-mode conversation with the unit over a line of the environment, every pause and
// deadline on its clock. The line is opened by open() and released by close() or, on every
// other path, by the destructor.
class AtLink
{
public:
    // Why the line failed, for callers that act on the kind (a script's exit status).
    enum class Failure { None, OpenRefused, PortGone, LineLost, WriteStuck, Streaming };

    // Serial ports on the steady clock.
    AtLink();
    explicit AtLink(LinkEnvironment &environment);
    ~AtLink();
    AtLink(const AtLink &) = delete;
    AtLink &operator=(const AtLink &) = delete;

    bool open(const QString &portName, qint32 baudRate, std::chrono::milliseconds readTimeout);
    void enterCommandMode();
    bool send(const QString &command);
    QString readReply();
    QStringList readReplyLines();
    void close();

    // Told of every byte sent and received; not owned, may be null.
    void setObserver(LinkObserver *observer) { m_observer = observer; }

    bool isOpen() const { return m_line->isOpen(); }
    // The port is open and the line works: commands still reach the unit.
    bool lineUp() const;
    // Set once the line has failed (open refused, write failed, adapter gone); the first
    // failure is kept, later ones are consequences of it.
    bool failed() const { return !m_failure.isEmpty(); }
    // The facts of the failure; what to do about it depends on the kind (see failure()).
    const text::Phrase &failureText() const { return m_failure; }
    QString errorString() const { return m_failure.english(); }
    Failure failure() const { return m_failureKind; }

private:
    bool writeRaw(const QByteArray &bytes);
    QByteArray readWindow();
    QByteArray readLine();
    void fail(Failure kind, const text::Phrase &why);
    void noteLineLost();
    bool takeReplyBytes(qint64 count);
    void startReply();

    Clock &m_clock;
    const std::unique_ptr<Line> m_line;
    QString m_portName;
    std::chrono::milliseconds m_readTimeout{100};
    qint32 m_baudRate = 9600;
    text::Phrase m_failure;
    Failure m_failureKind = Failure::None;
    // What the reply being collected has cost so far; see startReply().
    qint64 m_replyBytes = 0;
    Clock::TimePoint m_replyDeadline;
    LinkObserver *m_observer = nullptr;
};
