// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "XSession.h"

#include "Images.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <type_traits>
#include <utility>
#include <unistd.h>

static_assert(std::is_same_v<Window, WindowId>);

namespace {

// The machine is slow and noisy: waits are generous, polls are short so that
// passing runs stay quick.
constexpr int timeoutMs = 20'000;
constexpr int pollMs = 20;

// A window may vanish between finding and using it; Xlib's default handler would
// end the whole test run then, while the failing call's result already tells.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// Reads what Xvfb writes to -displayfd once it accepts clients: the display number
// and a newline. Empty if Xvfb ends or stays silent.
QByteArray readDisplayNumber(int fd)
{
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray text;
    while (!text.contains('\n')) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(deadline.remainingTime())) <= 0)
            return {};
        char buffer[16];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return {};
        text.append(buffer, count);
    }
    return text.trimmed();
}

void waitABit()
{
    QThread::msleep(pollMs);
}

}  // namespace

QString described(QRect rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Children die with the test, however it ends, so no Xvfb or program is left over.
void dieWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(timeoutMs);
    }
}

XSession::~XSession()
{
    stopProgram();
    stopServer();
}

bool XSession::startServer(WindowManager manager, QSize screen)
{
    if (!dir_.isValid())
        return fail("no temporary directory: " + dir_.errorString());
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return fail(QString("pipe: ") + std::strerror(errno));
    const int writeEnd = fds[1];
    // Only Xvfb inherits the write end; xdotool and the program never see it.
    server_.setChildProcessModifier([writeEnd] {
        fcntl(writeEnd, F_SETFD, 0);
        dieWithParent();
    });
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(dir_.filePath("Xvfb.log"));
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    server_.start("Xvfb", {"-displayfd", QString::number(writeEnd), "-screen", "0", size, "-nolisten", "tcp"});
    ::close(writeEnd);  // so that the read below ends if Xvfb does
    const QByteArray number = readDisplayNumber(fds[0]);
    ::close(fds[0]);
    if (number.isEmpty())
        return fail("Xvfb gave no display (" + server_.errorString() + "): " + logOf("Xvfb.log"));
    return connectTo(":" + QString::fromLatin1(number)) && startWindowManager(manager);
}

bool XSession::connectTo(const QString& displayName)
{
    displayName_ = displayName;
    display_ = XOpenDisplay(displayName_.toLatin1().constData());
    if (!display_)
        return fail("cannot connect to the X server on " + displayName_);
    XSetErrorHandler(ignoreXError);
    clock_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), -1, -1, 1, 1, 0, 0, 0);
    XSelectInput(display_, clock_, PropertyChangeMask);
    // Answers to pings come to the root window.
    XSelectInput(display_, DefaultRootWindow(display_), StructureNotifyMask);
    return true;
}

namespace {

// How a desktop starts its window manager, here without its session manager and with
// compositing off where it is optional.
struct WindowManagerCommand {
    WindowManager manager;
    QString name;
    QString program;
    QStringList arguments;
    bool needsBus;  // talks to the desktop over a session bus (settings, notifications)
    QStringList environment = {};  // NAME=value entries added to its environment
};

const QList<WindowManagerCommand>& windowManagerCommands()
{
    static const QList<WindowManagerCommand> commands{
        {WindowManager::Openbox, "openbox", "openbox", {"--sm-disable"}, false},
        {WindowManager::Xfwm4, "xfwm4", "xfwm4", {"--compositor=off", "--sm-client-disable"}, true},
        {WindowManager::Icewm, "icewm", "icewm", {}, false},
        {WindowManager::Awesome, "awesome", "awesome", {}, true},
        {WindowManager::Mutter, "mutter", "mutter", {"--x11", "--sm-disable"}, true},
        // kwin composites wherever it finds OpenGL, Mesa's software renderer on Xvfb included,
        // which takes a core for itself under load.
        {WindowManager::Kwin, "kwin", "kwin_x11", {}, true, {"KWIN_COMPOSE=N"}},
    };
    return commands;
}

const WindowManagerCommand& commandOf(WindowManager manager)
{
    const auto& commands = windowManagerCommands();
    return *std::ranges::find(commands, manager, &WindowManagerCommand::manager);
}

}  // namespace

