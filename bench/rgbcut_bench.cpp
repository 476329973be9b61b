// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Times a cut through the program against what the display alone costs for the same
// work, the per-pixel writes on their own, and the same section drawn through a
// QPainter; a step key against one repaint of the display alone; and a whole sweep of
// Play at zoom 1 and 4, its frames a second and the frames that came late. Then, with the
// cube window open at 512x512, a step (both windows) and the cube window's own frame until
// the new cube has reached the display, against one repaint of a ready image of the cube
// window's device size, and a sweep at zoom 1 with both windows; and a tilted section's
// rows (TPlaneGrid's ShownSpan and WriteRow) drawn alone; a step of the section across the grey
// axis against one repaint of a ready image of its size, and a sweep of Play through its 766
// sections. On whatever Qt platform it starts on. The last line sums it up for scripts.
//
// rgbcut-bench [--scale <factor>] [Qt's options]
// --scale sets QT_SCALE_FACTOR, which multiplies whatever scale Qt takes from the screen;
// the header line prints the scale in force.

#include "Application.h"
#include "Control_Panel.h"
#include "Cube_Window.h"
#include "Explorer.h"
#include "Graph2d.h"
#include "Plane_Geometry.h"
#include "display_sync.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int runsOfCut = 31;
constexpr int runsOfPixels = 301;
constexpr int runsOfNaive = 9;
constexpr int runsOfStep = 61;
constexpr int runsOfPlaneRows = 201;
constexpr int sweepZooms[] = {1, 4};
// The cube window's client area, each way, in logical pixels.
constexpr int cubeSide = 512;
// A frame that comes this many frame intervals after the one before is late.
constexpr double lateFrame = 1.5;
constexpr int dragMoves = 120;
constexpr int side = 256;
// The section across the grey axis that the plane's step and sweep show, through the middle.
constexpr TPlaneNormal greyAxis{1, 1, 1};
// Between the drawing window and the floor's beside it, so that neither covers the other.
constexpr int gapBetweenWindows = 8;
constexpr double smallestScale = 0.25;
constexpr double largestScale = 8;

template <class Work>
double millisecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Keeps the compiler from dropping writes that nothing reads afterwards.
void keep(const void* data)
{
    asm volatile("" : : "r"(data) : "memory");
}

// Lets the event loop and the display finish whatever an earlier run left behind.
void settle()
{
    QCoreApplication::processEvents();
    syncWithDisplay();
    QCoreApplication::processEvents();
}

bool waitUntilExposed(QWidget* widget)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed())) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    settle();
    return true;
}

// What the display costs for a cut: a window of the same size painting an image
// already in the screen's format, repainted as often as a cut repaints. The drawing
// window's floor paints the picture's pixels (256x256, or a plane's grid), which the painter
// enlarges at scales above 1; the cube window's (deviceSized) paints an image of its own
// device size, one to one.
class PreparedImageWindow : public QWidget {
public:
    explicit PreparedImageWindow(QSize logicalSize = {side, side}, bool deviceSized = false)
        : image_(logicalSize, QImage::Format_RGB32), written_(3 * std::size_t(image_.width()) * image_.height()),
          deviceSized_(deviceSized)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle("Prepared image");
        image_.fill(Qt::darkCyan);
        resize(logicalSize);
    }

    // Writes what a step writes, 3 bytes a pixel, and repaints once.
    void step(Byte value)
    {
        std::memset(written_.data(), value, written_.size());
        keep(written_.data());
        repaint();
    }

    // Writes what a cut writes, 3 bytes a pixel, with the repaints of a cut.
    void run(Byte value)
    {
        const std::size_t bytesPerRow = 3 * std::size_t(image_.width());
        for (int y = 0; y < image_.height(); ++y) {
            std::memset(written_.data() + y * bytesPerRow, value, bytesPerRow);
            keep(written_.data());
            if (y % 16 == 0)
                repaint();
        }
        repaint();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (deviceSized_ && (image_.size() != size() * devicePixelRatioF() ||
                             image_.devicePixelRatio() != devicePixelRatioF())) {  // made before the runs count
            image_ = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
            image_.setDevicePixelRatio(devicePixelRatioF());
            image_.fill(Qt::darkCyan);
        }
        painter.drawImage(QPoint(0, 0), image_);
    }

