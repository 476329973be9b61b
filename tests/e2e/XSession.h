#pragma once
// An X session for driving the real program: its own Xvfb, the program on it, and
// what a person does there (click, type, close a window) plus reading the screen
// back. Every wait polls with a bounded timeout; a failing call returns false (or an
// empty result) and leaves the reason in error().

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// Xlib stays out of this header: its macros (None, Bool, ...) break Qt's headers.
struct _XDisplay;
using WindowId = unsigned long;  // Xlib's Window

class XSession {
public:
    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // Starts Xvfb on a display it picks itself and connects to it.
    bool startServer();
    // Disconnects and ends the server, as when a desktop session ends under its programs.
    void stopServer();
    // Runs the program on the server and waits until the windows titled
    // `titles` are all mapped.
    bool startProgram(const QString& path, const QStringList& titles);
    // Kills the program if it still runs.
    void stopProgram();

    // The mapped top-level window with this title, or 0.
    WindowId window(const QString& title);
    bool isMapped(WindowId window);
    bool waitUntilHidden(WindowId window);
    // Where the window is on the screen.
    QRect geometry(WindowId window);

    // Moves the pointer to `at` in the window and clicks the left button.
    bool click(WindowId window, QPoint at);
    // Moves the pointer to `at` in the window.
    bool hover(WindowId window, QPoint at);
    // Sends keys to the focused widget, as xdotool names them ("ctrl+a").
    bool key(const QString& keys);
    bool type(const QString& text);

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
    // The image on the clipboard as another program pastes it (xclip, as PNG),
    // once there is one; a null image if none comes within the timeout.
    QImage pasteImage();
    // Asks the window to close, as a window manager does.
    void close(WindowId window);
    // Waits for the program to end and gives its exit code.
    bool waitForExit(int* exitCode);
    bool programRunning();

    QString error() const;

private:
    bool fail(const QString& reason);
    bool xdotool(const QStringList& arguments);
    // Runs a client of the server to its end; its output in *output, if asked for.
    bool runClient(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
    // The first mapped top-level window that `matches`, or 0.
    WindowId findWindow(const std::function<bool(WindowId)>& matches);
    bool isTooltip(WindowId window);
    bool ping(WindowId window);
    void sendProtocol(WindowId window, const char* protocol);
    unsigned long atom(const char* name);
    QString titleOf(WindowId window);

    QTemporaryDir dir_;  // the server's log and the program's XDG_RUNTIME_DIR
    QProcess server_;
    QProcess program_;
    _XDisplay* display_ = nullptr;
    QString displayName_;
    QString error_;
};
