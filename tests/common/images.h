#pragma once
// Comparing images pixel by pixel, with a failure that says where they differ.

#include <QImage>
#include <QString>

// The first pixel where two images differ, for a readable failure.
inline QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QString("size %1x%2").arg(actual.width()).arg(actual.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("(%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

#define COMPARE_IMAGES(actual, expected)                                                                               \
    QVERIFY2(firstDifference(actual, expected).isEmpty(), qPrintable(firstDifference(actual, expected)))
