// Times the window's operations against the simulated unit and sets each beside its protocol
// floor: the pauses the protocol prescribes plus the read windows its replies must cost.
// Everything above the floor is the tool's own overhead.
//
// usage: bench-operations [RUNS] [--trace] [--only TEXT]
// prints one line per operation on stdout:
//   op|LABEL|MEDIAN_US|FLOOR_US|MIN_US|MAX_US|RUNS
// and, for the operations that wait longest (a silent unit, a frozen registry server), the
// longest gap between two paints of the window while it waits, which asks to be repainted
// every 20 ms:
//   gap|LABEL|LONGEST_GAP_US|OPERATION_US
// --trace adds, on stderr, each run's commands with the gap since the one before, as the unit
// saw them: where a run lost time shows there. --only runs the operations whose label holds
// TEXT, for a profiler.

#include "floors.h"
#include "ports/portlist.h"
#include "link/timing.h"
#include "sim/simunit.h"
#include "site/registrylocation.h"
#include "window/operationscope.h"
#include "window/qthreadapp.h"
#include "window/startup.h"
#include "window/statusline.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono;
using namespace timing;

namespace floors {

// Update Settings, RUDI: first the check of the unit, then channel, SF, network ID, local ID,
// cast mode, destination ID, then four additions and four deletions to the multicast list.
constexpr int rudiSettings = 6 + 4 + 4;
constexpr milliseconds updateRudi = writeCheck + write(rudiSettings, rebootPause, readRudi);

// Update Settings, Radio: first the check of the unit, then channel, SF and network ID.
constexpr milliseconds updateRadio = radioWriteCheck + write(3, rebootPause, readRadio);

// Update TX Mode from Radio to RUDI: the one mode command, the shorter reboot pause, and the
// read-back finds a RUDI unit.
constexpr milliseconds updateTxMode = write(1, txModeRebootPause, readRudi);

} // namespace floors

namespace {

FILE *results = stdout;
bool trace = false;

QStringList ids(int first, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("0x%1").arg(first + i, 4, 16, QLatin1Char('0'));
    return list;
}

sim::UnitState rudiUnit()
{
    sim::UnitState state;
    state.multicast = ids(0x0101, 10);
    return state;
}

sim::UnitState radioUnit()
{
    sim::UnitState state;
    state.mode = QStringLiteral("radio");
    state.channel = 12;
    state.spreadingFactor = 11;
    state.networkId = QStringLiteral("0x0010");
    return state;
}

// Waits until the operation the window started has ended and its result is in the form.
void awaitEnd(QthreadApp &window)
{
    if (!OperationScope::isRunning())
        return;
    QEventLoop loop;
    QObject::connect(&window, &QthreadApp::operationEnded, &loop, &QEventLoop::quit);
    loop.exec();
}

// The simulated unit and the window, its port selector pointing at the unit, as a technician
// would have it: the window shown, so that it paints while an operation runs.
struct Rig
{
    Rig()
    {
        // No boot second of a real unit: it only has to be shorter than the 2 s wait.
        unit.setBootTimeMs(300);
        unit.setReplyDelayMs(0);
        window.Com_Select->addItem(unit.portName());
        window.Com_Select->setCurrentIndex(window.Com_Select->count() - 1);
        window.show();
        QApplication::processEvents();
    }

    QList<QLineEdit *> multicastFields() const
    {
        return {window.label_mc1, window.label_mc2, window.label_mc3, window.label_mc4,
                window.label_mc5, window.label_mc6, window.label_mc7, window.label_mc8,
                window.label_mc9, window.label_mc10};
    }

