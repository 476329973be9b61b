// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The real program under its own Xvfb, used as a person would: the pointer on its
// buttons and picture, the keyboard in its edit box, a window manager's close request,
// the screen read back pixel by pixel, and the clipboard read by another program.
// RGBCUT_E2E_WINDOW_MANAGER runs it all under a desktop's window manager, which frames
// the windows (openbox, xfwm4, icewm, awesome, mutter, kwin); unset, on the bare server.
// RGBCUT_E2E_SCREEN gives the server a screen of that size ("1366x768") instead of its own.

#include "CoordinateTexts.h"
#include "Cube_Geometry.h"
#include "Images.h"
#include "Plane_Geometry.h"
#include "Rgbcut.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace rgbcut;

#define X_VERIFY(expr) QVERIFY2((expr), qPrintable(x_.error()))

namespace {

const QString saveTitle = "Save picture";
// The error box is titled with the program's name.
const QString errorBoxTitle = "rgbcut";

// The section the dialog saves, as another program reads the file back.
QImage readBack(const QString& fileName)
{
    return QImage(fileName, "png").convertToFormat(QImage::Format_RGB32);
}

QByteArray contentsOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// As on a disk that is full: no file of the program may grow past 200 bytes (a section's
// PNG file takes a kilobyte or more), and
// a write past that fails (rather than ending the program, as the signal would). The
// limit holds for shared memory too, so the program must then draw without it
// (QT_XCB_NO_MITSHM).
void limitFileSize()
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200, 200};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A screen's size as "1366x768"; the suite's own if none is named.
std::optional<QSize> screenNamed(const QString& name)
{
    if (name.isEmpty())
        return largeScreen;
    static const QRegularExpression size(R"(^(\d+)x(\d+)$)");
    const QRegularExpressionMatch match = size.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

}  // namespace