std::optional<WindowManager> windowManagerNamed(const QString& name)
{
    if (name.isEmpty())
        return WindowManager::Absent;
    for (const WindowManagerCommand& command : windowManagerCommands())
        if (command.name == name)
            return command.manager;
    return std::nullopt;
}

bool XSession::startWindowManager(WindowManager manager)
{
    if (manager == WindowManager::Absent)
        return true;
    const WindowManagerCommand& command = commandOf(manager);
    // Its own home, so that no settings of the developer's reach it and it writes none there.
    QProcessEnvironment environment = clientEnvironment();
    const QString home = dir_.filePath(command.name + "-home");
    QDir().mkpath(home);
    environment.insert("HOME", home);
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.remove(folder);
    environment.insert("XDG_RUNTIME_DIR", dir_.path());
    environment.insert("QT_QPA_PLATFORM", "xcb");  // kwin is a Qt program
    for (const QString& setting : command.environment)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    if (command.needsBus) {
        QString address;
        if (!startBus(environment, &address))
            return false;
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    }
    const QString log = command.name + ".log";
    windowManagerName_ = command.name;
    windowManager_.setProcessEnvironment(environment);
    windowManager_.setChildProcessModifier(dieWithParent);
    windowManager_.setProcessChannelMode(QProcess::MergedChannels);
    windowManager_.setStandardOutputFile(dir_.filePath(log));
    windowManager_.start(command.program, command.arguments);
    for (const QDeadlineTimer deadline(timeoutMs); !windowManagerReady(); waitABit()) {
        if (windowManager_.state() == QProcess::NotRunning || deadline.hasExpired())
            return fail(command.name + " does not manage the screen (" + windowManager_.errorString() +
                        "): " + logOf(log));
    }
    return true;
}

// At a socket of the session's own, its output in a file: what it starts for the window
// manager writes there too, and a pipe nobody reads would stop them once full. What it
// starts gets the session's display, as a desktop's session bus does: kwin's start waits
// on its shortcut service, which cannot start without one (20 s and more under load).
bool XSession::startBus(const QProcessEnvironment& environment, QString* address)
{
    const QString socket = dir_.filePath("bus");
    bus_.setProcessEnvironment(environment);
    bus_.setChildProcessModifier(dieWithParent);
    bus_.setProcessChannelMode(QProcess::MergedChannels);
    bus_.setStandardOutputFile(dir_.filePath("bus.log"));
    bus_.start("dbus-daemon", {"--session", "--nofork", "--address=unix:path=" + socket});
    for (const QDeadlineTimer deadline(timeoutMs); !QFile::exists(socket); waitABit())
        if (bus_.state() == QProcess::NotRunning || deadline.hasExpired())
            return fail("no session bus (" + bus_.errorString() + "): " + logOf("bus.log"));
    *address = "unix:path=" + socket;
    return true;
}

bool XSession::windowManagerSupports(const char* hint)
{
    return property32(DefaultRootWindow(display_), "_NET_SUPPORTED", XA_ATOM).contains(atom(hint));
}

// A window manager owns the WM_S0 selection while it manages screen 0, or (awesome)
// names the window that shows it runs.
bool XSession::hasWindowManager()
{
    return XGetSelectionOwner(display_, atom("WM_S0")) != None || windowManagerReady();
}

// Every window manager of the suite names the window that shows it runs once it has set
// itself up; kwin owns WM_S0 seconds before that, and maps no window in between.
bool XSession::windowManagerReady()
{
    return !property32(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).isEmpty();
}

bool XSession::windowManagerRuns()
{
    const QString end = windowManagerEnd();
    return end.isEmpty() || fail(end);
}

