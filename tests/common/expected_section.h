#pragma once
// The sections of the colour cube as they should look, for every suite that checks
// what the program draws: the axis' component is the coordinate, the other two run
// with the column across and the row down.

#include <QImage>

enum class Axis { Red, Green, Blue };

// The drawing before the first Start.
inline QImage whiteSection()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline QImage expectedSection(Axis axis, int c)
{
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y,
                           axis == Axis::Red     ? qRgb(c, x, y)
                           : axis == Axis::Green ? qRgb(x, c, y)
                                                 : qRgb(x, y, c));
    return image;
}
