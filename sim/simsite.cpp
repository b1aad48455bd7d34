// lora-sim-site: a site's worth of simulated units on pseudo-terminals, for a scripted run of
// the tool (tools/site-run.sh). Each unit leaves the factory with settings of its own; most
// share the factory's local ID, as real units do. The program prints "unit INDEX PORT" per
// unit, then "ready", and takes one command a line on stdin:
//
//   dump FILE                 every unit's port and settings as JSON, written to FILE whole
//   killon I PREFIX PID       SIGKILL to PID as soon as unit I hears a command starting so
//   notify I PREFIX FILE      makes FILE as soon as unit I hears a command starting so
//   halfwrite I COMMAND       unit I takes COMMAND but never answers it, and then nothing
//   revive I                  unit I answers again (power cycled: out of command mode)
//   swap I J                  units I and J change adapters (each takes the other's settings)
//   quit                      (also end of input)
//
// Each command is answered with one line on stdout.
#include "sim/simunit.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> stopping{false};
std::mutex outMutex;

void say(const QString &line)
{
    std::lock_guard<std::mutex> lock(outMutex);
    std::cout << line.toStdString() << std::endl;
}

// A factory's spread: the same local ID on most units, a few other channels and SFs.
sim::UnitState factoryState(int index)
{
    sim::UnitState state;
    if (index % 5 == 3)
        state.channel = 3;
    if (index % 7 == 4)
        state.spreadingFactor = 7;
    if (index % 8 == 6)
        state.localId = QStringLiteral("0x0011");
    return state;
}

QJsonObject toJson(const sim::UnitState &state)
{
    return QJsonObject{{"mode", state.mode},
                       {"channel", state.channel},
                       {"spreadingFactor", state.spreadingFactor},
                       {"networkId", state.networkId},
                       {"localId", state.localId},
                       {"destinationId", state.destinationId},
                       {"castMode", state.castMode},
                       {"multicast", QJsonArray::fromStringList(state.multicast)}};
}

// Waits until the unit hears a command starting with prefix (counting from now), then acts.
template <typename Act> std::thread watch(sim::SimUnit &unit, const QByteArray &prefix, Act act)
{
    const int already = unit.commands().size();
    return std::thread([&unit, prefix, already, act] {
        while (!stopping) {
            const auto commands = unit.commands();
            for (int i = already; i < commands.size(); ++i) {
                if (commands.at(i).text.startsWith(prefix)) {
                    act();
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int count = args.value(1).toInt(&ok);
    const int bootMs = args.size() > 2 ? args.at(2).toInt() : 300;
    if (!ok || count < 1) {
        std::cerr << "usage: lora-sim-site COUNT [BOOT_MS]\n";
        return 2;
    }

    std::vector<std::unique_ptr<sim::SimUnit>> units;
    for (int i = 0; i < count; ++i) {
        auto unit = std::make_unique<sim::SimUnit>();
        if (!unit->isValid()) {
            std::cerr << "lora-sim-site: " << unit->errorString().toStdString() << "\n";
            return 1;
        }
        unit->setState(factoryState(i));
        unit->setBootTimeMs(bootMs);
        say(QStringLiteral("unit %1 %2").arg(i).arg(unit->portName()));
        units.push_back(std::move(unit));
    }
    say(QStringLiteral("ready"));

    std::vector<std::thread> watchers;
    auto unitAt = [&](const QString &text) -> sim::SimUnit * {
        bool isNumber = false;
        const int i = text.toInt(&isNumber);
        return isNumber && i >= 0 && i < count ? units.at(size_t(i)).get() : nullptr;
    };

    std::string raw;
    while (std::getline(std::cin, raw)) {
        const QStringList words = QString::fromStdString(raw).split(' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        if (verb.isEmpty())
            continue;
        if (verb == "quit")
            break;
        sim::SimUnit *unit = unitAt(words.value(1));
        if (verb == "dump" && words.size() == 2) {
            QJsonArray all;
            for (int i = 0; i < count; ++i) {
                all.append(QJsonObject{{"index", i},
                                       {"port", units.at(size_t(i))->portName()},
                                       {"state", toJson(units.at(size_t(i))->state())}});
            }
            QSaveFile file(words.at(1));
            const bool written = file.open(QIODevice::WriteOnly) &&
                                 file.write(QJsonDocument(all).toJson()) >= 0 && file.commit();
            say(written ? "dumped " + words.at(1) : "error cannot write " + words.at(1));
        } else if (verb == "killon" && unit && words.size() == 4) {
            const pid_t pid = pid_t(words.at(3).toLongLong());
            const QString what = raw.c_str();
            watchers.push_back(watch(*unit, words.at(2).toUtf8(), [pid, what] {
                ::kill(pid, SIGKILL);
                say("did " + what);
            }));
            say("armed " + QString::fromStdString(raw));
        } else if (verb == "notify" && unit && words.size() == 4) {
            const QString path = words.at(3);
            const QString what = raw.c_str();
            watchers.push_back(watch(*unit, words.at(2).toUtf8(), [path, what] {
                QFile(path).open(QIODevice::WriteOnly);
                say("did " + what);
            }));
            say("armed " + what);
        } else if (verb == "halfwrite" && unit && words.size() == 3) {
            const QByteArray command = words.at(2).toUtf8();
            // Takes the command, never answers it: then silent, like a unit whose supply
            // dipped in the middle of a write.
            unit->setReplyOverride(command, {});
            watchers.push_back(watch(*unit, command, [unit, raw] {
                unit->setSilent(true);
                say("did " + QString::fromStdString(raw));
            }));
            say("armed " + QString::fromStdString(raw));
        } else if (verb == "revive" && unit) {
            unit->clearReplyOverrides();
            unit->setSilent(false);
            say("revived " + words.at(1));
        } else if (verb == "swap" && unit && unitAt(words.value(2))) {
            sim::SimUnit *other = unitAt(words.value(2));
            const sim::UnitState first = unit->state();
            unit->setState(other->state());
            other->setState(first);
            say("swapped " + words.at(1) + " " + words.at(2));
        } else {
            say("error " + QString::fromStdString(raw));
        }
    }
    stopping = true;
    for (std::thread &t : watchers)
        t.join();
    return 0;
}