    sim::SimUnit unit;
    QthreadApp window;
};

struct Operation
{
    const char *label;
    milliseconds floor;
    std::function<void(Rig &)> prepare; // untimed
    std::function<void(QthreadApp &)> run;
    // Why the run did not do what it should; empty when it did.
    std::function<QString(Rig &)> check;
};

QString expectStatus(const Rig &rig)
{
    if (rig.window.statusLine->kind() != StatusLine::Kind::Error)
        return QString();
    return QStringLiteral("status line: ") + rig.window.statusText();
}

QString expectState(const Rig &rig, const sim::UnitState &expected)
{
    if (rig.unit.state() != expected)
        return QStringLiteral("the unit does not hold what was written");
    return expectStatus(rig);
}

std::vector<Operation> operations()
{
    std::vector<Operation> list;

    list.push_back({"Read Device, RUDI, 10 multicast IDs", floors::readRudi,
                    [](Rig &rig) { rig.unit.setState(rudiUnit()); },
                    [](QthreadApp &w) { w.on_but1(); },
                    [](Rig &rig) {
                        if (rig.window.pmcast8 != rudiUnit().multicast ||
                            rig.window.label_mc10->text() != QLatin1String("010a"))
                            return QStringLiteral("the form does not show the unit's list");
                        return expectStatus(rig);
                    }});

    list.push_back({"Read Device, Radio", floors::readRadio,
                    [](Rig &rig) { rig.unit.setState(radioUnit()); },
                    [](QthreadApp &w) { w.on_but1(); },
                    [](Rig &rig) {
                        if (rig.window.TMode->currentText() != QLatin1String("Radio") ||
                            rig.window.ch->value() != 12)
                            return QStringLiteral("the form does not show the Radio unit");
                        return expectStatus(rig);
                    }});

    list.push_back({"Update Settings, RUDI, +4/-4 multicast", floors::updateRudi,
                    [](Rig &rig) {
                        rig.unit.setState(rudiUnit());
                        rig.window.on_but1();
                        awaitEnd(rig.window);
                        rig.window.ch->setValue(7);
                        rig.window.sf->setValue(10);
                        const QList<QLineEdit *> fields = rig.multicastFields();
                        for (int i = 0; i < 4; ++i)
                            fields.at(6 + i)->setText(
                                QStringLiteral("%1").arg(0x0201 + i, 4, 16, QLatin1Char('0')));
                    },
                    [](QthreadApp &w) { w.lms(); },
                    [](Rig &rig) {
                        sim::UnitState expected = rudiUnit();
                        expected.channel = 7;
                        expected.spreadingFactor = 10;
                        expected.multicast = ids(0x0101, 6) + ids(0x0201, 4);
                        return expectState(rig, expected);
                    }});

    list.push_back({"Update Settings, Radio", floors::updateRadio,
                    [](Rig &rig) {
                        rig.unit.setState(radioUnit());
                        rig.window.on_but1();
                        awaitEnd(rig.window);
                        rig.window.ch->setValue(3);
                        rig.window.sf->setValue(8);
                    },
                    [](QthreadApp &w) { w.lms(); },
                    [](Rig &rig) {
                        sim::UnitState expected = radioUnit();
                        expected.channel = 3;
                        expected.spreadingFactor = 8;
                        return expectState(rig, expected);
                    }});

    list.push_back({"Update TX Mode, Radio to RUDI", floors::updateTxMode,
                    [](Rig &rig) {
                        rig.unit.setState(radioUnit());
                        rig.window.on_but1();
                        awaitEnd(rig.window);
                        rig.window.TMode->setCurrentIndex(1);
                    },
                    [](QthreadApp &w) { w.on_but2(); },
                    [](Rig &rig) {
                        sim::UnitState expected = radioUnit();
                        expected.mode = QStringLiteral("rudi");
                        if (rig.window.TMode->currentText() != QLatin1String("RUDI"))
                            return QStringLiteral("the read-back does not show RUDI");
                        return expectState(rig, expected);
                    }});
    return list;
}

struct Event
{
    qint64 atUs;
    QByteArray what;
};

// What the unit saw, in order: the port opening and closing and every chunk of bytes, each with
// the gap since the event before it; marks are the harness's own moments.
void traceRun(const Rig &rig, std::vector<Event> events)
{
    for (const auto &port : rig.unit.portEvents())
        events.push_back({port.atUs, port.opened ? "(port opened)" : "(port closed)"});
    for (const auto &chunk : rig.unit.received()) {
        QByteArray text = chunk.bytes;
        text.replace('\r', "\\r");
        events.push_back({chunk.atUs, text});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event &a, const Event &b) { return a.atUs < b.atUs; });
    qint64 previous = events.front().atUs;
    for (const Event &event : events) {
        std::fprintf(stderr, "    %+9.3f ms  %s\n", double(event.atUs - previous) / 1000.0,
                     event.what.constData());
        previous = event.atUs;
    }
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool measure(const Operation &op, int runs)
{
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        // A fresh rig per run: nothing a run left behind can speed up or slow down the next.
        auto rig = std::make_unique<Rig>();
        if (!rig->unit.isValid()) {
            std::fprintf(stderr, "simulated unit: %s\n", qPrintable(rig->unit.errorString()));
            return false;
        }
        op.prepare(*rig);
        rig->unit.waitForPortClosed(1000);
        rig->unit.clearRecords();

        const auto start = steady_clock::now();
        const qint64 startUs = rig->unit.nowUs();
        op.run(rig->window);
        const qint64 returnedUs = rig->unit.nowUs();
        awaitEnd(rig->window);
        // The result counts once the window shows it.
        QApplication::processEvents();
        const auto elapsed = duration_cast<microseconds>(steady_clock::now() - start).count();
        const qint64 shownUs = rig->unit.nowUs();

        if (const QString fault = op.check(*rig); !fault.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", op.label, qPrintable(fault));
            return false;
        }
        times.push_back(elapsed);
        if (trace) {
            std::fprintf(stderr, "  %s, run %d: %.1f ms\n", op.label, run + 1, elapsed / 1000.0);
            traceRun(*rig, {{startUs, "(operation starts)"},
                            {returnedUs, "(handler returns)"},
                            {shownUs, "(window has shown the result)"}});
        }
    }
    std::fprintf(results, "op|%s|%lld|%lld|%lld|%lld|%d\n", op.label, (long long)median(times),
                 (long long)duration_cast<microseconds>(op.floor).count(),
                 (long long)*std::min_element(times.begin(), times.end()),
                 (long long)*std::max_element(times.begin(), times.end()), runs);
    std::fflush(results);
    return true;
}

