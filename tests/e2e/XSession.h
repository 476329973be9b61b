// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// An X session for driving the real program: its own Xvfb (with a window manager if
// asked) or a server that runs already, the program on it, and what a person does
// there (click, type, close a window) plus reading the screen back. Every wait polls
// with a bounded timeout; a failing call returns false (or an empty result) and leaves
// the reason in error().

#include <QImage>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// Xlib stays out of this header: its macros (None, Bool, ...) break Qt's headers.
struct _XDisplay;
union _XEvent;
using WindowId = unsigned long;  // Xlib's Window

// For a QProcess's child process modifier: the child is killed when the test ends,
// however it ends.
void dieWithParent();
// Asks the process to end, then kills it if it does not.
void stopProcess(QProcess& process);

// What runs on the server besides the program: nothing, or the window manager of one of
// the desktops, started as its desktop starts it.
enum class WindowManager { Absent, Openbox, Xfwm4, Icewm, Awesome, Mutter, Kwin };
// The window manager of that name (openbox, xfwm4, icewm, awesome, mutter, kwin; empty
// for none), if there is one.
std::optional<WindowManager> windowManagerNamed(const QString& name);

// A rectangle as "x,y wxh", for messages.
QString described(QRect rect);

// Large enough for both windows at three device pixels to the pixel, and for the drawing
// window at its largest zoom.
inline constexpr QSize largeScreen{2560, 2400};

class XSession {
public:
    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // Starts Xvfb on a display it picks itself, with a screen of `screen` device pixels, and
    // connects to it, then the window manager, if any, and waits until it manages the screen.
    bool startServer(WindowManager manager = WindowManager::Absent, QSize screen = largeScreen);
    // Disconnects and ends the server (and its window manager), as when a desktop
    // session ends under its programs.
    void stopServer();
    // Starts a window manager on the server and waits until it manages the screen;
    // stopping it leaves the windows on the bare server again.
    bool startWindowManager(WindowManager manager);
    void stopWindowManager();
    // Whether the window manager started still runs; if not, fails saying why it ended.
    bool windowManagerRuns();
    // Whether the window manager lists this hint among those it supports.
    bool windowManagerSupports(const char* hint);
    // Connects to a server that runs already, such as a compositor's XWayland.
    bool connectTo(const QString& displayName);
    // Runs the program on the server and waits until the windows titled
    // `titles` are all mapped; its environment is programEnvironment() unless given.
    // `inChild` runs in the program's process before it starts, to set its limits.
    bool startProgram(const QString& path, const QStringList& titles);
    bool startProgram(const QString& path, const QStringList& titles, const QProcessEnvironment& environment,
                      const QStringList& arguments = {}, const std::function<void()>& inChild = {});
    // The same, with every request the program sends to the server written down by
    // xtrace, which stands between them as a display of its own; traceLog() reads it, the
    // requests of the program started last.
    bool startTracedProgram(const QString& path, const QStringList& titles);
    QString traceLog() const;
    // This one's own, with the display, the xcb platform and a runtime folder of the session's.
    QProcessEnvironment programEnvironment() const;
    qint64 programId() const;
    // Ends the program if it still runs: asks it to end (SIGTERM), kills it if it does not.
    void stopProgram();

    // The mapped window with this title, or 0: a top-level window, or the one a
    // window manager framed.
    WindowId window(const QString& title);
    // Waits until exactly `count` mapped windows bear this title.
    bool waitForWindows(const QString& title, int count);
    bool isMapped(WindowId window);
    bool waitUntilHidden(WindowId window);
    // Where the window is on the screen.
    QRect geometry(WindowId window);
    // Where the window stands with its frame: the window manager's frame if it
    // added one, as far as the manager says it reaches, else the window itself.
    QRect frameGeometry(WindowId window);
    // The images of the window's icon (_NET_WM_ICON), as the window manager reads them.
    QList<QImage> icons(WindowId window);
    WindowId rootWindow();
    // Waits until a window manager has put the window into a frame of its own.
    bool waitUntilFramed(WindowId window);
    // Whether the window's outer corner (its frame's) is at `corner` and its client
    // area is `size` large, now or within the timeout.
    bool waitForPlace(WindowId window, QPoint corner, QSize size);
    // Whether the window's frame (frameGeometry) is `frame`, now or within the timeout.
    bool waitForFrame(WindowId window, QRect frame);

    // Moves the pointer to `at` in the window and clicks the button (1 left, 3 right).
    bool click(WindowId window, QPoint at, int button = 1);
    // Moves the pointer to `at` in the window.
    bool hover(WindowId window, QPoint at);
    // Moves the pointer to `at` on the screen.
    bool hoverOnScreen(QPoint at);
    // Moves the pointer onto the window beside `at`, then to `at`, and does so again after
    // a rest that showed no tooltip, until one shows or the timeout: a window manager whose
    // focus follows the pointer (awesome) activates the window as the pointer enters, and
    // Qt wakes the tooltip only for moves after that, as a hand moving on makes them.
    bool hoverUntilTooltip(WindowId window, QPoint at);
    // Gives the window the keyboard, as a taskbar does: asks the window manager to activate
    // it (as a pager, source 2, which no focus-stealing prevention refuses, with the server's
    // time of now), or sets the focus itself on a bare server; then waits until it has it.
    bool focus(WindowId window);
    // Asks for the window at `at` on the screen, as a drag on its title would put it (its
    // frame's corner there, under a window manager), and waits until it has moved.
    bool move(WindowId window, QPoint at);
    // Moves the pointer to `at` in the window and turns the wheel by `notches`, away from
    // the user for positive ones.
    bool turnWheel(WindowId window, QPoint at, int notches);
    // Sends keys to the focused widget, as xdotool names them ("ctrl+a"), once a window of
    // the program has the keyboard (now or within the timeout): typed into no window, they
    // would be lost unseen.
    bool key(const QString& keys);
    // Waits until the keyboard is in a window titled Title other than Except: a dialog's
    // question, which bears the dialog's title, takes it in its own time.
    bool waitForKeyboardInAnother(const QString& title, WindowId except);
    bool type(const QString& text);
    // Presses a key and holds it, as xdotool names it, until keyUp or the program's end;
    // meanwhile the server repeats it as keyRepeat() says.
    bool keyDown(const QString& key);
    bool keyUp(const QString& key);
    // How the server repeats a held key: first after `delayMs`, then every `intervalMs`.
    struct KeyRepeat {
        unsigned delayMs = 0;
        unsigned intervalMs = 0;
    };
    std::optional<KeyRepeat> keyRepeat();
    bool setKeyRepeat(KeyRepeat repeat);

