// Starts the programs it is given (the tool and the yardstick windows) in turn, several times
// each, and reports for each the median time from exec to its first painted window and the
// median peak resident memory (VmHWM) one second after that. All carry the same paint probe.
//
// usage: bench-startup RUNS NAME=PROGRAM... [-- ARGUMENTS FOR EVERY PROGRAM]
// prints: startup NAME MEDIAN_MS MIN_MS MAX_MS and memory NAME MEDIAN_KB MIN_KB MAX_KB

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A program that has not painted by then counts as broken, not as slow.
constexpr long long paintTimeoutNs = 20'000'000'000LL;
constexpr long long settleNs = 1'000'000'000LL;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void sleepUntilNs(long long deadline)
{
    timespec at{time_t(deadline / 1'000'000'000LL), long(deadline % 1'000'000'000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

struct Sample
{
    double startupMs = 0;
    long peakKb = 0;
};

std::optional<long> peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return std::nullopt;
}

// Reads the child's stdout until the probe's line comes; nothing else it prints matters.
std::optional<long long> awaitFirstPaint(int fd)
{
    std::string buffer;
    const long long deadline = monotonicNs() + paintTimeoutNs;
    for (;;) {
        const size_t at = buffer.find("first-paint ");
        if (at != std::string::npos) {
            const size_t end = buffer.find('\n', at);
            if (end != std::string::npos)
                return std::strtoll(buffer.c_str() + at + 12, nullptr, 10);
        }
        const long long left = deadline - monotonicNs();
        if (left <= 0)
            return std::nullopt;
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, int(left / 1'000'000 + 1)) < 0 && errno != EINTR)
            return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n == 0)
            return std::nullopt; // exited without painting
        if (n > 0)
            buffer.append(chunk, size_t(n));
    }
}

std::optional<Sample> runOnce(const std::string &program, const std::vector<std::string> &args)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    const long long startNs = monotonicNs();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0)
            dup2(devNull, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    const std::optional<long long> paintedNs = awaitFirstPaint(out[0]);
    std::optional<Sample> sample;
    if (paintedNs) {
        sleepUntilNs(*paintedNs + settleNs);
        if (const auto kb = peakResidentKb(pid))
            sample = Sample{double(*paintedNs - startNs) / 1e6, *kb};
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(out[0]);
    return sample;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM... [-- ARGS]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<std::pair<std::string, std::string>> programs;
    std::vector<std::string> args;
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const char *eq = std::strchr(argv[i], '=');
        if (!eq) {
            std::fprintf(stderr, "expected NAME=PROGRAM, got %s\n", argv[i]);
            return 2;
        }
        programs.emplace_back(std::string(argv[i], size_t(eq - argv[i])), std::string(eq + 1));
    }
    for (++i; i < argc; ++i)
        args.emplace_back(argv[i]);

    // One untimed start of each fills the page cache, then the programs take turns, so that
    // a change in the machine's load hits both alike.
    for (const auto &program : programs) {
        if (!runOnce(program.second, args)) {
            std::fprintf(stderr, "%s did not paint a window\n", program.second.c_str());
            return 1;
        }
    }
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t p = 0; p < programs.size(); ++p) {
            const auto sample = runOnce(programs[p].second, args);
            if (!sample) {
                std::fprintf(stderr, "%s did not paint a window\n", programs[p].second.c_str());
                return 1;
            }
            std::fprintf(stderr, "  %-6s run %2d: %7.1f ms  %7ld kB\n", programs[p].first.c_str(),
                         run + 1, sample->startupMs, sample->peakKb);
            samples[p].push_back(*sample);
        }
    }
    for (size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> ms;
        std::vector<long> kb;
        for (const Sample &s : samples[p]) {
            ms.push_back(s.startupMs);
            kb.push_back(s.peakKb);
        }
        std::printf("startup %s %.1f %.1f %.1f\n", programs[p].first.c_str(), median(ms),
                    *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()));
        std::printf("memory %s %ld %ld %ld\n", programs[p].first.c_str(), median(kb),
                    *std::min_element(kb.begin(), kb.end()),
                    *std::max_element(kb.begin(), kb.end()));
    }
    return 0;
}
