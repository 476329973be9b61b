// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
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

// A program started on the display, killed when no longer needed.
class Child {
public:
    explicit Child(const std::string& program) : pid_(fork())
    {
        if (pid_ == 0) {
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            std::perror(program.c_str());
            _exit(127);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        if (!exited()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool exited()
    {
        if (!reaped_ && pid_ > 0)
            reaped_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
        return reaped_ || pid_ < 0;
    }

    long peakMemoryKb() const
    {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::atol(line.c_str() + 6);
        return 0;
    }

private:
    const pid_t pid_;
    bool reaped_ = false;
};

// Waits for the next event until the deadline; false when it passed first or the
// program ended.
bool nextEvent(Display* display, XEvent& event, Child& child, Clock::time_point deadline)
{
    constexpr int checkEveryMs = 50;
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || child.exited())
            return false;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, int(std::min<long long>(left, checkEveryMs)));
    }
    XNextEvent(display, &event);
    return true;
}

// Only the watched program runs on the display, so every top-level window that maps is its.
bool waitForWindows(Display* display, Child& child, Clock::time_point deadline)
{
    std::set<Window> mapped;
    XEvent event;
    while (mapped.size() < windowsShown) {
        if (!nextEvent(display, event, child, deadline))
            return false;
        if (event.type == MapNotify && !event.xmap.override_redirect)
            mapped.insert(event.xmap.window);
    }
    return true;
}

std::optional<Run> measure(Display* display, const std::string& program)
{
    XSync(display, True);  // forget the events of earlier runs
    const auto started = Clock::now();
    Child child(program);
    if (!waitForWindows(display, child, started + mapTimeout))
        return std::nullopt;
    const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    std::this_thread::sleep_for(paintTime);
    return Run{shownMs, child.peakMemoryKb()};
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