private:
    QImage image_;
    std::vector<Byte> written_;
    const bool deviceSized_;
};

// The same section with a painter call a pixel, for scale.
void paintSection(QImage& image, Byte c)
{
    QPainter painter(&image);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int R = 0, G = 0, B = 0;
            if (ControlPanel->RedButton->Checked()) {
                R = c, G = x, B = y;
            }
            if (ControlPanel->GreenButton->Checked()) {
                R = x, G = c, B = y;
            }
            if (ControlPanel->BlueButton->Checked()) {
                R = x, G = y, B = c;
            }
            painter.setPen(QColor(R, G, B));
            painter.drawPoint(x, y);
        }
}

void report(const char* name, const std::vector<double>& values, const char* unit)
{
    std::printf("%-6s median %8.3f %s  (min %.3f, max %.3f, %zu runs)\n", name, median(values), unit,
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
                values.size());
}

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "error: %s\n", qPrintable(message));
    Halt(1);
}

QString describe(const QRect& area)
{
    return QString("%1x%2 at (%3, %4)").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
}

struct Shown {
    const char* name;
    const QWidget* window;
};

// A display server draws only the part of a window that lies on its screen and not under
// another: a window partly off it or covered costs less to repaint. The windows must show
// whole, or the program and the floor would not pay for the same display work. The
// offscreen platform draws no screen at all.
void checkAllShowWhole(std::initializer_list<Shown> windows)
{
    if (QGuiApplication::platformName() == "offscreen")
        return;
    const QWidget& first = *windows.begin()->window;
    const QRect screen = first.screen()->geometry();
    bool whole = true;
    QStringList shown;
    for (const Shown& one : windows) {
        const QRect frame = one.window->frameGeometry();
        whole &= screen.contains(frame);
        for (const Shown& other : windows)
            whole &= &one == &other || !frame.intersects(other.window->frameGeometry());
        shown << QString("the %1 (%2)").arg(one.name, describe(frame));
    }
    if (!whole)
        fail(QString("the screen (%1, scale %2) does not show %3 whole and apart; a larger screen is needed, or "
                     "one that places windows where asked")
                 .arg(describe(screen))
                 .arg(first.devicePixelRatioF())
                 .arg(shown.join(", ")));
}

// The sweep's window alone, at its zoom.
void checkShowsWhole(const QWidget& drawing)
{
    if (QGuiApplication::platformName() != "offscreen" && !drawing.screen()->geometry().contains(drawing.frameGeometry()))
        fail(QString("the screen (%1) does not show the drawing window (%2) whole; a larger screen is needed")
                 .arg(describe(drawing.screen()->geometry()), describe(drawing.frameGeometry())));
}

struct Sweep {
    int zoom;
    bool withCube;  // the cube window open beside the drawing window
    bool acrossGreyAxis;  // the sections across the grey axis, instead of an axis's
    double framesPerSecond;
    int late;              // frames that came more than lateFrame intervals after the one before
    int lateOfItsOwnWork;  // of those, frames whose own work left too little of the frame for the display
    double medianWorkMs;   // the program's own: from a step's start to the start of its repaint
    double longestWorkMs;
};

struct Figures {
    std::vector<double> cut, floor, nsPerPixel, naive, step, stepFloor, cubeStep, cubeFrame, cubeFloor, dragWork,
        dragShown, planeGrey, planeRedGreen, planeStep, planeFloor;
    std::vector<Sweep> sweeps;
    Sweep planeSweep{};
    double refreshRate = 0;
};