// Why the window manager is gone, if it is: the end of its log, where it says so (mutter,
// for one, ends on an X error it did not expect, as when a killed program's windows vanish
// under it).
QString XSession::windowManagerEnd()
{
    // Without an event loop QProcess learns of the end only when asked to wait.
    if (windowManagerName_.isEmpty() ||
        (windowManager_.state() != QProcess::NotRunning && !windowManager_.waitForFinished(0)))
        return {};
    QStringList last;
    for (const QString& line : logOf(windowManagerName_ + ".log").right(4096).split('\n'))
        if (!line.trimmed().isEmpty() && !line.contains("Clutter-WARNING"))
            last.append(line.trimmed());
    return QString("%1 has ended (exit code %2), its log ending: %3")
        .arg(windowManagerName_)
        .arg(windowManager_.exitCode())
        .arg(last.mid(std::max(0, int(last.size()) - 8)).join(" | "));
}

QString XSession::logOf(const QString& name) const
{
    QFile log(dir_.filePath(name));
    log.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(log.readAll());
}

void XSession::stopServer()
{
    if (display_)
        XCloseDisplay(display_);
    display_ = nullptr;
    stopWindowManager();
    stopProcess(server_);
}

void XSession::stopWindowManager()
{
    windowManagerName_.clear();
    stopProcess(windowManager_);
    stopProcess(bus_);
}

QProcessEnvironment XSession::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", displayName_);
    return environment;
}

QProcessEnvironment XSession::programEnvironment() const
{
    QProcessEnvironment environment = clientEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", dir_.path());
    return environment;
}

bool XSession::startProgram(const QString& path, const QStringList& titles)
{
    return startProgram(path, titles, programEnvironment());
}

bool XSession::startProgram(const QString& path, const QStringList& titles, const QProcessEnvironment& environment,
                            const QStringList& arguments, const std::function<void()>& inChild)
{
    return launch(path, arguments, titles, environment, inChild);
}

bool XSession::startTracedProgram(const QString& path, const QStringList& titles)
{
    // xtrace adds to a log there is, and a program started later gets the same window ids.
    stopProgram();
    QFile::remove(dir_.filePath("trace.log"));
    const QString fakeDisplay = unusedDisplay();
    traceSocket_ = "/tmp/.X11-unix/X" + fakeDisplay.mid(1);
    QProcessEnvironment environment = programEnvironment();
    environment.insert("DISPLAY", fakeDisplay);
    environment.insert("QT_XCB_NO_MITSHM", "1");  // xtrace cannot pass on the memory Qt shares
    return launch("xtrace",
                  {"--nocopyauthentication", "--display", displayName_, "--fakedisplay", fakeDisplay, "--outfile",
                   dir_.filePath("trace.log"), "--", path},
                  titles, environment);
}

QString XSession::traceLog() const
{
    return logOf("trace.log");
}

// A display number no server here uses, for xtrace's display.
QString XSession::unusedDisplay()
{
    for (;;) {
        const QString number = QString::number(QRandomGenerator::global()->bounded(200, 1000));
        if (!QFile::exists("/tmp/.X11-unix/X" + number) && !QFile::exists("/tmp/.X" + number + "-lock"))
            return ":" + number;
    }
}

bool XSession::launch(const QString& program, const QStringList& arguments, const QStringList& titles,
                      const QProcessEnvironment& environment, const std::function<void()>& inChild)
{
    stopProgram();
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.setChildProcessModifier([inChild] {
        dieWithParent();
        if (inChild)
            inChild();
    });
    program_.start(program, arguments);
    if (!program_.waitForStarted(timeoutMs))
        return fail("cannot start " + program + ": " + program_.errorString());
    const QDeadlineTimer deadline(timeoutMs);
    for (const QString& title : titles) {
        while (window(title) == None) {
            if (!programRunning())
                return fail(QString("the program ended with code %1 before showing \"%2\"")
                                .arg(program_.exitCode())
                                .arg(title));
            if (deadline.hasExpired())
                return fail("no window \"" + title + "\" appeared");
            waitABit();
        }
    }
    return true;
}

