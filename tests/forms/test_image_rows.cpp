// The image control shows every byte written through the bitmap's rows, whatever the
// width: rows are converted for the screen several pixels at a time, with a remainder.

#include "ExtCtrls.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

class ImageRowsTest : public QObject {
    Q_OBJECT
private slots:
    void everyPixelReachesTheScreen_data();
    void everyPixelReachesTheScreen();
};

void ImageRowsTest::everyPixelReachesTheScreen_data()
{
    QTest::addColumn<int>("width");
    for (int width : {1, 3, 4, 5, 7, 13})
        QTest::addRow("%d wide", width) << width;
}

void ImageRowsTest::everyPixelReachesTheScreen()
{
    QFETCH(int, width);
    constexpr int height = 3;
    QWidget window;
    window.resize(16, 8);
    TImage image(&window);
    image.SetWidth(width);
    image.SetHeight(height);
    TBitmap* bitmap = image.Picture()->Bitmap();
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    image.Repaint();

    // Every byte different, so a byte shifted to a neighbour's place shows.
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < 3 * width; ++i)
            bitmap->ScanLine(y)[i] = Byte(1 + 3 * width * y + i);
    image.Repaint();

    const QImage shown = window.screen()->grabWindow(window.winId(), 0, 0, width, height).toImage();
    const QImage written = bitmap->Image();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QVERIFY2(shown.pixel(x, y) == written.pixel(x, y),
                     qPrintable(QString("(%1, %2) shows %3, written %4")
                                    .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(written.pixel(x, y), 8, 16)));
}

QTEST_MAIN(ImageRowsTest)
#include "test_image_rows.moc"
