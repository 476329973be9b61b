// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Rows handed out for writing: checked, remembered as touched, and shown by the image
// control exactly, whatever the width (rows are converted for the screen several pixels
// at a time, with a remainder) and wherever the control stands in its window (rows that
// all changed are converted straight into the window's pixels). Each way of converting a
// row gives every pixel, within the row.

#include "ExtCtrls.h"
#include "ImageView.h"
#include "Images.h"

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <vector>

namespace {

// Converts a row as far as it goes, and says how far.
struct RowConverter {
    int (*convert)(const uchar* from, quint32* to, int width);
};

// Writes every byte of every row, counting up from `first`: each different from its
// neighbours, so that a byte shifted to a neighbour's place shows.
void writeEveryByte(TBitmap* bitmap, int first)
{
    const int rowBytes = 3 * bitmap->Width();
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int i = 0; i < rowBytes; ++i)
            bitmap->ScanLine(y)[i] = Byte(first + rowBytes * y + i);
}

}  // namespace

class ImageRowsTest : public QObject {
    Q_OBJECT
private slots:
    void everyPixelReachesTheScreen_data();
    void everyPixelReachesTheScreen();
    void rowAskedForAgainAfterARepaintShowsAtTheNext();
    void rowIsCheckedAgainAfterAResize();
    void sizeWithoutPixelsGrowsWhite();
    void writesAfterACopyLeaveItAlone_data();
    void writesAfterACopyLeaveItAlone();
    void paintAfterGrowingAndShrinkingStaysInside();
    void paintOfPartOfTheControlShowsThatPartAlone_data();
    void paintOfPartOfTheControlShowsThatPartAlone();
    void paintOfSomeRowsAfterOneOfEveryRowShowsEveryRow_data();
    void paintOfSomeRowsAfterOneOfEveryRowShowsEveryRow();
    void rowConverterGivesEveryPixel_data();
    void rowConverterGivesEveryPixel();
};

void ImageRowsTest::everyPixelReachesTheScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("place");
    for (QPoint place : {QPoint(0, 0), QPoint(5, 3)})
        for (int width : {1, 3, 4, 5, 6, 7, 10, 13, 17})
            QTest::addRow("%d wide at (%d, %d)", width, place.x(), place.y()) << width << place;
}

void ImageRowsTest::everyPixelReachesTheScreen()
{
    QFETCH(int, width);
    QFETCH(QPoint, place);
    constexpr int height = 3;
    QWidget window;
    window.resize(32, 8);
    TImage image(&window);
    image.SetLeft(place.x());
    image.SetTop(place.y());
    image.SetWidth(width);
    image.SetHeight(height);
    TBitmap* bitmap = image.Picture()->Bitmap();
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    image.Repaint();
    QImage expected = onScreen(&window);

    writeEveryByte(bitmap, 1);
    image.Repaint();

    // The picture where the control stands, and nothing around it changed.
    QPainter(&expected).drawImage(place, bitmap->Image());
    COMPARE_IMAGES(onScreen(&window), expected);
}

void ImageRowsTest::rowAskedForAgainAfterARepaintShowsAtTheNext()
{
    QWidget window;
    window.resize(16, 8);
    TImage image(&window);
    TBitmap* bitmap = image.Picture()->Bitmap();
    bitmap->SetWidth(4);
    bitmap->SetHeight(4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bitmap->ScanLine(1)[0] = 0;  // pixel (0, 1) loses its blue
    image.Repaint();
    QCOMPARE(onScreen(&window).pixel(0, 1), qRgb(255, 255, 0));
    bitmap->ScanLine(1)[1] = 0;  // and its green
    image.Repaint();
    QCOMPARE(onScreen(&window).pixel(0, 1), qRgb(255, 0, 0));
}

void ImageRowsTest::rowIsCheckedAgainAfterAResize()
{
    TBitmap bitmap;
    bitmap.SetWidth(2);
    bitmap.SetHeight(8);
    bitmap.ScanLine(5)[0] = 1;
    bitmap.SetHeight(3);
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphicOperation, bitmap.ScanLine(5));
    bitmap.ScanLine(2)[0] = 1;
    QCOMPARE(bitmap.Image().pixel(0, 2), qRgb(255, 255, 1));
}