// A key as the window system delivers it to a window, the drawing window unless another is named.
void pressKey(Qt::Key key, QWidget* window = nullptr)
{
    window = window ? window : Draw2D->Widget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// From a step key's arrival at the window to the new picture on the screen, against the
// floor's repaint; taking turns, as the cut and its floor do. The steps go up and down in turn.
template <class Floor>
void measureStepsAgainst(std::vector<double>& steps, std::vector<double>& floors, QWidget* window, Floor&& floor)
{
    for (int run = -2; run < runsOfStep; ++run) {
        settle();
        const double step = millisecondsOf([run, window] {
            pressKey(run % 2 ? Qt::Key_Down : Qt::Key_Up, window);
            syncWithDisplay();
        });
        settle();
        const double floorMs = millisecondsOf([&] {
            floor(run);
            syncWithDisplay();
        });
        if (run >= 0) {
            steps.push_back(step);
            floors.push_back(floorMs);
        }
    }
}

// A step in the drawing window against one repaint of a ready image of the same size, after
// writing what a step writes.
void measureStepAgainstFloor(Figures& figures, PreparedImageWindow& floorWindow)
{
    measureStepsAgainst(figures.step, figures.stepFloor, Draw2D->Widget(),
                        [&](int run) { floorWindow.step(Byte(run)); });
}

struct FrameTimes {
    std::vector<double> begunAtMs, paintedAtMs, shownAtMs, drawnMs;
};

// The timer whose ticks step Play.
QTimer* playTimer()
{
    return ControlPanel->Explorer->findChild<TTimer*>(QString(), Qt::FindDirectChildrenOnly)->findChild<QTimer*>();
}

// Records when each step of a sweep begins (the box takes the new value; a plane's step,
// which leaves the box alone, begins as Play's timer ticks), when the repaint of the
// frame's last window begins (the cube window's where it is open, else the drawing
// window's), and when that has reached the display. Of the cube window's repaint, drawing
// the cube's picture is the program's own work: drawnMs holds how long it took a frame.
class FrameClock : public QObject {
    Q_OBJECT
public:
    FrameClock(bool withCube, bool acrossGreyAxis) : withCube_(withCube), tickedBy_(acrossGreyAxis ? playTimer() : nullptr)
    {
        clock_.start();
        if (tickedBy_) {
            tickedBy_->installEventFilter(this);
        } else {
            auto* box = qobject_cast<QLineEdit*>(ControlPanel->EditCoor->Widget());
            connect(box, &QLineEdit::textChanged, this, [this] { times.begunAtMs.push_back(now()); });
        }
        shownBy()->installEventFilter(this);
        if (withCube_) {
            cubePaint_ = CubeWindow->Cube->property("OnPaint");
            CubeWindow->Cube->setProperty("OnPaint", QVariant::fromValue(MethodOf<TNotifyEvent>(this, "CubePaint")));
        }
    }
    ~FrameClock() override
    {
        shownBy()->removeEventFilter(this);
        if (tickedBy_)
            tickedBy_->removeEventFilter(this);
        if (withCube_)
            CubeWindow->Cube->setProperty("OnPaint", cubePaint_);
    }

    FrameTimes times;

public slots:
    void CubePaint(TObject* Sender)
    {
        const double start = now();
        CubeWindow->CubePaint(Sender);
        if (!times.drawnMs.empty())
            times.drawnMs.back() += now() - start;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == tickedBy_ && event->type() == QEvent::Timer)
            times.begunAtMs.push_back(now());
        if (watched == shownBy() && event->type() == QEvent::Paint) {
            times.paintedAtMs.push_back(now());
            times.drawnMs.push_back(0);
            QTimer::singleShot(0, this, [this] {
                syncWithDisplay();
                times.shownAtMs.push_back(now());
            });
        }
        return false;
    }

private:
    double now() const { return clock_.nsecsElapsed() / 1e6; }
    QWidget* shownBy() const { return withCube_ ? CubeWindow->Cube->Widget() : Draw2D->Image1->Widget(); }

    QElapsedTimer clock_;
    const bool withCube_;
    QTimer* const tickedBy_;  // for a plane's sweep
    QVariant cubePaint_;
};