void XSession::stopProgram()
{
    // A key a failed test left held would go on repeating into the next program.
    for (const QString& key : std::exchange(heldKeys_, {}))
        xdotool({"keyup", key});
    if (program_.state() != QProcess::NotRunning) {
        // A tooltip that vanishes with its program can take mutter down (BadWindow as it
        // changes the attributes of a window already gone): the pointer leaves the windows
        // first, and the tooltip goes before the program does.
        if (hasTooltip() && hoverOnScreen({0, 0}))
            waitUntilNoTooltip();
        askProgramToEnd();
        if (!program_.waitForFinished(timeoutMs)) {
            program_.kill();
            program_.waitForFinished(timeoutMs);
        }
        waitUntilUnmanaged();
    }
    // Killed, xtrace leaves its display's socket behind.
    if (!traceSocket_.isEmpty())
        QFile::remove(std::exchange(traceSocket_, {}));
}

// As a session ends a program, with SIGTERM: the program closes its windows in order. A
// traced program is xtrace's child, and xtrace ends with it.
void XSession::askProgramToEnd()
{
    qint64 program = program_.processId();
    if (!traceSocket_.isEmpty()) {
        QFile children(QString("/proc/%1/task/%1/children").arg(program));
        children.open(QIODevice::ReadOnly);
        program = children.readAll().trimmed().split(' ').value(0).toLongLong();
    }
    if (program > 0)
        ::kill(pid_t(program), SIGTERM);
}

// The server gives the next program the ids the ended one's windows had, so the next
// program starts once the window manager has let go of every window it managed: a manager
// still busy with the old windows would work on ids that name the new program's.
void XSession::waitUntilUnmanaged()
{
    if (display_ && hasWindowManager() && windowManagerSupports("_NET_CLIENT_LIST"))
        waitUntil([this] { return property32(DefaultRootWindow(display_), "_NET_CLIENT_LIST", XA_WINDOW).isEmpty(); },
                  {});
}

qint64 XSession::programId() const
{
    return program_.processId();
}

bool XSession::programRunning()
{
    // Without an event loop QProcess learns of the end only when asked to wait.
    return program_.state() != QProcess::NotRunning && !program_.waitForFinished(0);
}

bool XSession::waitForExit(int* exitCode)
{
    if (program_.state() != QProcess::NotRunning && !program_.waitForFinished(timeoutMs))
        return fail("the program is still running");
    if (program_.exitStatus() != QProcess::NormalExit)
        return fail("the program crashed");
    *exitCode = program_.exitCode();
    return true;
}

WindowId XSession::window(const QString& title)
{
    return findWindow([&](WindowId candidate) { return titleOf(candidate) == title; });
}

bool XSession::waitForWindows(const QString& title, int count)
{
    int found = 0;
    const bool counted = waitUntil([&] { return (found = countWindows(DefaultRootWindow(display_), title)) == count; }, {});
    return counted || fail(QString("%1 windows \"%2\", not %3").arg(found).arg(title).arg(count));
}

// A window with the title counts once, whatever inside it bears the title too (a window
// manager's frame may carry its client's).
int XSession::countWindows(WindowId parent, const QString& title)
{
    int count = 0;
    for (WindowId window : children(parent))
        if (isMapped(window))
            count += titleOf(window) == title ? 1 : countWindows(window, title);
    return count;
}

WindowId XSession::findWindow(const std::function<bool(WindowId)>& matches)
{
    return findWindowUnder(DefaultRootWindow(display_), matches);
}

