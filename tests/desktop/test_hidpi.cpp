// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The section on screens of more than one device pixel to the pixel (QT_SCALE_FACTOR,
// set per run): each value shows as a block of its own colour, never blended with its
// neighbours, the image at its own size from the window's top-left corner.

#include "Cube_View.h"
#include "Cube_Window.h"
#include "Finder.h"
#include "Program.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <bitset>
#include <cmath>
#include <memory>

namespace {

constexpr int coordinate = 77;

// The image's columns (or rows) that device pixel d overlaps at the given scale.
std::pair<int, int> overlapped(int d, qreal scale)
{
    const int first = int(std::floor(d / scale));
    const int last = int(std::ceil((d + 1) / scale)) - 1;
    return {std::min(first, 255), std::min(last, 255)};
}

// Every device pixel of the image's square holds the Blue section's colour of one of
// the image pixels it overlaps, and every image pixel shows somewhere. Where the
// scale is whole, each overlaps exactly one: a uniform block of scale x scale.
QString unblendedSection(const QImage& shown, qreal scale)
{
    const int side = qRound(256 * scale);
    if (shown.width() < side || shown.height() < side)
        return QString("%1x%2 device pixels, fewer than %3 a side").arg(shown.width()).arg(shown.height()).arg(side);
    auto seen = std::make_unique<std::bitset<256 * 256>>();
    for (int dy = 0; dy < side; ++dy) {
        const auto [firstRow, lastRow] = overlapped(dy, scale);
        for (int dx = 0; dx < side; ++dx) {
            const auto [firstColumn, lastColumn] = overlapped(dx, scale);
            const QRgb p = shown.pixel(dx, dy);
            const int x = qRed(p), y = qGreen(p);
            if (qBlue(p) != coordinate || x < firstColumn || x > lastColumn || y < firstRow || y > lastRow)
                return QString("device pixel (%1, %2) is %3, not the colour of image pixels (%4..%5, %6..%7)")
                    .arg(dx).arg(dy).arg(p, 8, 16).arg(firstColumn).arg(lastColumn).arg(firstRow).arg(lastRow);
            seen->set(y * 256 + x);
        }
    }
    if (!seen->all())
        return QString("%1 of the 65536 values do not show").arg(65536 - seen->count());
    return {};
}

// The whole drawing window, in device pixels.
QImage wholeDrawingWindow()
{
    return onScreen(Draw2D->Widget());
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachValueShowsAsItsOwnBlock();
    void eachValueShowsAsItsOwnBlockAfterAStep_data();
    void eachValueShowsAsItsOwnBlockAfterAStep();
    void blocksStayInPlaceAcrossTheLargestZooms_data();
    void blocksStayInPlaceAcrossTheLargestZooms();
    void imageKeepsItsOwnSizeInALargerWindow();
    void pixelUnderThePointerIsThePixelShown();
    void tooltipFollowsThePointerToTheLastDevicePixel();
    void ringLiesOnThePicturesBlocks_data();
    void ringLiesOnThePicturesBlocks();
    void cubeIsDrawnAtTheScreensScale();
    void tiltedSectionShowsAsBlocksAfterAStep();

private:
    qreal scale_ = 1;
};

void HiDpiTest::init()
{
    createProgram();
    if (QTest::currentTestFailed())
        return;
    scale_ = Draw2D->Widget()->devicePixelRatio();
    // Qt holds the factor in single precision: 1.7 is 1.69999694824.
    QCOMPARE(float(scale_), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toFloat());
}

void HiDpiTest::cleanup()
{
    Application->DestroyForms();
}

void HiDpiTest::eachValueShowsAsItsOwnBlock()
{
    start(Axis::Blue, QString::number(coordinate));
    const QImage shown = wholeDrawingWindow();
    QCOMPARE(shown.size(), QSize(qRound(256 * scale_), qRound(256 * scale_)));
    const QString fault = unblendedSection(shown, scale_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A step draws every row in one repaint, which at a whole-number scale goes straight into
// the window, each value repeated across and down its block.
void HiDpiTest::eachValueShowsAsItsOwnBlockAfterAStep_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("actual size") << 1;
    QTest::newRow("zoomed") << 2;
}

void HiDpiTest::eachValueShowsAsItsOwnBlockAfterAStep()
{
    QFETCH(int, zoom);
    start(Axis::Blue, QString::number(coordinate - 1));
    Draw2D->SetZoom(zoom);
    QTest::keyClick(Draw2D->Widget(), Qt::Key_Up);
    const QImage shown = wholeDrawingWindow();
    QCOMPARE(shown.size(), QSize(qRound(256 * zoom * scale_), qRound(256 * zoom * scale_)));
    const QString fault = unblendedSection(shown, zoom * scale_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Enlarged up to 24 times, blocks must not creep a device pixel away from their places
// towards the picture's far side, whether a cut or a step drew them; the pointer names
// the value shown at every device pixel.
void HiDpiTest::blocksStayInPlaceAcrossTheLargestZooms_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("step");
    QTest::newRow("Start at zoom 7") << 7 << false;
    QTest::newRow("Start at zoom 8") << 8 << false;
    QTest::newRow("step at zoom 8") << 8 << true;
}

void HiDpiTest::blocksStayInPlaceAcrossTheLargestZooms()
{
    QFETCH(int, zoom);
    QFETCH(bool, step);
    Draw2D->SetZoom(zoom);
    start(step ? Axis::Red : Axis::Blue, QString::number(coordinate));
    if (step)
        QTest::keyClick(Draw2D->Widget(), Qt::Key_B);  // the Blue section at the same coordinate
    const qreal times = zoom * scale_;
    const int side = qRound(256 * times);
    // The top row of device pixels runs through every column, the left one through every row.
    const QImage top = onScreen(Draw2D->Image1->Widget(), QRect(0, 0, 256 * zoom, 1));
    const QImage left = onScreen(Draw2D->Image1->Widget(), QRect(0, 0, 1, 256 * zoom));
    QCOMPARE(top.width(), side);
    QCOMPARE(left.height(), side);
    for (int d = 0; d < side; ++d) {
        const auto [first, last] = overlapped(d, times);
        const QRgb across = top.pixel(d, 0), down = left.pixel(0, d);
        const std::optional<QPoint> named = Draw2D->Image1->PixelAt(QPointF(d, d) / scale_);
        QVERIFY2(qBlue(across) == coordinate && qBlue(down) == coordinate && qRed(across) >= first &&
                     qRed(across) <= last && qGreen(down) >= first && qGreen(down) <= last &&
                     named == QPoint(qRed(across), qGreen(down)),
                 qPrintable(QString("device pixel %1 shows column %2 and row %3, not one of %4..%5 or not what the "
                                    "pointer names")
                                .arg(d).arg(qRed(across)).arg(qGreen(down)).arg(first).arg(last)));
    }
}

void HiDpiTest::imageKeepsItsOwnSizeInALargerWindow()
{
    Draw2D->SetClientWidth(320);
    Draw2D->SetClientHeight(300);
    start(Axis::Blue, QString::number(coordinate));
    QTRY_COMPARE(wholeDrawingWindow().size(), QSize(qRound(320 * scale_), qRound(300 * scale_)));
    const QImage shown = wholeDrawingWindow();
    const QString fault = unblendedSection(shown, scale_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Right of the image and below it, the panel shows.
    const QRgb panel = QApplication::palette().color(QPalette::Button).rgb();
    QCOMPARE(shown.pixel(qRound(288 * scale_), qRound(128 * scale_)), panel);
    QCOMPARE(shown.pixel(qRound(128 * scale_), qRound(278 * scale_)), panel);
}

// The pointer stands on a device pixel; the control's pixel named for it is the one the
// screen shows there, at every device pixel across and down the picture, the last
// included. The window's events give the pointer's place as device pixel / scale.
void HiDpiTest::pixelUnderThePointerIsThePixelShown()
{
    start(Axis::Blue, QString::number(coordinate));
    const QImage shown = wholeDrawingWindow();
    const int side = qRound(256 * scale_);
    for (int d = 0; d < side; ++d) {
        const QRgb p = shown.pixel(d, side - 1 - d);
        const std::optional<QPoint> named = Draw2D->Image1->PixelAt(QPointF(d, side - 1 - d) / scale_);
        QVERIFY2(named == QPoint(qRed(p), qGreen(p)),
                 qPrintable(QString("device pixel (%1, %2) shows (%3, %4), the pointer there names (%5, %6)")
                                .arg(d).arg(side - 1 - d).arg(qRed(p)).arg(qGreen(p))
                                .arg(named ? named->x() : -1).arg(named ? named->y() : -1)));
    }
    QCOMPARE(Draw2D->Image1->PixelAt(QPointF(side, 0) / scale_), std::nullopt);
}

// The tooltip as the pointer moves over the picture's last device pixels, where Qt's
// rounded position leaves the window at 2x and 3x, and as it leaves the window.
void HiDpiTest::tooltipFollowsThePointerToTheLastDevicePixel()
{
    start(Axis::Blue, QString::number(coordinate));
    QWindow* window = Draw2D->Widget()->windowHandle();
    int timestamp = 0;
    const auto moveTo = [&](int d) {
        const QPointF at(d / scale_, d / scale_);
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), {}, Qt::NoButton, QEvent::MouseMove, {}, ++timestamp);
    };
    const int side = qRound(256 * scale_);
    for (int d : {side - 4, side - 3, side - 2, side - 1}) {
        moveTo(d);
        const QString expected = QString("x %1, y %1 ").arg(PixelShownAt(d, scale_));
        QString seen;
        QTRY_VERIFY2((seen = QToolTip::isVisible() ? QToolTip::text() : QString()).startsWith(expected),
                     qPrintable(QString("device pixel %1: '%2'").arg(d).arg(seen)));
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window, &leave);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void HiDpiTest::ringLiesOnThePicturesBlocks_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("actual size") << 1;
    QTest::newRow("zoom 3") << 3;
}

// Each device pixel shows the ringed picture's pixel under its centre, as it shows the
// picture's own: the ring is laid out as the section is.
void HiDpiTest::ringLiesOnThePicturesBlocks()
{
    QFETCH(int, zoom);
    start(Axis::Blue, "0");
    Draw2D->SetZoom(zoom);
    ControlPanel->Finder->ShowColour({40, 50, coordinate});
    const QImage picture = ringed(expectedSection(Axis::Blue, coordinate), {40, 50});
    const QImage shown = wholeDrawingWindow();
    const int side = qRound(256 * zoom * scale_);
    QCOMPARE(shown.size(), QSize(side, side));
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx) {
            const QPoint pixel(PixelShownAt(dx, scale_) / zoom, PixelShownAt(dy, scale_) / zoom);
            if (shown.pixel(dx, dy) != picture.pixel(pixel))
                QFAIL(qPrintable(QString("device pixel (%1, %2) is %3, not picture pixel (%4, %5)'s %6")
                                     .arg(dx).arg(dy).arg(shown.pixel(dx, dy), 8, 16)
                                     .arg(pixel.x()).arg(pixel.y()).arg(picture.pixel(pixel), 8, 16)));
        }
}

// The cube window draws at the screen's own resolution, its edges and names as sharp as
// the files' at that scale, and each device pixel the section covers shows the section's
// pixel under its centre.
void HiDpiTest::cubeIsDrawnAtTheScreensScale()
{
    start(Axis::Red, QString::number(coordinate));
    QTest::keyClick(Draw2D->Widget(), Qt::Key_C);
    QVERIFY(CubeWindow && QTest::qWaitForWindowExposed(CubeWindow->Widget()));
    const QImage shown = onScreen(CubeWindow->Cube->Widget());
    TBitmap expected;
    DrawCubeView(expected, CubeWindow->View(), CubeWindow->Cube->Width(), CubeWindow->Cube->Height(), scale_,
                 TSection{0, coordinate}, Draw2D->Image1->Picture()->Bitmap());
    COMPARE_IMAGES(shown, expected.Image().convertToFormat(QImage::Format_RGB32));
    int compared = 0;
    const QString fault = cubeSectionDifference(shown, CubeWindow->Cube->Widget()->size(), CubeWindow->View(), scale_, Axis::Red, coordinate, &compared);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(compared > 1000);
}

// Across the grey axis, after a step: every device pixel of the window shows the section's
// pixel that nearest-pixel scaling puts there, the background's included.
void HiDpiTest::tiltedSectionShowsAsBlocksAfterAStep()
{
    start(Axis::Red, QString::number(coordinate));
    QTest::keyClick(Draw2D->Widget(), Qt::Key_1);
    QTest::keyClick(Draw2D->Widget(), Qt::Key_Up);
    const QImage section = expectedPlane({1, 1, 1}, 383);
    const QSize size(qRound(section.width() * scale_), qRound(section.height() * scale_));
    QImage expected(size, QImage::Format_RGB32);
    for (int dy = 0; dy < size.height(); ++dy)
        for (int dx = 0; dx < size.width(); ++dx)
            expected.setPixel(dx, dy, section.pixel(PixelShownAt(dx, scale_), PixelShownAt(dy, scale_)));
    COMPARE_IMAGES(wholeDrawingWindow(), expected);
}

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