// Play from 0 through 255 at the zoom: a frame for each of the 256 sections; or, across
// the grey axis, through its 766. With the cube window open, a frame has reached the display
// when the cube window's picture has; its own work then counts the drawing window's repaint,
// and the cube's picture drawn in its repaint.
Sweep measureSweep(int zoom, double refreshRate, bool withCube = false, bool acrossGreyAxis = false)
{
    const auto [least, greatest] = acrossGreyAxis ? OffsetRange(greyAxis) : std::pair(0, side - 1);
    const std::size_t frames = greatest - least + 1;
    Draw2D->SetZoom(zoom);
    if (Draw2D->Zoom() != zoom)  // the window would not fit the screen
        fail(QString("the screen is too small for the sweep at zoom %1").arg(zoom));
    pressKey(Qt::Key_Home);
    waitUntilExposed(Draw2D->Widget());
    if (withCube)
        checkAllShowWhole({{"drawing window", Draw2D->Widget()}, {"cube window", CubeWindow->Widget()}});
    else
        checkShowsWhole(*Draw2D->Widget());
    std::optional<FrameClock> clock(std::in_place, withCube, acrossGreyAxis);
    pressKey(Qt::Key_Space);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (clock->times.shownAtMs.size() < frames && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    pressKey(Qt::Key_Space);  // stops, and draws the box's section once more
    const FrameTimes times = clock->times;
    clock.reset();
    Draw2D->SetZoom(1);
    if (times.shownAtMs.size() < frames)
        fail(QString("the sweep at zoom %1 showed only %2 frames in a minute").arg(zoom).arg(times.shownAtMs.size()));
    const std::vector<double>& at = times.shownAtMs;
    const double period = 1000 / refreshRate;
    Sweep sweep{zoom, withCube, acrossGreyAxis, (frames - 1) / ((at[frames - 1] - at[0]) / 1000), 0, 0, 0, 0};
    // Own work and the display's part of each frame; a late frame is the program's when the
    // display's part alone would have fitted the frame.
    std::vector<double> work;
    for (std::size_t frame = 0; frame < frames; ++frame)
        work.push_back(times.paintedAtMs[frame] - times.begunAtMs[frame] + times.drawnMs[frame]);
    for (std::size_t frame = 1; frame < frames; ++frame) {
        if (at[frame] - at[frame - 1] <= lateFrame * period)
            continue;
        ++sweep.late;
        const double display = at[frame] - times.paintedAtMs[frame] - times.drawnMs[frame];
        sweep.lateOfItsOwnWork += display <= period && work[frame] > period - display;
    }
    sweep.medianWorkMs = median(work);
    sweep.longestWorkMs = *std::max_element(work.begin(), work.end());
    return sweep;
}

// Cut and floor take turns, so that the machine's changing load falls on both alike.
void measureCutAgainstFloor(Figures& figures, PreparedImageWindow& floorWindow)
{
    for (int run = -2; run < runsOfCut; ++run) {
        ControlPanel->EditCoor->SetText(QString::number(run & 0xFF));
        settle();
        const double cut = millisecondsOf([] {
            ControlPanel->Button1->Click();
            syncWithDisplay();
        });
        settle();
        const double floor = millisecondsOf([&] {
            floorWindow.run(Byte(run));
            syncWithDisplay();
        });
        if (run >= 0) {  // the first runs warm caches up
            figures.cut.push_back(cut);
            figures.floor.push_back(floor);
        }
    }
}

// Start itself with the drawing window hidden: a hidden window's repaint does nothing,
// which leaves the writes of a cut.
void measurePixels(Figures& figures)
{
    Draw2D->SetVisible(false);
    for (int run = 0; run < runsOfPixels; ++run) {
        ControlPanel->EditCoor->SetText(QString::number(run & 0xFF));
        const double ms = millisecondsOf([] { ControlPanel->Rez_RGB(nullptr); });
        figures.nsPerPixel.push_back(ms * 1e6 / (side * side));
    }
    Draw2D->SetVisible(true);
}

void measureNaive(Figures& figures)
{
    QImage image(side, side, QImage::Format_BGR888);
    for (int run = 0; run < runsOfNaive; ++run)
        figures.naive.push_back(millisecondsOf([&] { paintSection(image, Byte(run)); }));
}

// A tilted section drawn as the windows and the files draw it: for every row of the grid,
// ShownSpan and WriteRow into a 24-bit row, in ms. The largest, across the grey axis
// through the middle of the cube (418x362 pixels), and R - G = 0.
void measurePlaneRows(Figures& figures)
{
    const auto rows = [](std::vector<double>& into, TPlaneNormal normal, int k) {
        const TPlaneGrid grid(normal);
        std::vector<Byte> row(3 * std::size_t(grid.Width()));
        for (int run = -3; run < runsOfPlaneRows; ++run) {
            const double ms = millisecondsOf([&] {
                for (int y = 0; y < grid.Height(); ++y) {
                    const TPixelSpan span = grid.ShownSpan(k, y);
                    grid.WriteRow(k, y, span, row.data() + 3 * span.First);
                    keep(row.data());
                }
            });
            if (run >= 0)
                into.push_back(ms);
        }
    };
    rows(figures.planeGrey, {1, 1, 1}, 382);
    rows(figures.planeRedGreen, {1, -1, 0}, 0);
}

void showOrFail(QWidget* window)
{
    if (!waitUntilExposed(window))
        fail("the windows never showed on platform " + QGuiApplication::platformName());
}

void showAt(QWidget& window, QPoint at)
{
    window.move(at);
    window.show();
    showOrFail(&window);
}

// The section across the grey axis through the middle, with the floor's window beside the
// drawing window: a step against one repaint of a ready image of the plane's size, after
// writing what a step writes; then Play through its 766 sections at zoom 1. Back to the
// axes' sections after.
void measurePlane(Figures& figures)
{
    ControlPanel->Explorer->ShowPlane(greyAxis, MiddleOffset(greyAxis));
    QWidget* drawing = Draw2D->Widget();
    showOrFail(drawing);
    const TPlaneGrid grid(greyAxis);
    const QSize picture(grid.Width(), grid.Height());
    if (Draw2D->Image1->Widget()->size() != picture)
        fail(QString("the drawing window's picture is %1x%2, not the plane's %3x%4")
                 .arg(Draw2D->Image1->Widget()->width())
                 .arg(Draw2D->Image1->Widget()->height())
                 .arg(picture.width())
                 .arg(picture.height()));
    PreparedImageWindow floorWindow(picture);
    const QRect beside = drawing->frameGeometry();
    showAt(floorWindow, {beside.right() + 1 + gapBetweenWindows, beside.top()});
    checkAllShowWhole({{"drawing window", drawing}, {"floor's window", &floorWindow}});
    measureStepsAgainst(figures.planeStep, figures.planeFloor, drawing, [&](int run) { floorWindow.step(Byte(run)); });
    floorWindow.hide();
    figures.planeSweep = measureSweep(1, figures.refreshRate, false, true);
    pressKey(Qt::Key_R);
}

// The cube window's own frame: the section moved one step along its axis, until the cube's
// new picture has reached the display. The step above adds the drawing window's frame.
void measureCubeFrame(Figures& figures)
{
    for (int run = -2; run < runsOfStep; ++run) {
        settle();
        const double frame = millisecondsOf([run] {
            CubeWindow->ShowSection(TSection{0, Byte(100 + run % 2)});
            syncWithDisplay();
        });
        if (run >= 0)
            figures.cubeFrame.push_back(frame);
    }
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A drag across the cube window with the section in it, the pointer moved once a frame,
// 2 logical pixels across and 1 up or down: each move turns the cube, which is drawn
// anew. For each move, its own work (the move handled, the cube drawn and handed to the
// display) and the time until the turned cube has reached the display.
void measureDrag(Figures& figures)
{
    QWidget* cube = CubeWindow->Cube->Widget();
    const QPoint from = cube->rect().center();
    sendMouse(cube, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int move = 1; move <= dragMoves; ++move) {
        const QPoint at = from + QPoint(2 * move, move <= dragMoves / 2 ? move : dragMoves - move);
        settle();
        QElapsedTimer clock;
        clock.start();
        sendMouse(cube, QEvent::MouseMove, at, Qt::NoButton);
        figures.dragWork.push_back(clock.nsecsElapsed() / 1e6);
        syncWithDisplay();
        figures.dragShown.push_back(clock.nsecsElapsed() / 1e6);
    }
    sendMouse(cube, QEvent::MouseButtonRelease, from, Qt::LeftButton);
    CubeWindow->SetView(TCubeWindow::DefaultView);
}

// The cube window open at its size beside the drawing window, the floor's under it, which
// leaves room on the screen at scale 3: a step until the cube's new picture has reached the
// display, against one repaint of a ready image of the cube window's device size.
void measureCubeStep(Figures& figures)
{
    ControlPanel->Cube->ShowCube();
    CubeWindow->SetClientWidth(cubeSide);
    CubeWindow->SetClientHeight(cubeSide);
    showOrFail(CubeWindow->Widget());
    if (CubeWindow->Cube->Widget()->size() != QSize(cubeSide, cubeSide))
        fail(QString("the cube window's picture is %1x%2, not %3x%3")
                 .arg(CubeWindow->Cube->Widget()->width())
                 .arg(CubeWindow->Cube->Widget()->height())
                 .arg(cubeSide));
    PreparedImageWindow floorWindow({cubeSide, cubeSide}, true);
    const QRect cube = CubeWindow->Widget()->frameGeometry();
    showAt(floorWindow, {cube.left(), cube.bottom() + 1 + gapBetweenWindows});
    checkAllShowWhole({{"drawing window", Draw2D->Widget()},
                       {"cube window", CubeWindow->Widget()},
                       {"floor's window", &floorWindow}});
    measureStepsAgainst(figures.cubeStep, figures.cubeFloor, CubeWindow->Widget(), [&](int) { floorWindow.repaint(); });
    measureCubeFrame(figures);
    measureDrag(figures);
    floorWindow.hide();
}

// Shows the program's windows, then the floor's beside the drawing window, and measures;
// then the same with the cube window open.
Figures measure()
{
    Application->CreateForm(ControlPanel);
    QWidget* drawing = Draw2D->Widget();
    showOrFail(drawing);
    showOrFail(ControlPanel->Widget());
    PreparedImageWindow floorWindow;
    const QRect beside = drawing->frameGeometry();
    showAt(floorWindow, {beside.right() + 1 + gapBetweenWindows, beside.top()});
    checkAllShowWhole({{"drawing window", drawing}, {"floor's window", &floorWindow}});
    Figures figures;
    measureCutAgainstFloor(figures, floorWindow);
    measureStepAgainstFloor(figures, floorWindow);
    measurePixels(figures);
    measureNaive(figures);
    measurePlaneRows(figures);
    floorWindow.hide();
    figures.refreshRate = RefreshRate(Draw2D);
    for (int zoom : sweepZooms)
        figures.sweeps.push_back(measureSweep(zoom, figures.refreshRate));
    measurePlane(figures);
    measureCubeStep(figures);
    figures.sweeps.push_back(measureSweep(1, figures.refreshRate, true));
    return figures;
}

void print(const Figures& figures)
{
    std::printf("platform %s, scale %g, section %dx%d, 17 repaints a cut\n",
                qPrintable(QGuiApplication::platformName()), Draw2D->Widget()->devicePixelRatioF(), side, side);
    report("cut", figures.cut, "ms");
    report("floor", figures.floor, "ms");
    report("pixels", figures.nsPerPixel, "ns a pixel");
    report("naive", figures.naive, "ms");
    report("step", figures.step, "ms");
    report("floor1", figures.stepFloor, "ms");
    report("planeG", figures.planeGrey, "ms for the rows of R + G + B = 382");
    report("planeR", figures.planeRedGreen, "ms for the rows of R - G = 0");
    const QSize cube = CubeWindow->Cube->Widget()->size();
    std::printf("cube window %dx%d, %dx%d device pixels: a step until its picture is shown, its own frame, and its floor\n",
                cube.width(), cube.height(), CubeWindow->Cube->Bitmap()->Width(), CubeWindow->Cube->Bitmap()->Height());
    report("cube", figures.cubeStep, "ms");
    report("frameC", figures.cubeFrame, "ms");
    report("floorC", figures.cubeFloor, "ms");
    report("drag", figures.dragWork, "ms of own work a move");
    report("dragS", figures.dragShown, "ms until the turned cube is shown");
    report("planeS", figures.planeStep, "ms for a step of R + G + B = k");
    report("planeF", figures.planeFloor, "ms for its floor, one repaint of a ready image its size");
    std::vector<Sweep> sweeps = figures.sweeps;
    sweeps.push_back(figures.planeSweep);
    for (const Sweep& sweep : sweeps)
        std::printf("sweep at zoom %d%s: %.1f frames a second (screen %.1f Hz); %d frames late, %d of them by "
                    "their own work; work a frame median %.3f ms, longest %.3f ms\n",
                    sweep.zoom,
                    sweep.withCube         ? " with the cube window"
                    : sweep.acrossGreyAxis ? " across the grey axis"
                                           : "",
                    sweep.framesPerSecond, figures.refreshRate, sweep.late, sweep.lateOfItsOwnWork,
                    sweep.medianWorkMs, sweep.longestWorkMs);
    const double cut = median(figures.cut);
    const double floor = median(figures.floor);
    const double step = median(figures.step);
    const double stepFloor = median(figures.stepFloor);
    const double cubeStep = median(figures.cubeStep);
    const double cubeFrame = median(figures.cubeFrame);
    const double cubeFloor = median(figures.cubeFloor);
    std::printf("cut_ms=%.3f floor_ms=%.3f ratio=%.2f ns_per_pixel=%.2f naive_ms=%.3f step_ms=%.3f step_floor_ms=%.3f "
                "step_ratio=%.2f",
                cut, floor, cut / floor, median(figures.nsPerPixel), median(figures.naive), step, stepFloor,
                step / stepFloor);
    for (const Sweep& sweep : figures.sweeps) {
        const std::string name = sweep.withCube ? "cube_sweep" : "sweep" + std::to_string(sweep.zoom);
        std::printf(" %s_fps=%.1f %s_late=%d %s_late_own=%d", name.c_str(), sweep.framesPerSecond, name.c_str(),
                    sweep.late, name.c_str(), sweep.lateOfItsOwnWork);
    }
    std::printf(" plane_rows_ms=%.3f plane_rows_rg_ms=%.3f", median(figures.planeGrey), median(figures.planeRedGreen));
    const double planeStep = median(figures.planeStep), planeFloor = median(figures.planeFloor);
    std::printf(" plane_step_ms=%.3f plane_floor_ms=%.3f plane_ratio=%.2f plane_sweep_fps=%.1f plane_sweep_late=%d "
                "plane_sweep_late_own=%d",
                planeStep, planeFloor, planeStep / planeFloor, figures.planeSweep.framesPerSecond,
                figures.planeSweep.late, figures.planeSweep.lateOfItsOwnWork);
    std::printf(" cube_ms=%.3f cube_frame_ms=%.3f cube_floor_ms=%.3f cube_ratio=%.2f", cubeStep, cubeFrame, cubeFloor,
                cubeFrame / cubeFloor);
    // A move whose own work leaves less of a frame than the display took for it is late by it.
    const double period = 1000 / figures.refreshRate;
    int dragLateOwn = 0;
    for (std::size_t move = 0; move < figures.dragWork.size(); ++move) {
        const double work = figures.dragWork[move], display = figures.dragShown[move] - work;
        dragLateOwn += work + display > period && display <= period && work > period - display;
    }
    std::printf(" drag_ms=%.3f drag_longest_ms=%.3f drag_late_own=%d", median(figures.dragShown),
                *std::max_element(figures.dragShown.begin(), figures.dragShown.end()), dragLateOwn);
    std::printf("\n");
    std::fflush(stdout);
}

// Takes --scale and its value out of the arguments, leaving Qt's, and sets the scale
// Qt starts with. Ends the program on a value that is no scale.
void takeScaleOption(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") != 0)
            continue;
        char* end = nullptr;
        const double scale = i + 1 < argc ? std::strtod(argv[i + 1], &end) : 0;
        if (!end || end == argv[i + 1] || *end || !(scale >= smallestScale && scale <= largestScale)) {
            std::fprintf(stderr, "error: --scale takes a number from %g to %g\n", smallestScale, largestScale);
            std::exit(2);
        }
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
        std::copy(argv + i + 2, argv + argc + 1, argv + i);  // argv[argc] is the null pointer
        argc -= 2;
        return;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    takeScaleOption(argc, argv);
    Application->Initialize(argc, argv);
    // A failing Start would leave nothing worth timing; end at once, from inside the handler.
    Application->SetOnException([](TObject*, std::exception_ptr error) {
        std::fprintf(stderr, "error: %s\n", qPrintable(TApplication::ExceptionMessage(error)));
        std::_Exit(1);
    });
    print(measure());
    Halt(0);
}

#include "rgbcut_bench.moc"
