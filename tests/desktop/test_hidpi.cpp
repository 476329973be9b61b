// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The section on screens of more than one device pixel to the pixel (QT_SCALE_FACTOR,
// set per run): each value shows as a block of its own colour, never blended with its
// neighbours, the image at its own size from the window's top-left corner.

#include "Program.h"

#include <QApplication>
#include <QHelpEvent>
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
    void imageKeepsItsOwnSizeInALargerWindow();
    void tooltipNamesThePixelShownUnderThePointer();

private:
    qreal scale_ = 1;
};

void HiDpiTest::init()
{
    createProgram();
    if (QTest::currentTestFailed())
        return;
    scale_ = Draw2D->Widget()->devicePixelRatio();
    QCOMPARE(scale_, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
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

// The tooltip names the image pixel shown at the device pixel under the pointer, for
// every device pixel down the diagonal: first as the toolkit asks once the pointer
// rests, then asked straight after each move.
void HiDpiTest::tooltipNamesThePixelShownUnderThePointer()
{
    start(Axis::Blue, QString::number(coordinate));
    const QImage shown = wholeDrawingWindow();
    const auto shownAt = [&shown](int d) {
        const QRgb p = shown.pixel(d, d);
        return QString("x %1, y %2 ").arg(qRed(p)).arg(qGreen(p));
    };
    QWidget* image = Draw2D->Image1->Widget();
    QWindow* window = Draw2D->Widget()->windowHandle();
    int timestamp = 0;
    const auto moveTo = [&](int d) {
        const QPointF at(d / scale_, d / scale_);
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), {}, Qt::NoButton, QEvent::MouseMove, {}, ++timestamp);
        return at;
    };

    const int lastOf36 = int(std::ceil(37 * scale_)) - 1;
    moveTo(lastOf36);
    QString seen;
    QTRY_VERIFY2((seen = QToolTip::isVisible() ? QToolTip::text() : QString()).startsWith(shownAt(lastOf36)),
                 qPrintable(seen));

    // Past the middle of the last image pixel the toolkit rounds the pointer off the image.
    for (int d = 0; qRound(d / scale_) < 256; ++d) {
        const QPoint rounded = moveTo(d).toPoint();
        QHelpEvent request(QEvent::ToolTip, rounded, image->mapToGlobal(rounded));
        QApplication::sendEvent(image, &request);
        QVERIFY2(QToolTip::text().startsWith(shownAt(d)),
                 qPrintable(QString("device pixel %1: %2").arg(d).arg(QToolTip::text())));
    }
    QToolTip::hideText();
}

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