// Searches the whole tree: a window manager puts the program's windows into frames of
// its own.
WindowId XSession::findWindowUnder(WindowId parent, const std::function<bool(WindowId)>& matches)
{
    const QList<WindowId> windows = children(parent);
    for (WindowId window : windows)
        if (isMapped(window) && matches(window))
            return window;
    for (WindowId window : windows)
        if (const WindowId found = isMapped(window) ? findWindowUnder(window, matches) : None)
            return found;
    return None;
}

QList<WindowId> XSession::children(WindowId window, WindowId* parent)
{
    Window root = None;
    Window parentWindow = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &root, &parentWindow, &children, &count))
        return {};
    if (parent)
        *parent = parentWindow;
    QList<WindowId> windows(children, children + count);
    if (children)
        XFree(children);
    return windows;
}

QString XSession::titleOf(WindowId window)
{
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long rest = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, atom(name), 0, 1024, False, AnyPropertyType, &type, &format, &items,
                               &rest, &data) != Success ||
            !data)
            continue;
        const QString text = format == 8 ? QString::fromUtf8(reinterpret_cast<char*>(data), items) : QString();
        XFree(data);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

bool XSession::isMapped(WindowId window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

bool XSession::waitUntilHidden(WindowId window)
{
    return waitUntil([&] { return !isMapped(window); }, "the window stays on the screen");
}

QRect XSession::geometry(WindowId window)
{
    XWindowAttributes attributes;
    Window child = None;
    int x = 0;
    int y = 0;
    if (!XGetWindowAttributes(display_, window, &attributes) ||
        !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child))
        return {};
    return {x, y, attributes.width, attributes.height};
}

QRect XSession::frameGeometry(WindowId window)
{
    // mutter's frame window reaches past the frame it draws, with borders one cannot
    // see that take the pointer for resizing; what it says of its frame counts.
    if (const std::optional<QMargins> extents = frameExtents(window))
        return geometry(window).marginsAdded(*extents);
    const WindowId root = DefaultRootWindow(display_);
    for (WindowId parent = parentOf(window); parent != None && parent != root; parent = parentOf(window))
        window = parent;
    return geometry(window);
}

std::optional<QMargins> XSession::frameExtents(WindowId window)
{
    const QList<unsigned long> edges = property32(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (edges.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(int(edges[0]), int(edges[2]), int(edges[1]), int(edges[3]));
}

QList<QImage> XSession::icons(WindowId window)
{
    // Each image: its width, its height, then its pixels as ARGB, row by row.
    const QList<unsigned long> data = property32(window, "_NET_WM_ICON", XA_CARDINAL);
    QList<QImage> images;
    for (qsizetype at = 0; at + 2 <= data.size();) {
        const auto width = qsizetype(data[at]);
        const auto height = qsizetype(data[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || data.size() - at < width * height)
            break;
        QImage image(int(width), int(height), QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, QRgb(data[at++]));
        images.append(image);
    }
    return images;
}

QList<unsigned long> XSession::property32(WindowId window, const char* name, unsigned long type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, atom(name), 0, 1 << 20, False, type, &actualType, &format, &items,
                           &rest, &data) != Success ||
        !data)
        return {};
    // Xlib hands 32-bit items over as longs.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    QList<unsigned long> result = format == 32 ? QList<unsigned long>(values, values + items) : QList<unsigned long>();
    XFree(data);
    return result;
}

WindowId XSession::rootWindow()
{
    return DefaultRootWindow(display_);
}

bool XSession::waitUntilFramed(WindowId window)
{
    return waitUntil([&] { return parentOf(window) != DefaultRootWindow(display_); },
                     "no window manager framed the window");
}

bool XSession::waitForPlace(WindowId window, QPoint corner, QSize size)
{
    for (const QDeadlineTimer deadline(timeoutMs);; waitABit()) {
        const QPoint at = frameGeometry(window).topLeft();
        const QSize actual = geometry(window).size();
        if (at == corner && actual == size)
            return true;
        if (deadline.hasExpired())
            return fail(QString("the window stands at %1,%2 with %3x%4 inside, expected %5,%6 with %7x%8")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(actual.width())
                            .arg(actual.height())
                            .arg(corner.x())
                            .arg(corner.y())
                            .arg(size.width())
                            .arg(size.height()));
    }
}

bool XSession::waitForFrame(WindowId window, QRect frame)
{
    QRect actual;
    if (waitUntil([&] { return (actual = frameGeometry(window)) == frame; }, {}))
        return true;
    return fail(QString("the frame stands at %1, expected %2").arg(described(actual), described(frame)));
}

WindowId XSession::parentOf(WindowId window)
{
    WindowId parent = None;
    children(window, &parent);
    return parent;
}

bool XSession::click(WindowId window, QPoint at, int button)
{
    return xdotool({"mousemove", "--window", QString::number(window), QString::number(at.x()), QString::number(at.y()),
                    "click", QString::number(button)});
}

bool XSession::hover(WindowId window, QPoint at)
{
    return xdotool(
        {"mousemove", "--window", QString::number(window), QString::number(at.x()), QString::number(at.y())});
}

bool XSession::focus(WindowId window)
{
    const Time now = serverTime();
    if (hasWindowManager() && windowManagerSupports("_NET_ACTIVE_WINDOW")) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = window;
        request.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
        request.xclient.format = 32;
        request.xclient.data.l[0] = 2;  // from a pager
        request.xclient.data.l[1] = static_cast<long>(now);
        XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &request);
    } else {
        XSetInputFocus(display_, window, RevertToParent, now);
    }
    XFlush(display_);
    return waitForFocus(window);
}

