// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The real program under its own Xvfb, used as a person would: the pointer on its
// buttons and picture, the keyboard in its edit box, a window manager's close request,
// the screen read back pixel by pixel, and the clipboard read by another program.
// RGBCUT_E2E_WINDOW_MANAGER=openbox runs it all under openbox, which frames the
// windows; unset, on the bare server.

#include "CoordinateTexts.h"
#include "Rgbcut.h"
#include "XSession.h"

#include <QProcess>
#include <QTest>

using namespace rgbcut;

#define X_VERIFY(expr) QVERIFY2((expr), qPrintable(x_.error()))

class E2E : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QByteArray manager = qgetenv("RGBCUT_E2E_WINDOW_MANAGER");
        if (manager != "" && manager != "openbox")
            QFAIL("RGBCUT_E2E_WINDOW_MANAGER names no window manager this suite knows: " + manager);
        windowManager_ = manager == "openbox" ? WindowManager::Openbox : WindowManager::Absent;
        X_VERIFY(x_.startServer(windowManager_));
    }

    // Each test gets a program of its own, just started.
    void init()
    {
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}));
        panel_ = x_.window(panelTitle);
        drawing_ = x_.window(drawingTitle);
    }

    void cleanup() { x_.stopProgram(); }

    void startsWhite() { X_VERIFY(x_.waitForImage(drawing_, whiteSection())); }

    void windowsStandAsDesigned_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("size");

        QTest::newRow("control panel") << panelTitle << panelCorner << panelSize;
        QTest::newRow("drawing window") << drawingTitle << drawingCorner << drawingSize;
    }

    // Left and Top place the outer corner: the frame's under a window manager, whether
    // or not the window changed its size once shown; the client area's on a bare server.
    void windowsStandAsDesigned()
    {
        QFETCH(QString, title);
        QFETCH(QPoint, corner);
        QFETCH(QSize, size);

        const WindowId window = x_.window(title);
        X_VERIFY(x_.waitForPlace(window, corner, size));
        if (windowManager_ != WindowManager::Absent)
            QVERIFY2(x_.geometry(window).top() > corner.y(), "no title bar above the client area");
    }

    // A window manager that starts while the windows are on the screen frames them
    // where they stand: the frames' corners at Left and Top.
    void windowManagerStartedLaterFramesTheWindowsInPlace()
    {
        if (windowManager_ != WindowManager::Absent)
            QSKIP("runs on the bare server only");
        X_VERIFY(x_.startWindowManager(WindowManager::Openbox));
        const bool inPlace = x_.waitUntilFramed(panel_) && x_.waitUntilFramed(drawing_) &&
                             x_.waitForPlace(panel_, panelCorner, panelSize) &&
                             x_.waitForPlace(drawing_, drawingCorner, drawingSize);
        const QString error = x_.error();
        x_.stopWindowManager();
        QVERIFY2(inPlace, qPrintable(error));
    }

    void drawsTheChosenSectionOnStart_data()
    {
        QTest::addColumn<QList<Axis>>("axes");  // radio buttons clicked, in order
        QTest::addColumn<QString>("text");      // its coordinate from the table of coordinate texts

        QTest::newRow("Green 0") << QList{Axis::Green} << "0";
        QTest::newRow("Blue 255") << QList{Axis::Blue} << "255";
        QTest::newRow("Red again after Blue") << QList{Axis::Blue, Axis::Red} << "64";
        QTest::newRow("300 keeps its low byte") << QList{Axis::Green} << "300";
        QTest::newRow("-1 is 255") << QList{Axis::Red} << "-1";
        QTest::newRow("$FF is hex") << QList{Axis::Blue} << "$FF";
        QTest::newRow("leading spaces") << QList{Axis::Green} << "  7";
        QTest::newRow("no digits is 0") << QList{Axis::Red} << "abc";
        QTest::newRow("digits before letters") << QList{Axis::Blue} << "12abc";
        QTest::newRow("sign, digits, letter") << QList{Axis::Green} << "-12x";
    }

    // Start draws the section of what the panel shows: first as it comes up (Red,
    // 128), then after another axis and coordinate are chosen. Choosing alone
    // leaves the drawing as it is.
    void drawsTheChosenSectionOnStart()
    {
        QFETCH(QList<Axis>, axes);
        QFETCH(QString, text);
        const std::optional<qint32> value = valueOf(text);
        QVERIFY2(value, "the text is not in the table of coordinate texts");

        const QImage first = expectedSection(Axis::Red, 128);
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, first));

        for (Axis axis : axes)
            X_VERIFY(x_.click(panel_, radioButton(axis)));
        X_VERIFY(x_.click(panel_, coordinateBox));
        X_VERIFY(x_.key("ctrl+a"));
        X_VERIFY(x_.type(text));
        X_VERIFY(x_.settle(panel_));
        X_VERIFY(x_.shows(drawing_, first));

        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(axes.last(), coordinateOf(*value))));
    }

    void returnInTheCoordinateBoxStarts_data()
    {
        QTest::addColumn<QString>("key");

        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "KP_Enter";
    }

    // Typing a coordinate and pressing Return draws its section, as Start would.
    void returnInTheCoordinateBoxStarts()
    {
        QFETCH(QString, key);
        X_VERIFY(x_.click(panel_, coordinateBox));
        X_VERIFY(x_.key("ctrl+a"));
        X_VERIFY(x_.type("200"));
        X_VERIFY(x_.key(key));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 200)));
    }

    // Return presses the focused button: Tab from the coordinate box reaches Start, then Exit.
    void returnPressesTheFocusedButton()
    {
        X_VERIFY(x_.click(panel_, coordinateBox));
        X_VERIFY(x_.key("ctrl+a"));
        X_VERIFY(x_.type("77"));
        X_VERIFY(x_.key("Tab"));
        X_VERIFY(x_.key("Return"));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 77)));
        X_VERIFY(x_.key("Tab"));
        X_VERIFY(x_.key("Return"));
        expectExitCodeZero();
    }

    void exitEndsTheProgram()
    {
        X_VERIFY(x_.click(panel_, exitButton));
        expectExitCodeZero();
    }

    void closingTheDrawingWindowEndsTheProgram()
    {
        x_.close(drawing_);
        expectExitCodeZero();
    }

    // The panel only hides: the program goes on until the drawing window closes.
    void closingThePanelKeepsTheProgramRunning()
    {
        x_.close(panel_);
        X_VERIFY(x_.waitUntilHidden(panel_));
        X_VERIFY(x_.settle(drawing_));
        QVERIFY(x_.programRunning());
        QVERIFY(x_.isMapped(drawing_));

        x_.close(drawing_);
        expectExitCodeZero();
    }

    // Hovering over the picture right after Start in the panel: a tooltip, though the
    // panel is the active window; it goes when the pointer leaves the picture.
    void hoveringOverThePictureShowsATooltip()
    {
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.hover(drawing_, {37, 200}));
        X_VERIFY(x_.waitForTooltip());
        X_VERIFY(x_.hover(panel_, startButton));
        X_VERIFY(x_.waitUntilNoTooltip());
    }

    void tooltipChangesWhereThePictureDoes_data()
    {
        QTest::addColumn<double>("scale");

        for (double scale : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QString("scale %1").arg(scale))) << scale;
    }

    // The pointer steps along the picture's diagonal device pixel by device pixel, across
    // block edges in the middle and onto the last device pixel. A tooltip's text cannot be
    // read off the screen, but two tooltips with the same text look the same: the tooltip
    // must change from one device pixel to the next exactly where the picture does. Taking
    // the pointer's logical position rounded instead changes it inside a block at every
    // scale but 1, and shows none on the last device pixel at 2 and 3.
    void tooltipChangesWhereThePictureDoes()
    {
        QFETCH(double, scale);
        QProcessEnvironment environment = x_.programEnvironment();
        environment.insert("QT_SCALE_FACTOR", QString::number(scale));
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}, environment));
        panel_ = x_.window(panelTitle);
        drawing_ = x_.window(drawingTitle);
        X_VERIFY(x_.click(panel_, startButton * scale));
        X_VERIFY(x_.settle(drawing_));
        const int side = qRound(256 * scale);
        const QImage picture = x_.grab(drawing_, QRect(0, 0, side, side));
        QCOMPARE(picture.pixel(side - 1, side - 1), qRgb(128, 255, 255));  // Red at 128, drawn whole

        QList<int> steps;
        for (int d = 198; d <= 206; ++d)
            steps.append(d);
        for (int d = side - 4; d < side; ++d)
            steps.append(d);
        X_VERIFY(x_.hover(drawing_, {steps.first(), steps.first()}));
        X_VERIFY(x_.waitForTooltip());
        QImage before;
        for (int d : steps) {
            X_VERIFY(x_.hover(drawing_, {d, d}));
            X_VERIFY(x_.settle(drawing_));
            const QImage tooltip = x_.tooltipImage();
            QVERIFY2(!tooltip.isNull(), qPrintable(QString("no tooltip at device pixel %1").arg(d)));
            if (steps.contains(d - 1)) {
                const bool pictureChanges = picture.pixel(d - 1, d - 1) != picture.pixel(d, d);
                QVERIFY2((tooltip != before) == pictureChanges,
                         qPrintable(QString("from device pixel %1 to %2 the picture %3, the tooltip %4")
                                        .arg(d - 1)
                                        .arg(d)
                                        .arg(pictureChanges ? "changes" : "stays")
                                        .arg(pictureChanges ? "stays" : "changes")));
            }
            before = tooltip;
        }
    }

    // Copy in the drawing window: another program pastes the section with its exact values.
    void copiedPicturePastesUnchanged()
    {
        X_VERIFY(x_.click(panel_, radioButton(Axis::Green)));
        X_VERIFY(x_.click(panel_, startButton));
        const QImage section = expectedSection(Axis::Green, 128);
        X_VERIFY(x_.waitForImage(drawing_, section));
        X_VERIFY(x_.click(drawing_, {10, 10}));  // the drawing window takes the keyboard
        X_VERIFY(x_.key("ctrl+c"));
        const QImage pasted = x_.pasteImage();
        X_VERIFY(!pasted.isNull());
        QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), section);
    }

    // As when a session ends or XWayland dies: the program ends as any Qt program does,
    // with status 1 and never by a signal.
    void endsWhenItsDisplayGoesAway()
    {
        XSession own;
        QVERIFY2(own.startServer(windowManager_) && own.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}),
                 qPrintable(own.error()));
        own.stopServer();
        int code = -1;
        QVERIFY2(own.waitForExit(&code), qPrintable(own.error()));
        QCOMPARE(code, 1);
    }

    void endsWithStatusOneWhenQtCannotStart_data()
    {
        QTest::addColumn<QString>("platform");

        QTest::newRow("X11 with no display") << "xcb";
        QTest::newRow("a platform that does not exist") << "nonesuch";
    }

    // A start-up that fails in Qt itself ends as any other does: Qt says why, and the
    // status is 1, never a signal.
    void endsWithStatusOneWhenQtCannotStart()
    {
        if (windowManager_ != WindowManager::Absent)
            QSKIP("runs on the bare server only");
        QFETCH(QString, platform);
        QProcessEnvironment environment = x_.programEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", platform);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(RGBCUT_BINARY);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("no Qt platform plugin could be initialized"));
    }

private:
    void expectExitCodeZero()
    {
        int code = -1;
        X_VERIFY(x_.waitForExit(&code));
        QCOMPARE(code, 0);
    }

    XSession x_;
    WindowManager windowManager_ = WindowManager::Absent;
    WindowId panel_ = 0;
    WindowId drawing_ = 0;
};

QTEST_GUILESS_MAIN(E2E)
#include "tst_e2e.moc"