void ImageRowsTest::sizeWithoutPixelsGrowsWhite()
{
    TBitmap bitmap;
    bitmap.SetHeight(3);
    QVERIFY(bitmap.Image().isNull());
    bitmap.Canvas()->Rectangle(0, 0, 5, 5);
    bitmap.SetWidth(2);
    QCOMPARE(bitmap.Image().size(), QSize(2, 3));
    QCOMPARE(bitmap.Image().pixel(1, 2), qRgb(255, 255, 255));
}

// A copy of the image shares its pixels until someone writes; rows handed out after
// the copy, directly or after the canvas drew, must be the bitmap's own.
void ImageRowsTest::writesAfterACopyLeaveItAlone_data()
{
    QTest::addColumn<bool>("canvasDrawsFirst");
    QTest::newRow("row written") << false;
    QTest::newRow("row written after the canvas drew") << true;
}

void ImageRowsTest::writesAfterACopyLeaveItAlone()
{
    QFETCH(bool, canvasDrawsFirst);
    TBitmap bitmap;
    bitmap.SetWidth(2);
    bitmap.SetHeight(2);
    bitmap.ScanLine(0)[0] = 7;
    const QImage copy = bitmap.Image();
    if (canvasDrawsFirst)
        bitmap.Canvas()->Rectangle(1, 1, 2, 2);
    bitmap.ScanLine(0)[0] = 9;
    QCOMPARE(bitmap.Image().pixel(0, 0), qRgb(255, 255, 9));
    QCOMPARE(copy.pixel(0, 0), qRgb(255, 255, 7));
}

// Rows marked before a shrink must not be converted beyond the new height.
void ImageRowsTest::paintAfterGrowingAndShrinkingStaysInside()
{
    QWidget window;
    window.resize(16, 16);
    TImage image(&window);
    image.SetWidth(4);
    image.SetHeight(4);
    TBitmap* bitmap = image.Picture()->Bitmap();
    bitmap->SetWidth(4);
    bitmap->SetHeight(4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    image.Repaint();

    bitmap->SetHeight(400);
    bitmap->SetHeight(4);
    bitmap->ScanLine(3)[0] = 0;
    image.Repaint();
    QCOMPARE(onScreen(&window).pixel(0, 3), qRgb(255, 255, 0));
}

// A paint of part of the control, inside its window, changes that part and nothing else;
// zoomed, the part begins and ends inside a pixel's block.
void ImageRowsTest::paintOfPartOfTheControlShowsThatPartAlone_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QRect>("part");
    QTest::newRow("actual size") << 1 << QRect(2, 1, 3, 2);
    QTest::newRow("zoomed") << 2 << QRect(3, 1, 8, 5);
}

void ImageRowsTest::paintOfPartOfTheControlShowsThatPartAlone()
{
    QFETCH(int, zoom);
    QFETCH(QRect, part);
    QWidget window;
    window.resize(32, 16);
    TImage image(&window);
    image.SetLeft(5);
    image.SetTop(3);
    image.SetWidth(8 * zoom);
    image.SetHeight(4 * zoom);
    image.SetZoom(zoom);
    TBitmap* bitmap = image.Picture()->Bitmap();
    bitmap->SetWidth(8);
    bitmap->SetHeight(4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    image.Repaint();
    QImage expected = onScreen(&window);

    writeEveryByte(bitmap, 0);
    image.Widget()->repaint(part);

    const QImage& picture = bitmap->Image();
    QPainter(&expected).drawImage(part.translated(5, 3), picture.scaled(picture.size() * zoom), part);
    COMPARE_IMAGES(onScreen(&window), expected);
}

// A paint of every row may leave the control's 32-bit copy behind; a later paint of a few
// rows, or one the copy must be enlarged for, still shows every row as it is now.
void ImageRowsTest::paintOfSomeRowsAfterOneOfEveryRowShowsEveryRow_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("everyRowAgain");
    QTest::newRow("one row changed") << 1 << false;
    QTest::newRow("one row changed and zoomed") << 2 << false;
    QTest::newRow("every row changed and zoomed") << 2 << true;
}