bool XSession::waitForFocus(WindowId window)
{
    XSelectInput(display_, window, FocusChangeMask);
    const auto focused = [&] { return keyboardWindow() == window; };
    const auto focusIn = [&](const XEvent& event) { return event.type == FocusIn && event.xfocus.window == window; };
    for (const QDeadlineTimer deadline(timeoutMs); !focused();)
        if (!waitForEvent(focusIn, int(deadline.remainingTime())))
            return fail("the window does not take the keyboard; " + keyboardDescription());
    return true;
}

WindowId XSession::keyboardWindow()
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
}

bool XSession::keyboardInTitledWindow()
{
    const WindowId focus = keyboardWindow();
    return focus != None && focus != PointerRoot && !titleOf(focus).isEmpty();
}

// Where the keyboard is, for a failure's message.
QString XSession::keyboardDescription()
{
    const WindowId focus = keyboardWindow();
    if (focus == None || focus == PointerRoot)
        return focus == None ? "it is in no window" : "it follows the pointer";
    const QString title = titleOf(focus);
    return QString("it is in window 0x%1 %2").arg(focus, 0, 16).arg(title.isEmpty() ? "with no title" : '"' + title + '"');
}

bool XSession::move(WindowId window, QPoint at)
{
    return xdotool({"windowmove", "--sync", QString::number(window), QString::number(at.x()), QString::number(at.y())});
}

bool XSession::hoverOnScreen(QPoint at)
{
    return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
}

bool XSession::turnWheel(WindowId window, QPoint at, int notches)
{
    const QString button = notches > 0 ? "4" : "5";
    return hover(window, at) &&
           xdotool({"click", "--repeat", QString::number(std::abs(notches)), "--delay", "20", button});
}

bool XSession::key(const QString& keys)
{
    return waitForKeyboard(keys) && xdotool({"key", keys});
}

bool XSession::waitForKeyboardInAnother(const QString& title, WindowId except)
{
    const auto inAnother = [&] {
        const WindowId focus = keyboardWindow();
        return focus != None && focus != PointerRoot && focus != except && titleOf(focus) == title;
    };
    return waitUntil(inAnother, {}) ||
           fail(QString("no other window \"%1\" has the keyboard; %2").arg(title, keyboardDescription()));
}

bool XSession::type(const QString& text)
{
    return waitForKeyboard(text) && xdotool({"type", "--", text});
}

