// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Sections.h"

QImage whiteSection()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage expectedSection(Axis axis, int c)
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
