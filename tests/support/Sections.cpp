// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Sections.h"

#include <algorithm>
#include <cstdlib>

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

QImage ringed(QImage section, QPoint pixel)
{
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int steps = std::max(std::abs(dx), std::abs(dy));
            const QPoint at = pixel + QPoint(dx, dy);
            if (steps >= 2 && section.rect().contains(at))
                section.setPixel(at, steps == 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return section;
}