void ImageRowsTest::paintOfSomeRowsAfterOneOfEveryRowShowsEveryRow()
{
    QFETCH(int, zoom);
    QFETCH(bool, everyRowAgain);
    QWidget window;
    window.resize(16, 16);
    TImage image(&window);
    image.SetWidth(8);
    image.SetHeight(8);
    TBitmap* bitmap = image.Picture()->Bitmap();
    bitmap->SetWidth(4);
    bitmap->SetHeight(4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    image.Repaint();  // the white picture, through the copy

    writeEveryByte(bitmap, 0);
    image.Repaint();
    if (everyRowAgain)
        writeEveryByte(bitmap, 100);
    else
        bitmap->ScanLine(1)[0] = 200;
    image.SetZoom(zoom);
    image.Repaint();

    const QImage& picture = bitmap->Image();
    COMPARE_IMAGES(onScreen(&window, QRect(0, 0, 4 * zoom, 4 * zoom)), picture.scaled(picture.size() * zoom));
}

// The portable converter runs whole rows here too, as it does wherever there is no SSSE3;
// the shuffle leaves the row's last pixels to it, fewer than a 16-byte load takes. The
// widths fall on either side of those loads and of the words' four pixels.
void ImageRowsTest::rowConverterGivesEveryPixel_data()
{
    QTest::addColumn<RowConverter>("converter");
    QTest::addColumn<QByteArray>("row");
    std::vector<std::pair<const char*, RowConverter>> converters = {
        {"portable", {[](const uchar* from, quint32* to, int width) {
             ConvertRowFrom(0, from, to, width);
             return width;
         }}},
        {"as painted", {[](const uchar* from, quint32* to, int width) {
             ConvertRow(from, to, width);
             return width;
         }}},
    };
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("ssse3"))
        converters.push_back({"shuffled", {ConvertRowShuffled}});
#endif
    // Every byte different from its neighbours, so that swapped channels or a shifted byte
    // show; falling, the bytes have their top bit set.
    const std::pair<const char*, int> patterns[] = {{"rising", 1}, {"falling", -1}};
    for (const auto& [converterName, converter] : converters)
        for (int width : {1, 3, 4, 5, 6, 8, 15, 16, 17, 256})
            for (const auto& [patternName, step] : patterns) {
                QByteArray row(3 * width, Qt::Uninitialized);
                for (int i = 0; i < row.size(); ++i)
                    row[i] = char(step > 0 ? 1 + i : 255 - i);
                QTest::addRow("%s, %d pixels, %s", converterName, width, patternName) << converter << row;
            }
}

void ImageRowsTest::rowConverterGivesEveryPixel()
{
    QFETCH(RowConverter, converter);
    QFETCH(QByteArray, row);
    const int width = int(row.size() / 3);
    // The row's bytes alone, so that a sanitizer sees a read beyond them.
    const std::vector<uchar> from(row.cbegin(), row.cend());
    constexpr quint32 untouched = 0x5A5A5A5A;
    QList<quint32> to(width + 4, untouched);

    const int done = converter.convert(from.data(), to.data(), width);

    QVERIFY(done >= 0 && done <= width);
    QVERIFY2(3 * (width - done) < 16, "left a whole 16-byte load to the portable converter");
    // What it did not convert, and what lies beyond the row, it left alone.
    QList<quint32> expected(width + 4, untouched);
    for (int x = 0; x < done; ++x)
        expected[x] = qRgb(from[3 * x + 2], from[3 * x + 1], from[3 * x]);
    QCOMPARE(to, expected);
}

QTEST_MAIN(ImageRowsTest)
#include "test_image_rows.moc"
