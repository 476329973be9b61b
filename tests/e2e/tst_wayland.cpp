// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The real program on a Wayland session that offers X11 as well: a headless weston of
// the test's own with XWayland. With both WAYLAND_DISPLAY and DISPLAY set, the program
// shows its windows on the X server, where they may stand where they were designed; a
// platform the user names is the one it uses.

#include "Rgbcut.h"
#include "XSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

using namespace rgbcut;

namespace {

constexpr int timeoutMs = 20'000;
constexpr int pollMs = 50;
const QString socketName = "rgbcut-test";

// A headless weston with XWayland, in a runtime folder of its own; it dies with the test.
class Weston {
public:
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;
    Weston() = default;

    // weston ends its XWayland as it ends.
    ~Weston() { stopProcess(weston_); }

    bool start()
    {
        if (!dir_.isValid())
            return fail("no temporary directory: " + dir_.errorString());
        weston_.setProcessEnvironment(environment());
        weston_.setChildProcessModifier(dieWithParent);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.setStandardOutputFile(dir_.filePath("output.log"));
        // --debug lets weston-debug read the scene graph.
        weston_.start("weston", {"--backend=headless-backend.so", "--xwayland", "--socket=" + socketName, "--debug",
                                 "--log=" + dir_.filePath("weston.log")});
        const QRegularExpression listening("xserver listening on display (:\\d+)");
        for (const QDeadlineTimer deadline(timeoutMs);; QThread::msleep(pollMs)) {
            const QRegularExpressionMatch match = listening.match(log());
            if (match.hasMatch()) {
                xDisplay_ = match.captured(1);
                return true;
            }
            if (weston_.state() == QProcess::NotRunning || deadline.hasExpired())
                return fail("weston offers no X server (" + weston_.errorString() + "): " + log());
        }
    }

    // Where a client finds weston: its runtime folder and socket.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", dir_.path());
        environment.insert("WAYLAND_DISPLAY", socketName);
        return environment;
    }

    QString xDisplay() const { return xDisplay_; }

    // Waits until the process shows top-level windows with all these titles as a
    // Wayland client of its own (not through XWayland), each belonging to the desktop
    // entry appId.
    bool waitForWaylandWindows(qint64 pid, const QStringList& titles, const QString& appId)
    {
        const QRegularExpression view(
            QString("role xdg_toplevel, PID %1, .*top-level window '([^']*)' of ([^,]*),").arg(pid));
        for (const QDeadlineTimer deadline(timeoutMs);; QThread::msleep(pollMs)) {
            QStringList shown;
            for (auto match = view.globalMatch(sceneGraph()); match.hasNext();) {
                const QRegularExpressionMatch window = match.next();
                if (window.captured(2) == appId)
                    shown << window.captured(1);
            }
            if (std::ranges::all_of(titles, [&](const QString& title) { return shown.contains(title); }))
                return true;
            if (deadline.hasExpired())
                return fail("on Wayland the program shows only these windows of " + appId + ": " +
                            shown.join(", "));
        }
    }

    QString error() const { return error_; }

private:
    QString log() const
    {
        QFile file(dir_.filePath("weston.log"));
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll());
    }

    // weston's own account of what it shows.
    QString sceneGraph() const
    {
        QProcess reader;
        reader.setProcessEnvironment(environment());
        reader.start("weston-debug", {"scene-graph"});
        reader.waitForFinished(timeoutMs);
        return QString::fromLocal8Bit(reader.readAllStandardOutput());
    }

    bool fail(const QString& reason)
    {
        error_ = reason;
        return false;
    }

    QTemporaryDir dir_;
    QProcess weston_;
    QString xDisplay_;
    QString error_;
};

}  // namespace

#define X_VERIFY(expr) QVERIFY2((expr), qPrintable(x_.error()))
#define WESTON_VERIFY(expr) QVERIFY2((expr), qPrintable(weston_.error()))

class Wayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WESTON_VERIFY(weston_.start());
        X_VERIFY(x_.connectTo(weston_.xDisplay()));
    }

    void cleanup() { x_.stopProgram(); }

    void choosesX11WhenBothAreOffered()
    {
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}, programEnvironment({})));
        x_.close(x_.window(drawingTitle));
        int code = -1;
        X_VERIFY(x_.waitForExit(&code));
        QCOMPARE(code, 0);
    }

    void keepsThePlatformTheUserNames()
    {
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {}, programEnvironment("wayland")));
        // Natively the windows name their desktop entry to the compositor, which uses it
        // to find the program's icon and menu entry.
        WESTON_VERIFY(weston_.waitForWaylandWindows(x_.programId(), {panelTitle, drawingTitle}, RGBCUT_APP_ID));
        QCOMPARE(x_.window(panelTitle), 0ul);
        QCOMPARE(x_.window(drawingTitle), 0ul);
    }

private:
    // Both displays, as a Wayland desktop sets them, and the platform the user names, if any.
    QProcessEnvironment programEnvironment(const QString& platform) const
    {
        QProcessEnvironment environment = weston_.environment();
        environment.insert("DISPLAY", weston_.xDisplay());
        environment.remove("QT_QPA_PLATFORM");
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        return environment;
    }

    Weston weston_;  // outlives the session's connection to its X server
    XSession x_;
};

QTEST_GUILESS_MAIN(Wayland)
#include "tst_wayland.moc"