// A window manager gives the keyboard to a window clicked in its own time.
bool XSession::waitForKeyboard(const QString& keys)
{
    return waitUntil([this] { return keyboardInTitledWindow(); }, {}) ||
           fail("no window of the program has the keyboard for " + keys + "; " + keyboardDescription());
}

bool XSession::keyDown(const QString& key)
{
    if (!xdotool({"keydown", key}))
        return false;
    heldKeys_.append(key);
    return true;
}

bool XSession::keyUp(const QString& key)
{
    heldKeys_.removeAll(key);
    return xdotool({"keyup", key});
}

std::optional<XSession::KeyRepeat> XSession::keyRepeat()
{
    KeyRepeat repeat;
    if (!XkbGetAutoRepeatRate(display_, XkbUseCoreKbd, &repeat.delayMs, &repeat.intervalMs)) {
        fail("the server tells no key repeat");
        return std::nullopt;
    }
    return repeat;
}

// On the core keyboard, which passes it to the keyboards under it, xdotool's too.
bool XSession::setKeyRepeat(KeyRepeat repeat)
{
    if (!XkbSetAutoRepeatRate(display_, XkbUseCoreKbd, repeat.delayMs, repeat.intervalMs))
        return fail("the server takes no key repeat");
    XSync(display_, False);
    return true;
}

bool XSession::xdotool(const QStringList& arguments)
{
    return runClient("xdotool", arguments);
}

bool XSession::runClient(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    if (!output)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // xdotool closes its display only after the server has taken all its input.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(program + " " + arguments.join(' ') + " failed: " + process.errorString() + " " +
                    QString::fromLocal8Bit(process.readAll() + process.readAllStandardError()));
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

QImage XSession::grab(WindowId window, QRect area)
{
    XImage* image = XGetImage(display_, window, area.x(), area.y(), area.width(), area.height(), AllPlanes, ZPixmap);
    if (!image)
        return {};
    // Xvfb's 24-bit TrueColor visual keeps a pixel as 0xRRGGBB.
    QImage result(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            line[x] = 0xff000000 | (XGetPixel(image, x, y) & RGB_MASK);
    }
    XDestroyImage(image);
    return result;
}

QImage XSession::grabScreen(QRect area)
{
    return grab(DefaultRootWindow(display_), area);
}

bool XSession::shows(WindowId window, const QImage& expected)
{
    const QString reason = imageDifference(grab(window, expected.rect()), expected);
    return reason.isEmpty() || fail(reason);
}

bool XSession::waitForImage(WindowId window, const QImage& expected)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!shows(window, expected)) {
        if (deadline.hasExpired())
            return false;
        waitABit();
    }
    return true;
}

bool XSession::settle(WindowId window)
{
    // A ping is answered while the program reads X events; the next one only after
    // it has gone round its event loop, handling what the events before caused
    // (key presses, repaints). Three rounds cover a change that repaints.
    for (int round = 0; round < 3; ++round)
        if (!ping(window))
            return false;
    return true;
}

bool XSession::ping(WindowId window)
{
    sendProtocol(window, "_NET_WM_PING");
    const long ping = static_cast<long>(atom("_NET_WM_PING"));
    for (const QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); waitABit()) {
        while (XPending(display_)) {
            XEvent reply;
            XNextEvent(display_, &reply);
            if (reply.type == ClientMessage && reply.xclient.data.l[0] == ping &&
                reply.xclient.data.l[2] == static_cast<long>(window))
                return true;
        }
    }
    return fail("the program does not answer");
}

