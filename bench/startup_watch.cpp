// Starts programs again and again on the X display and times each until two top-level
// windows of it are mapped, then reads its peak memory. Programs take turns, so the
// machine's changing load falls on all alike. Prints medians and each program's
// figures relative to the first's.
//
// startup_watch <runs> <program> <program>...

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int windowsShown = 2;
constexpr auto mapTimeout = std::chrono::seconds(20);
// After its windows map a program paints them; its peak memory counts that too.
constexpr auto paintTime = std::chrono::milliseconds(700);

struct Run {
    double shownMs = 0;
    long peakKb = 0;
};

pid_t start(const std::string& program)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits for the next event until the deadline; false when it passed first.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline)
{
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, int(left));
    }
    XNextEvent(display, &event);
    return true;
}

// Only the watched program runs on the display, so every top-level window that maps is its.
bool waitForWindows(Display* display, Clock::time_point deadline)
{
    std::set<Window> mapped;
    XEvent event;
    while (mapped.size() < windowsShown) {
        if (!nextEvent(display, event, deadline))
            return false;
        if (event.type == MapNotify && !event.xmap.override_redirect)
            mapped.insert(event.xmap.window);
    }
    return true;
}

long peakMemoryKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

std::optional<Run> measure(Display* display, const std::string& program)
{
    XSync(display, True);  // forget the events of earlier runs
    const auto started = Clock::now();
    const pid_t pid = start(program);
    const bool shown = waitForWindows(display, started + mapTimeout);
    const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    std::this_thread::sleep_for(paintTime);
    const long peakKb = peakMemoryKb(pid);
    stop(pid);
    if (!shown)
        return std::nullopt;
    return Run{shownMs, peakKb};
}

template <class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s <runs> <program> <program>...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_watch: cannot open the display '%s'\n", XDisplayName(nullptr));
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const int runs = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> shownMs(programs.size());
    std::vector<std::vector<long>> peakKb(programs.size());
    for (int run = 0; run < runs; ++run)
        for (size_t i = 0; i < programs.size(); ++i) {
            const std::optional<Run> figures = measure(display, programs[i]);
            if (!figures) {
                std::fprintf(stderr, "startup_watch: %s did not map two windows\n", programs[i].c_str());
                return 1;
            }
            shownMs[i].push_back(figures->shownMs);
            peakKb[i].push_back(figures->peakKb);
        }

    const double baseMs = median(shownMs[0]);
    const long baseKb = median(peakKb[0]);
    for (size_t i = 0; i < programs.size(); ++i) {
        const double ms = median(shownMs[i]);
        const long kb = median(peakKb[i]);
        std::printf("%s: shown_ms=%.1f peak_kb=%ld time_ratio=%.2f memory_ratio=%.2f\n", programs[i].c_str(), ms,
                    kb, ms / baseMs, double(kb) / double(baseKb));
    }
    XCloseDisplay(display);
}