class E2E : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString name = qEnvironmentVariable("RGBCUT_E2E_WINDOW_MANAGER");
        const std::optional<WindowManager> manager = windowManagerNamed(name);
        if (!manager)
            QFAIL(qPrintable("RGBCUT_E2E_WINDOW_MANAGER names no window manager this suite knows: " + name));
        windowManager_ = *manager;
        const QString screenName = qEnvironmentVariable("RGBCUT_E2E_SCREEN");
        const std::optional<QSize> screen = screenNamed(screenName);
        if (!screen)
            QFAIL(qPrintable("RGBCUT_E2E_SCREEN names no screen size, as 1366x768 does: " + screenName));
        X_VERIFY(x_.startServer(windowManager_, *screen));
    }

    // Each test gets a program of its own, just started.
    void init()
    {
        X_VERIFY(x_.windowManagerRuns());
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}));
        panel_ = x_.window(panelTitle);
        drawing_ = x_.window(drawingTitle);
    }

    void cleanup() { x_.stopProgram(); }

    void startsWhite() { X_VERIFY(x_.waitForImage(drawing_, whiteSection())); }

    // Left and Top place the outer corner: the frame's under a window manager, whether
    // or not the window changed its size once shown; the client area's on a bare server.
    // The panel's Width and Height are its frame's too, whatever frame the window manager
    // draws, so that it ends before the drawing window, tops level; the drawing window's
    // client area is the program's choice.
    void windowsStandAsDesigned()
    {
        if (windowManager_ == WindowManager::Absent)
            X_VERIFY(x_.waitForPlace(panel_, panelCorner, panelSize));
        else
            X_VERIFY(x_.waitForFrame(panel_, {panelCorner, panelFrameSize}));
        X_VERIFY(x_.waitForPlace(drawing_, drawingCorner, drawingSize));
        if (windowManager_ != WindowManager::Absent)
            for (const WindowId window : {panel_, drawing_})
                QVERIFY2(x_.geometry(window).top() > x_.frameGeometry(window).top(), "no title bar above the client area");
    }

    // Window managers place a window when it is mapped and read its title and size
    // then: each window is mapped once, already titled, sized and placed. Where the
    // window manager cannot say beforehand how thick its frame will be, the panel may
    // fit its size to the frame once, without moving.
    void eachWindowIsMappedOnceAsItStays()
    {
        X_VERIFY(x_.startTracedProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}));
        const WindowId panel = x_.window(panelTitle);
        const WindowId drawing = x_.window(drawingTitle);
        X_VERIFY(x_.settle(panel) && x_.settle(drawing));
        const QMap<WindowId, TopLevelRequests> requests = topLevelRequests(x_.traceLog(), x_.rootWindow());
        const bool framesKnownBeforehand = windowManager_ == WindowManager::Absent ||
                                           x_.windowManagerSupports("_NET_REQUEST_FRAME_EXTENTS");
        for (const auto& [title, window] : {std::pair{panelTitle, panel}, std::pair{drawingTitle, drawing}}) {
            QVERIFY2(requests.contains(window), qPrintable("no requests for the window \"" + title + "\""));
            const TopLevelRequests& made = requests[window];
            QCOMPARE(made.maps, 1);
            QCOMPARE(made.titleWhenMapped, title);
            QVERIFY2(made.titlesAfterMapping.isEmpty(), qPrintable(title + " retitled to " + made.titlesAfterMapping.join(", ")));
            const QSize size = x_.geometry(window).size();
            if (framesKnownBeforehand || window == drawing) {
                QVERIFY2(made.changesAfterMapping.isEmpty(),
                         qPrintable(title + " configured after mapping: " + made.changesAfterMapping.join("; ")));
                QCOMPARE(made.sizeWhenMapped, size);
            } else {
                QVERIFY2(made.changesAfterMapping.size() <= 1,
                         qPrintable(title + " configured after mapping: " + made.changesAfterMapping.join("; ")));
                for (const QString& change : made.changesAfterMapping)
                    QVERIFY2(!change.contains("x=") && !change.contains("y="), qPrintable(title + " moved: " + change));
            }
        }
    }

    // The window manager is asked once what frame it will draw, for both windows, about a
    // window made for the question; the answer is read only after the server has said it
    // came, not polled for, and the question is done with before either window is mapped.
    void asksTheFrameToComeOnceAndReadsItWhenTold()
    {
        X_VERIFY(x_.startTracedProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}));
        X_VERIFY(x_.settle(x_.window(panelTitle)) && x_.settle(x_.window(drawingTitle)));
        const FrameQuestion question = frameQuestion(x_.traceLog());
        QCOMPARE(question.asked, 1);
        QVERIFY2(!question.readBeforeTold, "the answer was read before the server said it came");
        QVERIFY2(question.doneBeforeMapping, "the question's window was not destroyed before the windows were mapped");
    }

    void bothWindowsCarryTheProgramsIcon_data()
    {
        QTest::addColumn<bool>("installed");  // an icon in the icon theme, or only the one compiled in

        QTest::newRow("compiled in") << false;
        QTest::newRow("from the icon theme") << true;
    }

    // The window manager shows the icon of the desktop's theme, and the program's own where
    // the theme has none.
    void bothWindowsCarryTheProgramsIcon()
    {
        QFETCH(bool, installed);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        QImage expected(RGBCUT_ICON_PNG);
        QVERIFY(!expected.isNull());
        if (installed) {
            expected = QImage(expected.size(), QImage::Format_ARGB32);
            expected.fill(qRgba(12, 34, 56, 255));
            QVERIFY(installIcon(data.path(), expected));
        }
        QProcessEnvironment environment = x_.programEnvironment();
        environment.insert("XDG_DATA_DIRS", data.path());
        environment.insert("XDG_DATA_HOME", data.filePath("home"));
        environment.insert("HOME", data.filePath("home"));
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}, environment));
        for (const QString& title : {panelTitle, drawingTitle}) {
            const QList<QImage> icons = x_.icons(x_.window(title));
            QVERIFY2(!icons.isEmpty(), qPrintable(title + " has no icon"));
            QVERIFY2(icons.contains(expected.convertToFormat(QImage::Format_ARGB32)),
                     qPrintable(title + " has another icon"));
        }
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

    void terminationSignalEndsTheProgramInOrder_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::newRow("at rest") << false;
        QTest::newRow("with the Save dialog open") << true;
    }

    // Asked to end as a session asks at logout (SIGTERM), even from within a dialog, the
    // program closes its windows itself and ends as a program so asked does: 128 + 15.
    void terminationSignalEndsTheProgramInOrder()
    {
        QFETCH(bool, inDialog);
        if (inDialog)
            openSaveDialog();
        QCOMPARE(::kill(pid_t(x_.programId()), SIGTERM), 0);
        int code = -1;
        X_VERIFY(x_.waitForExit(&code));
        QCOMPARE(code, 128 + SIGTERM);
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
    // panel is the active window (unless the window manager's focus follows the
    // pointer); it goes when the pointer leaves the picture.
    void hoveringOverThePictureShowsATooltip()
    {
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.hoverUntilTooltip(drawing_, {37, 200}));
        X_VERIFY(x_.hover(panel_, startButton));
        X_VERIFY(x_.waitUntilNoTooltip());
    }

    void tooltipChangesWhereThePictureDoes_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("zoom");

        for (double scale : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::newRow(qPrintable(QString("scale %1").arg(scale))) << scale << 1;
        for (double scale : {1.25, 1.5, 3.0})
            QTest::newRow(qPrintable(QString("scale %1, zoom 2").arg(scale))) << scale << 2;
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
        QFETCH(int, zoom);
        QProcessEnvironment environment = x_.programEnvironment();
        environment.insert("QT_SCALE_FACTOR", QString::number(scale));
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}, environment));
        panel_ = x_.window(panelTitle);
        drawing_ = x_.window(drawingTitle);
        X_VERIFY(x_.click(panel_, startButton * scale));
        if (zoom == 2) {
            focusDrawingWindow();
            X_VERIFY(x_.key("ctrl+plus"));
        }
        const int side = qRound(256 * zoom * scale);
        // The window manager grows the window in its own time (kwin after the pings below).
        QTRY_COMPARE_WITH_TIMEOUT(x_.geometry(drawing_).size(), QSize(side, side), 20'000);
        X_VERIFY(x_.settle(drawing_));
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
        X_VERIFY(x_.focus(drawing_));
        X_VERIFY(x_.key("ctrl+c"));
        const QImage pasted = x_.pasteImage();
        X_VERIFY(!pasted.isNull());
        QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), section);
    }

    // --axis and --coordinate start the panel with them and the section drawn, the text
    // read as the box reads it; Qt's own options work beside them.
    void commandLineDrawsTheChosenSectionAtOnce()
    {
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}, x_.programEnvironment(),
                                 {"-platform", "xcb", "--axis", "blue", "--coordinate", "$40"}));
        X_VERIFY(x_.waitForImage(x_.window(drawingTitle), expectedSection(Axis::Blue, 0x40)));
    }

    void savesThePictureWhereTheDialogProposes_data()
    {
        QTest::addColumn<QString>("folder");  // in the home folder, made first if not empty

        QTest::newRow("the Pictures folder") << "Pictures";
        QTest::newRow("home, with no Pictures folder") << "";
    }

    // Ctrl+S in the drawing window, and Return on the name the dialog proposes: the file
    // holds exactly the picture.
    void savesThePictureWhereTheDialogProposes()
    {
        QFETCH(QString, folder);
        QTemporaryDir home;
        QVERIFY(folder.isEmpty() || QDir(home.path()).mkdir(folder));
        startAtHome(home, {"--axis", "green", "--coordinate", "200"});
        const QImage section = expectedSection(Axis::Green, 200);
        X_VERIFY(x_.waitForImage(drawing_, section));

        openSaveDialog();
        X_VERIFY(x_.key("Return"));
        X_VERIFY(x_.waitForWindows(saveTitle, 0));
        X_VERIFY(x_.settle(drawing_));
        const QString saved =
            QDir(home.path()).filePath(folder.isEmpty() ? "rgbcut-green-200.png" : folder + "/rgbcut-green-200.png");
        QCOMPARE(readBack(saved), section);
    }

    // Ctrl+S while Play sweeps: the sweep goes on behind the dialog, and the file holds
    // exactly the section its proposed name says, the one shown when Save was asked for.
    void savingDuringASweepWritesTheSectionItNames()
    {
        QTemporaryDir home;
        startAtHome(home, {"--coordinate", "128"});
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 128)));
        focusDrawingWindow();
        X_VERIFY(x_.key("space"));
        int seen = -1;
        QVERIFY2(waitForRedSection([](int c) { return c > 130; }, &seen),
                 qPrintable(QString("the sweep stands at %1").arg(seen)));
        openSaveDialog();
        // Moved off the drawing window, which it covers, to see the sweep draw on: what the
        // window shows then is no longer what the dialog proposes.
        const WindowId dialog = x_.window(saveTitle);
        X_VERIFY(x_.move(dialog, x_.frameGeometry(drawing_).topRight() + QPoint(50, 0)));
        X_VERIFY(x_.settle(drawing_));
        const int shown = redShown();
        QVERIFY(waitForRedSection([&](int c) { return c != shown; }));
        X_VERIFY(x_.focus(dialog));
        X_VERIFY(x_.key("Return"));
        X_VERIFY(x_.waitForWindows(saveTitle, 0));
        X_VERIFY(x_.settle(drawing_));

        const QStringList saved = QDir(home.path()).entryList({"rgbcut-red-*.png"}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        static const QRegularExpression name(R"(^rgbcut-red-(\d{3})\.png$)");
        const QRegularExpressionMatch named = name.match(saved.first());
        QVERIFY2(named.hasMatch(), qPrintable(saved.first()));
        COMPARE_IMAGES(readBack(home.filePath(saved.first())), expectedSection(Axis::Red, named.captured(1).toInt()));
        focusDrawingWindow();
        X_VERIFY(x_.key("Escape"));
        X_VERIFY(x_.settle(drawing_));
    }

    // A file of that name is replaced once the user says yes.
    void savingOverAFileAsksFirst()
    {
        QTemporaryDir home;
        const QString old = home.filePath("rgbcut-red-128.png");
        QVERIFY(writeFile(old, "not a picture"));
        startAtHome(home, {"--coordinate", "128"});
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 128)));

        openSaveDialog();
        const WindowId dialog = x_.window(saveTitle);
        X_VERIFY(x_.key("Return"));
        X_VERIFY(x_.waitForWindows(saveTitle, 2));  // the dialog and its question
        X_VERIFY(x_.waitForKeyboardInAnother(saveTitle, dialog));
        X_VERIFY(x_.key("y"));
        X_VERIFY(x_.waitForWindows(saveTitle, 0));
        X_VERIFY(x_.settle(drawing_));
        QCOMPARE(readBack(old), expectedSection(Axis::Red, 128));
    }

    void aFailedSaveSaysSoAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("typed");  // into the dialog's name box; empty: the name proposed
        QTest::addColumn<bool>("diskFull");

        QTest::newRow("a folder that is a file") << "old/picture.png" << false;
        QTest::newRow("replacing a file on a full disk") << "" << true;
    }

    // The error box comes, the old file and the folder stay as they were, and the program
    // carries on.
    void aFailedSaveSaysSoAndKeepsTheOldFile()
    {
        QFETCH(QString, typed);
        QFETCH(bool, diskFull);
        QTemporaryDir home;
        const QString old = home.filePath(typed.isEmpty() ? "rgbcut-red-128.png" : "old");
        const QByteArray oldContents(1000, 'o');
        QVERIFY(writeFile(old, oldContents));
        startAtHome(home, {"--coordinate", "128"}, diskFull ? limitFileSize : std::function<void()>(),
                    diskFull ? QStringList{"QT_XCB_NO_MITSHM=1"} : QStringList{});
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 128)));

        openSaveDialog();
        const WindowId dialog = x_.window(saveTitle);
        if (!typed.isEmpty()) {
            X_VERIFY(x_.key("ctrl+a"));
            X_VERIFY(x_.type(typed));
        }
        X_VERIFY(x_.key("Return"));
        if (typed.isEmpty()) {
            X_VERIFY(x_.waitForWindows(saveTitle, 2));
            X_VERIFY(x_.waitForKeyboardInAnother(saveTitle, dialog));
            X_VERIFY(x_.key("y"));
        }
        X_VERIFY(x_.waitForWindows(errorBoxTitle, 1));
        X_VERIFY(x_.focus(x_.window(errorBoxTitle)));
        X_VERIFY(x_.key("Return"));
        X_VERIFY(x_.waitForWindows(errorBoxTitle, 0));

        QCOMPARE(contentsOf(old), oldContents);
        // No temporary file left beside it (Qt keeps its own settings in hidden folders).
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(old).fileName()});
        X_VERIFY(x_.click(panel_, radioButton(Axis::Blue)));
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Blue, 128)));
    }

    // Ctrl+F, a colour typed and Return: the section through it, its pixel ringed on the
    // screen, which another step takes away; the copy holds the section alone.
    void findingAColourShowsItsSectionRinged()
    {
        X_VERIFY(x_.click(panel_, startButton));
        focusDrawingWindow();
        X_VERIFY(x_.key("ctrl+f"));
        X_VERIFY(x_.type("#102030"));
        X_VERIFY(x_.key("Return"));
        const QImage section = expectedSection(Axis::Red, 16);
        X_VERIFY(x_.waitForImage(drawing_, ringed(section, {32, 48})));
        X_VERIFY(x_.key("ctrl+c"));
        const QImage pasted = x_.pasteImage();
        X_VERIFY(!pasted.isNull());
        QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), section);
        X_VERIFY(x_.key("Up"));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 17)));
    }

    // --colour starts with the section through the colour drawn and its pixel ringed.
    void commandLineFindsAColour()
    {
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}, x_.programEnvironment(),
                                 {"--axis", "green", "--colour", "darkorchid"}));
        X_VERIFY(x_.waitForImage(x_.window(drawingTitle), ringed(expectedSection(Axis::Green, 50), {153, 204})));
    }

    // C opens the cube window beside the drawing window and the panel, showing the section in
    // its exact colours; a step taken in it shows the next section there and in the drawing window.
    void cubeWindowShowsTheSectionExactly()
    {
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 128)));
        focusDrawingWindow();
        X_VERIFY(x_.key("c"));
        X_VERIFY(x_.waitForWindows(cubeTitle, 1));
        const WindowId cube = x_.window(cubeTitle);
        X_VERIFY(waitForCubeSection(cube, Axis::Red, 128));
        for (const WindowId other : {panel_, drawing_})
            QVERIFY(!x_.frameGeometry(cube).intersects(x_.frameGeometry(other)));
        X_VERIFY(x_.focus(cube));
        X_VERIFY(x_.key("Up"));
        X_VERIFY(waitForCubeSection(cube, Axis::Red, 129));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 129)));
    }

    // Across the grey axis, chosen from the picture's menu with the keyboard: the window takes
    // the plane's size and shows the section exactly, the step keys move it through its
    // range, and an axis key brings the axis's section back.
    void cutAcrossTheGreyAxisFromTheMenu()
    {
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 128)));
        focusDrawingWindow();
        X_VERIFY(x_.key("Menu"));
        X_VERIFY(x_.settle(drawing_));
        for (int entry = 1; entry <= 5; ++entry)  // to Cut, past Zoom out, disabled at actual size
            X_VERIFY(x_.key("Down"));
        X_VERIFY(x_.key("Right"));  // into Cut, on its first entry
        for (int entry = 1; entry <= 3; ++entry)
            X_VERIFY(x_.key("Down"));
        X_VERIFY(x_.key("Return"));
        X_VERIFY(x_.waitForImage(drawing_, expectedPlane({1, 1, 1}, 382)));
        const struct {
            const char* key;
            int k;
        } steps[] = {{"Up", 383}, {"Next", 367}, {"Home", 0}, {"End", 765}};
        for (const auto& step : steps) {
            X_VERIFY(x_.key(step.key));
            X_VERIFY(x_.waitForImage(drawing_, expectedPlane({1, 1, 1}, step.k)));
        }
        X_VERIFY(x_.key("r"));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 128)));
        X_VERIFY(x_.waitForPlace(drawing_, drawingCorner, drawingSize));
    }

    // --plane with --offset and no file starts with the plane's section drawn.
    void commandLineDrawsAPlane()
    {
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}, x_.programEnvironment(),
                                 {"--plane", "1,-1,0", "--offset", "-40"}));
        X_VERIFY(x_.waitForImage(x_.window(drawingTitle), expectedPlane({1, -1, 0}, -40)));
    }

    // --cube opens the cube window at start, with the section drawn in it.
    void commandLineOpensTheCube()
    {
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle, cubeTitle}, x_.programEnvironment(),
                                 {"--cube", "--axis", "blue", "--coordinate", "40"}));
        X_VERIFY(waitForCubeSection(x_.window(cubeTitle), Axis::Blue, 40));
    }

    void stepKeysRedrawAndThePanelFollows_data()
    {
        QTest::addColumn<QString>("text");   // typed into the coordinate box first; empty for none
        QTest::addColumn<QStringList>("keys");  // pressed in the drawing window, as xdotool names them
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<int>("c");

        QTest::newRow("Up") << "" << QStringList{"Up"} << Axis::Red << 129;
        QTest::newRow("Down") << "" << QStringList{"Down"} << Axis::Red << 127;
        QTest::newRow("Page Up") << "" << QStringList{"Prior"} << Axis::Red << 144;
        QTest::newRow("Page Down twice") << "" << QStringList{"Next", "Next"} << Axis::Red << 96;
        QTest::newRow("Home") << "" << QStringList{"Home"} << Axis::Red << 0;
        QTest::newRow("End") << "" << QStringList{"End"} << Axis::Red << 255;
        QTest::newRow("no wrap past 255") << "" << QStringList{"End", "Up", "Prior"} << Axis::Red << 255;
        QTest::newRow("no wrap below 0") << "" << QStringList{"Home", "Down", "Next"} << Axis::Red << 0;
        QTest::newRow("Page Up stops at 255") << "250" << QStringList{"Prior"} << Axis::Red << 255;
        QTest::newRow("G keeps the coordinate") << "" << QStringList{"g"} << Axis::Green << 128;
        QTest::newRow("B, then R") << "" << QStringList{"b", "r"} << Axis::Red << 128;
        QTest::newRow("B, then Up") << "" << QStringList{"b", "Up"} << Axis::Blue << 129;
        QTest::newRow("Shift+G") << "" << QStringList{"shift+g"} << Axis::Green << 128;
        QTest::newRow("Shift+B") << "" << QStringList{"shift+b"} << Axis::Blue << 128;
        QTest::newRow("B, then Shift+R") << "" << QStringList{"b", "shift+r"} << Axis::Red << 128;
        QTest::newRow("from the text by Start's reading") << "300" << QStringList{"Up"} << Axis::Red << 45;
        QTest::newRow("from a text with no digits") << "abc" << QStringList{"Down"} << Axis::Red << 0;
        QTest::newRow("hexadecimal") << "$FF" << QStringList{"Down"} << Axis::Red << 254;
        QTest::newRow("an axis key writes the value") << "-1" << QStringList{"g"} << Axis::Green << 255;
    }

    // Each key redraws at once; the panel names what is shown, so Start draws it again.
    void stepKeysRedrawAndThePanelFollows()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        QFETCH(Axis, axis);
        QFETCH(int, c);
        if (!text.isEmpty())
            typeCoordinate(text);
        focusDrawingWindow();
        for (const QString& key : keys)
            X_VERIFY(x_.key(key));
        const QImage expected = expectedSection(axis, c);
        X_VERIFY(x_.waitForImage(drawing_, expected));
        expectStartToKeep(expected);
    }

    void wheelStepsOneANotch_data()
    {
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("c");

        QTest::newRow("away from the user") << 1 << 129;
        QTest::newRow("towards the user, three notches") << -3 << 125;
    }

    void wheelStepsOneANotch()
    {
        QFETCH(int, notches);
        QFETCH(int, c);
        X_VERIFY(x_.turnWheel(drawing_, {100, 100}, notches));
        pointerOffThePicture();
        const QImage expected = expectedSection(Axis::Red, c);
        X_VERIFY(x_.waitForImage(drawing_, expected));
        expectStartToKeep(expected);
    }

    void zoomShowsExactBlocks_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("zoom");

        QTest::newRow("Ctrl+plus") << QStringList{"ctrl+plus"} << 2;
        QTest::newRow("Ctrl+=") << QStringList{"ctrl+equal"} << 2;
        QTest::newRow("up to 8 and no further") << QStringList(8, "ctrl+plus") << 8;
        QTest::newRow("Ctrl+minus") << QStringList{"ctrl+plus", "ctrl+plus", "ctrl+minus"} << 2;
        QTest::newRow("not below 1") << QStringList{"ctrl+minus"} << 1;
        QTest::newRow("Ctrl+0 is actual size") << QStringList{"ctrl+plus", "ctrl+plus", "ctrl+0"} << 1;
    }

    // The client area is 256 times the zoom, every block exact; a step draws zoomed too,
    // and Copy still gives the picture itself.
    void zoomShowsExactBlocks()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, zoom);
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 128)));
        focusDrawingWindow();
        for (const QString& key : keys)
            X_VERIFY(x_.key(key));
        X_VERIFY(x_.waitForPlace(drawing_, drawingCorner, drawingSize * zoom));
        X_VERIFY(x_.waitForImage(drawing_, zoomed(expectedSection(Axis::Red, 128), zoom)));
        X_VERIFY(x_.key("Down"));
        X_VERIFY(x_.waitForImage(drawing_, zoomed(expectedSection(Axis::Red, 127), zoom)));
        X_VERIFY(x_.key("ctrl+c"));
        const QImage pasted = x_.pasteImage();
        X_VERIFY(!pasted.isNull());
        QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), expectedSection(Axis::Red, 127));
    }

    // Zoom stops at the largest zoom whose window fits the screen (zoom 2 on a laptop's
    // 1366x768), its blocks exact, and a window near the screen's far corner moves back
    // inside as it grows.
    void zoomKeepsTheWindowInsideTheScreen()
    {
        X_VERIFY(x_.click(panel_, startButton));
        const QImage section = expectedSection(Axis::Red, 128);
        X_VERIFY(x_.waitForImage(drawing_, section));
        if (windowManager_ != WindowManager::Absent)
            X_VERIFY(x_.waitUntilFramed(drawing_));
        const QRect screen = x_.geometry(x_.rootWindow());
        // The frame the program reckons with: the window manager's, or on the bare server the
        // one the forms were designed with.
        const QSize frame = windowManager_ == WindowManager::Absent
                                ? panelFrameSize - panelSize
                                : x_.frameGeometry(drawing_).size() - x_.geometry(drawing_).size();
        const int zoom = std::min({8, (screen.width() - frame.width()) / drawingSize.width(),
                                   (screen.height() - frame.height()) / drawingSize.height()});
        X_VERIFY(x_.move(drawing_, screen.bottomRight() - QPoint(300, 300)));
        X_VERIFY(x_.settle(drawing_));
        const QRect moved = x_.frameGeometry(drawing_);
        const QSize growth = drawingSize * (zoom - 1);
        QVERIFY2(!screen.contains(moved.adjusted(0, 0, growth.width(), growth.height())),
                 qPrintable("zoomed where it stands, at " + described(moved) + ", the window would fit"));

        focusDrawingWindow();
        for (int press = 0; press < 8; ++press)
            X_VERIFY(x_.key("ctrl+plus"));
        X_VERIFY(x_.settle(drawing_));
        QTRY_VERIFY2_WITH_TIMEOUT(
            x_.geometry(drawing_).size() == drawingSize * zoom && screen.contains(x_.frameGeometry(drawing_)),
            qPrintable(QString("the window stands at %1 with %2x%3 inside, on a screen of %4x%5 at zoom %6")
                           .arg(described(x_.frameGeometry(drawing_)))
                           .arg(x_.geometry(drawing_).width())
                           .arg(x_.geometry(drawing_).height())
                           .arg(screen.width())
                           .arg(screen.height())
                           .arg(zoom)),
            20'000);
        X_VERIFY(x_.waitForImage(drawing_, zoomed(section, zoom)));
    }

    // At zoom 2 the tooltip names the block under the pointer on both of its pixels, and
    // the next block one pixel on: it shows what the tooltip at zoom 1 shows for that value.
    void tooltipAtZoomTwoNamesTheBlock()
    {
        X_VERIFY(x_.click(panel_, radioButton(Axis::Green)));
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Green, 128)));
        // Away from the window's top-left corner, whose first pixels mutter keeps for itself.
        const QList<int> pixels{37, 128, 255};
        QList<QImage> atActualSize;
        for (int pixel : pixels)
            atActualSize.append(tooltipAt({pixel, pixel}));
        focusDrawingWindow();
        X_VERIFY(x_.key("ctrl+plus"));
        X_VERIFY(x_.waitForPlace(drawing_, drawingCorner, drawingSize * 2));
        for (qsizetype i = 0; i < pixels.size(); ++i) {
            const int first = 2 * pixels[i];
            COMPARE_IMAGES(tooltipAt({first, first}), atActualSize[i]);
            COMPARE_IMAGES(tooltipAt({first + 1, first + 1}), atActualSize[i]);
            COMPARE_IMAGES(tooltipAt({first + 1, first}), atActualSize[i]);
        }
        QVERIFY(tooltipAt({2 * pixels[0] + 2, 2 * pixels[0] + 2}) != atActualSize[0]);
    }

    // Space plays up from the box's value, on from 255 to 0; stopped by Space, Escape or
    // Start, it shows exactly the section the panel names, and draws no more.
    void playSweepsAndStopsExactly_data()
    {
        QTest::addColumn<QString>("stop");  // a key, or "Start"

        QTest::newRow("Space") << "space";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Start") << "Start";
    }

    void playSweepsAndStopsExactly()
    {
        QFETCH(QString, stop);
        focusDrawingWindow();
        X_VERIFY(x_.key("End"));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 255)));
        X_VERIFY(x_.key("space"));
        // Past the wrap, and sweeping on.
        QVERIFY(waitForRedSection([](int c) { return c > 0 && c < 100; }));
        if (stop == "Start")
            X_VERIFY(x_.click(panel_, startButton));
        else
            X_VERIFY(x_.key(stop));
        X_VERIFY(x_.settle(drawing_));
        const int c = redShown();
        const QImage expected = expectedSection(Axis::Red, c);
        X_VERIFY(x_.shows(drawing_, expected));
        QTest::qWait(300);  // many frames
        X_VERIFY(x_.shows(drawing_, expected));
        expectStartToKeep(expected);
    }

    // A held Space acts once, however often the server repeats it. The server repeats it once
    // in the second it is held: a Space that acted on the repeat as well would stop the sweep
    // it started. The sweep must run on after the key is let go however long it was held, so
    // the second waits for no event. Three holds, a tap stopping the sweep between them: a
    // repeat taken for a press need not show each time.
    void aHeldSpacePlaysOnce()
    {
        const std::optional<XSession::KeyRepeat> serverRepeat = x_.keyRepeat();
        X_VERIFY(serverRepeat);
        const auto restore = qScopeGuard([&] { x_.setKeyRepeat(*serverRepeat); });
        X_VERIFY(x_.setKeyRepeat({250, 60'000}));
        focusDrawingWindow();
        for (int hold = 1; hold <= 3; ++hold) {
            if (hold > 1)
                X_VERIFY(x_.key("space"));
            X_VERIFY(x_.keyDown("space"));
            QTest::qWait(1000);
            X_VERIFY(x_.keyUp("space"));
            X_VERIFY(x_.settle(drawing_));
            for (int look = 0; look < 2; ++look) {
                const int shown = redShown();
                QVERIFY2(waitForRedSection([&](int c) { return c != shown; }),
                         qPrintable(QString("the sweep stands still after hold %1").arg(hold)));
            }
        }
    }

    // A held step key keeps stepping, as the server repeats it, and the panel names the
    // section where it stopped.
    void aHeldStepKeyKeepsStepping()
    {
        focusDrawingWindow();
        X_VERIFY(x_.key("Home"));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(Axis::Red, 0)));
        X_VERIFY(x_.keyDown("Up"));
        QVERIFY(waitForRedSection([](int c) { return c >= 3; }));
        X_VERIFY(x_.keyUp("Up"));
        X_VERIFY(x_.settle(drawing_));
        const QImage expected = expectedSection(Axis::Red, redShown());
        X_VERIFY(x_.shows(drawing_, expected));
        expectStartToKeep(expected);
    }

    void exitDuringASweepEndsWithStatusZero()
    {
        focusDrawingWindow();
        X_VERIFY(x_.key("space"));
        QVERIFY(waitForRedSection([](int c) { return c > 130; }));
        X_VERIFY(x_.click(panel_, exitButton));
        expectExitCodeZero();
    }

    void closingTheDrawingWindowDuringASweepEndsWithStatusZero()
    {
        focusDrawingWindow();
        X_VERIFY(x_.key("space"));
        QVERIFY(waitForRedSection([](int c) { return c > 130; }));
        x_.close(drawing_);
        expectExitCodeZero();
    }

    void contextMenuOpensEveryWay_data()
    {
        QTest::addColumn<QString>("way");  // a key, or "right click"

        QTest::newRow("right click") << "right click";
        QTest::newRow("Menu key") << "Menu";
        QTest::newRow("Shift+F10") << "shift+F10";
    }

    // Its third entry, chosen by the keyboard, zooms in.
    void contextMenuOpensEveryWay()
    {
        QFETCH(QString, way);
        focusDrawingWindow();
        if (way == "right click")
            X_VERIFY(x_.click(drawing_, {100, 100}, 3));
        else
            X_VERIFY(x_.key(way));
        X_VERIFY(x_.settle(drawing_));
        for (int entry = 1; entry <= 3; ++entry)
            X_VERIFY(x_.key("Down"));
        X_VERIFY(x_.key("Return"));
        X_VERIFY(x_.waitForPlace(drawing_, drawingCorner, drawingSize * 2));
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
    // What the program asked of the server for a window of its own on the root window.
    struct TopLevelRequests {
        int maps = 0;
        QString titleWhenMapped;
        QSize sizeWhenMapped;
        QStringList titlesAfterMapping;
        QStringList changesAfterMapping;  // moves and resizes, as xtrace writes them
    };

    // Reads xtrace's log, where each request names its window as window=0x...
    static QMap<WindowId, TopLevelRequests> topLevelRequests(const QString& log, WindowId root)
    {
        static const QRegularExpression request(R"(Request\(\d+\): (\w+) (.*\bwindow=0x([0-9a-f]+).*)$)",
                                                QRegularExpression::MultilineOption);
        static const QRegularExpression parent(R"(parent=0x([0-9a-f]+))");
        static const QRegularExpression size(R"(width=(\d+) height=(\d+))");
        static const QRegularExpression title(R"(property=0x[0-9a-f]+\("WM_NAME"\).* data='(.*)'$)");
        static const QRegularExpression change(R"(values=\{(.*(?:x|y|width|height)=.*)\})");
        QMap<WindowId, TopLevelRequests> windows;
        for (auto match = request.globalMatch(log); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QString name = found.captured(1);
            const QString rest = found.captured(2);
            const WindowId window = found.captured(3).toULong(nullptr, 16);
            if (name == "CreateWindow" && parent.match(rest).captured(1).toULong(nullptr, 16) == root) {
                const QRegularExpressionMatch created = size.match(rest);
                windows[window].sizeWhenMapped = {created.captured(1).toInt(), created.captured(2).toInt()};
            }
            if (!windows.contains(window))
                continue;
            TopLevelRequests& made = windows[window];
            const bool mapped = made.maps > 0;
            if (name == "MapWindow") {
                ++made.maps;
            } else if (name == "ChangeProperty") {
                const QRegularExpressionMatch retitled = title.match(rest);
                if (retitled.hasMatch() && mapped)
                    made.titlesAfterMapping.append(retitled.captured(1));
                else if (retitled.hasMatch())
                    made.titleWhenMapped = retitled.captured(1);
            } else if (name == "ConfigureWindow") {
                if (const QRegularExpressionMatch changed = change.match(rest); changed.hasMatch()) {
                    if (mapped)
                        made.changesAfterMapping.append(changed.captured(1));
                    else if (const QRegularExpressionMatch resized = size.match(rest); resized.hasMatch())
                        made.sizeWhenMapped = {resized.captured(1).toInt(), resized.captured(2).toInt()};
                }
            }
        }
        return windows;
    }

    // How the program asked the window manager about the frame to come (_NET_REQUEST_FRAME_EXTENTS).
    struct FrameQuestion {
        int asked = 0;
        bool readBeforeTold = false;     // _NET_FRAME_EXTENTS of the question's window
        bool doneBeforeMapping = false;  // its window destroyed before the first MapWindow
    };

    // Reads xtrace's log in order: the requests the program made and the events it was sent.
    static FrameQuestion frameQuestion(const QString& log)
    {
        static const QRegularExpression line(R"((Request\(\d+\):|Event) (\w+)(?:\(\d+\))? (.*)$)",
                                             QRegularExpression::MultilineOption);
        static const QRegularExpression window(R"(\bwindow=0x([0-9a-f]+))");
        const QString extents = R"(("_NET_FRAME_EXTENTS"))";
        FrameQuestion question;
        QSet<WindowId> asked;
        QSet<WindowId> told;
        bool mapped = false;
        for (auto match = line.globalMatch(log); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const bool request = found.captured(1) != "Event";
            const QString name = found.captured(2);
            const QString rest = found.captured(3);
            const WindowId about = window.match(rest).captured(1).toULong(nullptr, 16);
            if (request && name == "SendEvent" && rest.contains(R"(("_NET_REQUEST_FRAME_EXTENTS"))")) {
                ++question.asked;
                asked.insert(about);
            } else if (!request && name == "PropertyNotify" && rest.contains(extents)) {
                told.insert(about);
            } else if (request && name == "GetProperty" && rest.contains(extents) && asked.contains(about)) {
                question.readBeforeTold |= !told.contains(about);
            } else if (request && name == "DestroyWindow" && asked.contains(about)) {
                question.doneBeforeMapping = !mapped;
            } else if (request && name == "MapWindow") {
                mapped = true;
            }
        }
        return question;
    }

    // An icon theme as the desktop installs one, in <folder>/icons, holding the program's icon.
    static bool installIcon(const QString& folder, const QImage& icon)
    {
        const QString theme = folder + "/icons/hicolor";
        QFile index(theme + "/index.theme");
        return QDir().mkpath(theme + "/48x48/apps") && index.open(QIODevice::WriteOnly) &&
               index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n") > 0 &&
               icon.save(theme + "/48x48/apps/" RGBCUT_APP_ID ".png");
    }

    // A program whose home folder is `home`, started with `arguments`, its environment
    // with the settings given too.
    void startAtHome(const QTemporaryDir& home, const QStringList& arguments, const std::function<void()>& inChild = {},
                     const QStringList& settings = {})
    {
        QProcessEnvironment environment = x_.programEnvironment();
        environment.insert("HOME", home.path());
        environment.remove("XDG_CONFIG_HOME");
        for (const QString& setting : settings)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}, environment, arguments, inChild));
        panel_ = x_.window(panelTitle);
        drawing_ = x_.window(drawingTitle);
    }

    // Ctrl+S in the drawing window, which opens the dialog with the keyboard in it.
    void openSaveDialog()
    {
        X_VERIFY(x_.focus(drawing_));
        X_VERIFY(x_.key("ctrl+s"));
        X_VERIFY(x_.waitForWindows(saveTitle, 1));
        X_VERIFY(x_.focus(x_.window(saveTitle)));
    }

    // The drawing window takes the keyboard, and the pointer leaves the picture, where its
    // tooltip would cover what the screen is read for.
    void focusDrawingWindow()
    {
        X_VERIFY(x_.focus(drawing_));
        pointerOffThePicture();
    }

    // Onto the drawing window's title bar, where a window manager whose focus follows the
    // pointer (awesome) leaves the keyboard with the window; on the bare server, where the
    // window keeps the focus it took, onto the panel.
    void pointerOffThePicture()
    {
        const QRect client = x_.geometry(drawing_);
        const QRect frame = x_.frameGeometry(drawing_);
        if (frame.top() < client.top())
            X_VERIFY(x_.hoverOnScreen({client.center().x(), client.top() - std::min(5, client.top() - frame.top())}));
        else
            X_VERIFY(x_.hover(panel_, startButton));
        X_VERIFY(x_.waitUntilNoTooltip());
    }

    // Until the cube window shows the section, seen from the default view, in its exact colours.
    bool waitForCubeSection(WindowId cube, Axis axis, int c)
    {
        QString difference;
        int compared = 0;
        const bool shown = x_.waitUntil(
            [&] {
                const QSize size = x_.geometry(cube).size();
                const QImage image = x_.grab(cube, QRect(QPoint(0, 0), size));
                difference = cubeSectionDifference(image, size, TView{}, 1, axis, c, &compared);
                // Thousands of the section's pixels stand clear of the marks at this size.
                return difference.isEmpty() && compared > 1000;
            },
            {});
        return shown || x_.fail(QString("the cube window does not show the section: %1 (%2 pixels compared)")
                                    .arg(difference.isEmpty() ? "too few of its pixels" : difference)
                                    .arg(compared));
    }

    void typeCoordinate(const QString& text)
    {
        X_VERIFY(x_.click(panel_, coordinateBox));
        X_VERIFY(x_.key("ctrl+a"));
        X_VERIFY(x_.type(text));
    }

    // Start draws the section the panel names: the same picture if the panel names it.
    void expectStartToKeep(const QImage& expected)
    {
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.settle(panel_));
        X_VERIFY(x_.settle(drawing_));
        X_VERIFY(x_.shows(drawing_, expected));
    }

    // The coordinate of the Red section shown, read from its top-left pixel (c, 0, 0); -1 if
    // the picture is no Red section (white at the start).
    int redShown()
    {
        const QImage corner = x_.grab(drawing_, QRect(0, 0, 1, 1));
        const QRgb pixel = corner.isNull() ? qRgb(255, 255, 255) : corner.pixel(0, 0);
        return qGreen(pixel) == 0 && qBlue(pixel) == 0 ? qRed(pixel) : -1;
    }

    // Waits until the Red section shown is one that `reached` takes, reading the picture once a
    // check; false after the timeout, with the last section seen in *seen. A sweep moves on
    // between two reads: a condition that read it twice, or read it again once it held, as
    // QTRY_VERIFY does, would see a section it passed already and fail.
    bool waitForRedSection(const std::function<bool(int)>& reached, int* seen = nullptr)
    {
        int c = -1;
        const bool done = QTest::qWaitFor([&] { return reached(c = redShown()); }, 20'000);
        if (seen)
            *seen = c;
        return done;
    }

    // What the tooltip shows with the pointer at `at` on the picture, come up afresh.
    QImage tooltipAt(QPoint at)
    {
        if (!x_.hover(panel_, startButton) || !x_.waitUntilNoTooltip() || !x_.hoverUntilTooltip(drawing_, at) ||
            !x_.settle(drawing_)) {
            qWarning("no tooltip at %d, %d: %s", at.x(), at.y(), qPrintable(x_.error()));
            return {};
        }
        return x_.tooltipImage();
    }

    static QImage zoomed(const QImage& image, int zoom)
    {
        QImage blocks(image.size() * zoom, QImage::Format_RGB32);
        for (int y = 0; y < blocks.height(); ++y)
            for (int x = 0; x < blocks.width(); ++x)
                blocks.setPixel(x, y, image.pixel(x / zoom, y / zoom));
        return blocks;
    }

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