// A property appended nothing to still tells its change, stamped with the server's time.
unsigned long XSession::serverTime()
{
    const Atom stamp = atom("RGBCUT_E2E_TIME");
    XChangeProperty(display_, clock_, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(display_);
    Time time = CurrentTime;
    waitForEvent(
        [&](const XEvent& event) {
            const bool told = event.type == PropertyNotify && event.xproperty.window == clock_ && event.xproperty.atom == stamp;
            if (told)
                time = event.xproperty.time;
            return told;
        },
        timeoutMs);
    return time;
}

bool XSession::waitForEvent(const std::function<bool(const XEvent&)>& matches, int timeout)
{
    const auto predicate = [](Display*, XEvent* event, XPointer test) -> Bool {
        return (*reinterpret_cast<const std::function<bool(const XEvent&)>*>(test))(*event);
    };
    auto* test = reinterpret_cast<XPointer>(const_cast<std::function<bool(const XEvent&)>*>(&matches));
    for (const QDeadlineTimer deadline(timeout);;) {
        XEvent event;
        if (XCheckIfEvent(display_, &event, predicate, test))
            return true;
        if (deadline.hasExpired())
            return false;
        pollfd readable{ConnectionNumber(display_), POLLIN, 0};
        poll(&readable, 1, int(deadline.remainingTime()));  // or a signal: either way, look again
    }
}

bool XSession::isTooltip(WindowId window)
{
    return property32(window, "_NET_WM_WINDOW_TYPE", XA_ATOM).contains(atom("_NET_WM_WINDOW_TYPE_TOOLTIP"));
}

WindowId XSession::tooltip()
{
    return findWindow([this](WindowId window) { return isTooltip(window); });
}

bool XSession::hasTooltip()
{
    return tooltip() != None;
}

QImage XSession::tooltipImage()
{
    const WindowId window = tooltip();
    return window == None ? QImage() : grab(window, QRect(QPoint(0, 0), geometry(window).size()));
}

bool XSession::waitForTooltip()
{
    return waitUntil([this] { return hasTooltip(); }, "no tooltip appeared");
}

bool XSession::hoverUntilTooltip(WindowId window, QPoint at)
{
    constexpr int restMs = 1500;  // Qt wakes a tooltip 700 ms after the last move
    // Beside it on the window's side: xdotool takes a negative position for an option.
    const QPoint beside = at + QPoint(at.x() > 0 ? -1 : 1, 0);
    for (const QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired();) {
        if (!hover(window, beside) || !hover(window, at))
            return false;
        for (const QDeadlineTimer rest(restMs); !rest.hasExpired(); waitABit())
            if (hasTooltip())
                return true;
    }
    return fail("no tooltip appeared");
}

bool XSession::waitUntilNoTooltip()
{
    return waitUntil([this] { return !hasTooltip(); }, "the tooltip stays on the screen");
}

QImage XSession::pasteImage()
{
    const QStringList clipboard{"-selection", "clipboard", "-o", "-t"};
    error_.clear();
    for (const QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); waitABit()) {
        QByteArray targets;
        if (!runClient("xclip", clipboard + QStringList{"TARGETS"}, &targets) || !targets.contains("image/png"))
            continue;
        QByteArray png;
        if (runClient("xclip", clipboard + QStringList{"image/png"}, &png))
            return QImage::fromData(png, "PNG");
    }
    fail("no image came to the clipboard: " + error_);
    return {};
}

void XSession::close(WindowId window)
{
    sendProtocol(window, "WM_DELETE_WINDOW");
}

// A WM_PROTOCOLS message as a window manager sends it; a ping names its window.
void XSession::sendProtocol(WindowId window, const char* protocol)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom(protocol));
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

unsigned long XSession::atom(const char* name)
{
    return XInternAtom(display_, name, False);
}

bool XSession::waitUntil(const std::function<bool()>& done, const QString& failure)
{
    for (const QDeadlineTimer deadline(timeoutMs); !done(); waitABit())
        if (deadline.hasExpired())
            return fail(failure);
    return true;
}

bool XSession::fail(const QString& reason)
{
    const QString end = windowManagerEnd();
    error_ = end.isEmpty() || reason.contains(end) ? reason : reason + "; " + end;
    return false;
}

QString XSession::error() const
{
    return error_;
}