    // Pixels as the server has them, of an area of a window or of the screen.
    QImage grab(WindowId window, QRect area);
    QImage grabScreen(QRect area);
    // Whether the window shows exactly `expected` in its top left corner, now or
    // within the timeout; error() tells the difference.
    bool shows(WindowId window, const QImage& expected);
    bool waitForImage(WindowId window, const QImage& expected);
    // Returns once the program has handled everything sent to it so far and
    // drawn what that caused.
    bool settle(WindowId window);
    // Waits until a tooltip is on the screen, or until none is.
    bool waitForTooltip();
    bool waitUntilNoTooltip();
    // What the tooltip on the screen shows; a null image if none does.
    QImage tooltipImage();
    // The image on the clipboard as another program pastes it (xclip, as PNG),
    // once there is one; a null image if none comes within the timeout.
    QImage pasteImage();
    // Asks the window to close, as a window manager does.
    void close(WindowId window);
    // Waits for the program to end and gives its exit code.
    bool waitForExit(int* exitCode);
    bool programRunning();

    QString error() const;

    // Records why a step failed, for X_VERIFY to report; false.
    bool fail(const QString& reason);
    // Polls until `done` holds; after the timeout fails with `failure`.
    bool waitUntil(const std::function<bool()>& done, const QString& failure);

private:
    // The environment of this one's clients: the system's, with the session's display.
    QProcessEnvironment clientEnvironment() const;
    bool launch(const QString& program, const QStringList& arguments, const QStringList& titles,
                const QProcessEnvironment& environment, const std::function<void()>& inChild = {});
    static QString unusedDisplay();
    int countWindows(WindowId parent, const QString& title);
    bool xdotool(const QStringList& arguments);
    // Runs a client of the server to its end; its output in *output, if asked for.
    bool runClient(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
    // The first mapped window that `matches`: a child of the root, else one inside a
    // mapped child (a window manager's frame); or 0.
    WindowId findWindow(const std::function<bool(WindowId)>& matches);
    WindowId findWindowUnder(WindowId parent, const std::function<bool(WindowId)>& matches);
    // The window's children, bottom to top; its parent in *parent, if asked for.
    QList<WindowId> children(WindowId window, WindowId* parent = nullptr);
    WindowId parentOf(WindowId window);
    bool isTooltip(WindowId window);
    WindowId tooltip();
    bool hasTooltip();
    bool ping(WindowId window);
    // The server's time now, as a window manager takes it in a request.
    unsigned long serverTime();
    // Waits for an event that `matches`, taking it from the queue (others stay), until the
    // deadline; false if none came.
    bool waitForEvent(const std::function<bool(const union _XEvent&)>& matches, int timeout);
    // Whether the window has the keyboard now, or takes it within the timeout.
    bool waitForFocus(WindowId window);
    // The window with the keyboard, if it is one with a title: one of the program's, not
    // the root or a window manager's own.
    bool keyboardInTitledWindow();
    WindowId keyboardWindow();
    QString keyboardDescription();
    // Waits until keyboardInTitledWindow(), failing with a message that names the keys.
    bool waitForKeyboard(const QString& keys);
    void sendProtocol(WindowId window, const char* protocol);
    unsigned long atom(const char* name);
    QString titleOf(WindowId window);
    bool hasWindowManager();
    bool windowManagerReady();
    QString windowManagerEnd();
    void waitUntilUnmanaged();
    void askProgramToEnd();
    // A session bus for the window managers that need one, and its address.
    bool startBus(const QProcessEnvironment& environment, QString* address);
    // The edges of the frame as the window manager gives them (_NET_FRAME_EXTENTS).
    std::optional<QMargins> frameExtents(WindowId window);
    // The 32-bit items of a window's property of this type, empty if it has none.
    QList<unsigned long> property32(WindowId window, const char* name, unsigned long type);
    QString logOf(const QString& name) const;

    QTemporaryDir dir_;  // the server's log and the program's XDG_RUNTIME_DIR
    QProcess server_;
    QProcess windowManager_;
    QString windowManagerName_;  // of the one started, while it should run
    QProcess bus_;
    QProcess program_;
    _XDisplay* display_ = nullptr;
    QString displayName_;
    WindowId clock_ = 0;    // a window of this one's own whose property changes tell the server's time
    QString traceSocket_;   // xtrace's, while it runs
    QStringList heldKeys_;  // pressed by keyDown and not let go yet
    QString error_;
};