// Records when the window itself receives a paint event.
class PaintTimes : public QObject
{
public:
    explicit PaintTimes(QWidget *window) { window->installEventFilter(this); }
    std::vector<steady_clock::time_point> times;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(steady_clock::now());
        return false;
    }
};

// A listening socket that nobody accepts from: a PostgreSQL server stopped with SIGSTOP looks
// like this to a client.
int frozenServerPort(int &socketFd)
{
    socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socketFd < 0 || ::bind(socketFd, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
        ::listen(socketFd, 16) != 0 ||
        ::getsockname(socketFd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

// The longest gap between paints while the operation runs, its start and end included.
bool measureGap(const char *label, const std::function<void(Rig &)> &prepare,
                const std::function<void(QthreadApp &)> &run)
{
    auto rig = std::make_unique<Rig>();
    prepare(*rig);
    QTimer repaint;
    repaint.setInterval(20);
    QObject::connect(&repaint, &QTimer::timeout, &rig->window, [&] { rig->window.update(); });
    repaint.start();
    PaintTimes paints(&rig->window);
    const auto start = steady_clock::now();
    run(rig->window);
    awaitEnd(rig->window);
    const auto end = steady_clock::now();
    std::vector<steady_clock::time_point> marks{start};
    for (const auto &t : paints.times) {
        if (t > start && t < end)
            marks.push_back(t);
    }
    marks.push_back(end);
    steady_clock::duration longest{};
    for (size_t i = 1; i < marks.size(); ++i)
        longest = std::max(longest, marks[i] - marks[i - 1]);
    std::fprintf(results, "gap|%s|%lld|%lld\n", label,
                 (long long)duration_cast<microseconds>(longest).count(),
                 (long long)duration_cast<microseconds>(end - start).count());
    std::fflush(results);
    return true;
}

bool measureGaps()
{
    if (!measureGap(
            "Read Device, the unit silent", [](Rig &rig) { rig.unit.setSilent(true); },
            [](QthreadApp &w) { w.on_but1(); }))
        return false;
    int socketFd = -1;
    const int port = frozenServerPort(socketFd);
    if (port == 0)
        return false;
    qputenv("LORA_CONFIG_REGISTRY_TIMEOUT_MS", "3000");
    QSettings().setValue(registrylocation::settingKey,
                         QStringLiteral("postgresql://lora@127.0.0.1:%1/site").arg(port));
    const bool measured = measureGap(
        "Update Settings, the registry server frozen",
        [](Rig &rig) {
            rig.unit.setState(rudiUnit());
            rig.window.on_but1();
            awaitEnd(rig.window);
            rig.window.ch->setValue(7);
        },
        [](QthreadApp &w) { w.lms(); });
    QSettings().remove(registrylocation::settingKey);
    ::close(socketFd);
    return measured;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 5;
    QString only;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--trace") == 0)
            trace = true;
        else if (qstrcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = QString::fromLocal8Bit(argv[++i]);
        else if (const int n = atoi(argv[i]); n > 0)
            runs = n;
    }
    // The window's diagnostic lines go to stdout; the results get a stream of their own.
    results = fdopen(dup(STDOUT_FILENO), "w");
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    close(devNull);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings, records and registry of the runs go to a folder of their own, never to the
    // user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toUtf8());
    registerImages();
    // Only the simulated unit in the port selector.
    gc::setPortSource([] { return QList<PortEntry>{}; });
    gc::getCOMs();
    QApplication app(argc, argv);

    for (const Operation &op : operations()) {
        if (!QString::fromLatin1(op.label).contains(only))
            continue;
        if (!measure(op, runs))
            return 1;
    }
    if (only.isEmpty() && !measureGaps())
        return 1;
    return 0;
}
