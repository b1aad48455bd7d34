// Times lora-config-cli as a script runs it, and the engine's Apply behind it, against simulated
// units, each beside its protocol floor.
//
// usage: bench-cli [RUNS] [--units N]   (--units: only the tool's apply on N units)
// prints on stdout:
//   op|LABEL|MEDIAN_US|FLOOR_US|MIN_US|MAX_US|RUNS     an operation against its floor
//   units|N|MEDIAN_US|FLOOR_US|MIN_US|MAX_US|RUNS      the tool's apply on N units at once
//   first|MEDIAN_US|MIN_US|MAX_US|RUNS                 exec to the first byte on the line

#include "write/unitcompare.h"
#include "write/unitwrite.h"
#include "floors.h"
#include "link/timing.h"
#include "sim/simunit.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

using namespace std::chrono;
using namespace timing;

namespace floors {

// An Apply to a unit that differs in the channel only: the read, the gap that lets the unit's
// late OK to at+exit arrive, then a write that asks the unit's local ID before its one setting,
// the reboot and its pause, the boot wait, the read-back.
constexpr milliseconds applyOneSetting =
    readRudi + timing::conversationGap + localIdCheck + write(1, rebootPause, readRudi);

// A unit that already holds the profile costs the read only.
constexpr milliseconds applyMatching = readRudi;

} // namespace floors

namespace {

const QByteArray profileJson = R"({"format": "lora-config-profile", "version": 1,
                                   "settings": {"channel": 7}})";

std::unique_ptr<sim::SimUnit> makeUnit()
{
    auto unit = std::make_unique<sim::SimUnit>();
    // No boot second of a real unit: it only has to be shorter than the 2 s wait.
    unit->setBootTimeMs(300);
    unit->setReplyDelayMs(0);
    return unit;
}

struct Stats
{
    std::vector<qint64> values;

    qint64 median() const
    {
        std::vector<qint64> v = values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    qint64 min() const { return *std::min_element(values.begin(), values.end()); }
    qint64 max() const { return *std::max_element(values.begin(), values.end()); }
};

qint64 us(milliseconds ms)
{
    return duration_cast<microseconds>(ms).count();
}

class Bench
{
public:
    Bench()
    {
        m_profilePath = m_home.filePath(QStringLiteral("site.json"));
        QFile file(m_profilePath);
        if (file.open(QIODevice::WriteOnly))
            file.write(profileJson);
        // The records of the runs land in a folder of their own.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    }

    // Runs the tool as a shell does (posix_spawn, output to /dev/null, waitpid), so that the
    // harness adds no cost of its own; the wall time, or -1 when it failed.
    qint64 runTool(QStringList args)
    {
        args.prepend(QStringLiteral(LORA_CONFIG_CLI));
        args << QStringLiteral("--quiet");
        std::vector<QByteArray> bytes;
        for (const QString &arg : args)
            bytes.push_back(arg.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &arg : bytes)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // Errors are kept, to be shown when a run fails.
        const QByteArray errors = m_home.filePath(QStringLiteral("stderr.txt")).toLocal8Bit();
        posix_spawn_file_actions_addopen(&actions, 2, errors.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const auto start = steady_clock::now();
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            QFile file(QString::fromLocal8Bit(errors));
            file.open(QIODevice::ReadOnly);
            std::fprintf(stderr, "%s: exit status %d\n%s", qPrintable(args.join(QLatin1Char(' '))),
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1, file.readAll().constData());
            return -1;
        }
        return duration_cast<microseconds>(steady_clock::now() - start).count();
    }

    bool read(int runs)
    {
        Stats times;
        Stats firstByte;
        for (int run = 0; run < runs; ++run) {
            auto unit = makeUnit();
            const qint64 startUs = unit->nowUs();
            const qint64 elapsed =
                runTool({QStringLiteral("read"), QStringLiteral("--port"), unit->portName()});
            if (elapsed < 0)
                return false;
            times.values.push_back(elapsed);
            firstByte.values.push_back(unit->received().first().atUs - startUs);
        }
        print("op", "lora-config-cli read, RUDI", times, us(floors::readRudi), runs);
        std::printf("first|%lld|%lld|%lld|%d\n", (long long)firstByte.median(),
                    (long long)firstByte.min(), (long long)firstByte.max(), runs);
        return true;
    }

    bool applyOn(int units, int runs)
    {
        Stats times;
        for (int run = 0; run < runs; ++run) {
            std::vector<std::unique_ptr<sim::SimUnit>> sims;
            QStringList args{QStringLiteral("apply"), m_profilePath};
            for (int i = 0; i < units; ++i) {
                sims.push_back(makeUnit());
                args << QStringLiteral("--port") << sims.back()->portName();
            }
            const qint64 elapsed = runTool(args);
            if (elapsed < 0)
                return false;
            for (const auto &unit : sims) {
                if (unit->state().channel != 7) {
                    std::fprintf(stderr, "apply on %d units: a unit does not hold channel 7\n",
                                 units);
                    return false;
                }
            }
            times.values.push_back(elapsed);
        }
        print("units", QByteArray::number(units), times, us(floors::applyOneSetting), runs);
        return true;
    }

    bool engineApply(const char *label, bool matching, milliseconds floor, int runs)
    {
        Profile profile;
        profile.channel = 7;
        Stats times;
        for (int run = 0; run < runs; ++run) {
            auto unit = makeUnit();
            if (matching) {
                sim::UnitState state;
                state.channel = 7;
                unit->setState(state);
            }
            PortSettings port;
            port.portName = unit->portName();
            const auto start = steady_clock::now();
            const unitwrite::Outcome result =
                unitwrite::write(port, unitwrite::fromProfile(profile));
            const qint64 elapsed = duration_cast<microseconds>(steady_clock::now() - start).count();
            if (!result.verified() || result.wroteAnything() == matching) {
                std::fprintf(stderr, "%s: %s\n", label, qPrintable(result.verification.summary()));
                return false;
            }
            times.values.push_back(elapsed);
        }
        print("op", label, times, us(floor), runs);
        return true;
    }

private:
    static void print(const char *kind, const QByteArray &label, const Stats &times, qint64 floorUs,
                      int runs)
    {
        std::printf("%s|%s|%lld|%lld|%lld|%lld|%d\n", kind, label.constData(),
                    (long long)times.median(), (long long)floorUs, (long long)times.min(),
                    (long long)times.max(), runs);
        std::fflush(stdout);
    }

    QTemporaryDir m_home;
    QString m_profilePath;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 5;
    // --units N: only the tool's apply on N units, to look into it.
    const int onlyUnits = argc > 3 && qstrcmp(argv[2], "--units") == 0 ? atoi(argv[3]) : 0;

    Bench bench;
    if (onlyUnits > 0)
        return bench.applyOn(onlyUnits, runs) ? 0 : 1;
    if (!bench.read(runs))
        return 1;
    if (!bench.engineApply("Apply (engine), one setting differs", false, floors::applyOneSetting,
                           runs))
        return 1;
    if (!bench.engineApply("Apply (engine), unit already matches", true, floors::applyMatching,
                           runs))
        return 1;
    for (int units : {1, 4, 8}) {
        if (!bench.applyOn(units, runs))
            return 1;
    }
    return 0;
}
