// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Images.h"

#include <QBackingStore>
#include <QTest>
#include <QWidget>

// The window's backing store is what the offscreen screen shows, in device pixels. The
// screen's own grab would do at one device pixel to the pixel, but at larger scales it
// clips the window to its size in logical pixels.
QImage onScreen(const QWidget* widget, QRect area)
{
    const QWidget* window = widget->window();
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    if (area.isNull())
        area = widget->rect();
    area.translate(widget->mapTo(window, QPoint(0, 0)));
    const qreal scale = window->devicePixelRatio();
    const QRect inDevicePixels((QPointF(area.topLeft()) * scale).toPoint(), (QSizeF(area.size()) * scale).toSize());
    return static_cast<const QImage*>(device)->copy(inDevicePixels).convertToFormat(QImage::Format_RGB32);
}

QString imageDifference(const QImage& actual, const QImage& expected)
{
    if (actual.isNull())
        return "no image to compare: nothing was read back";
    if (actual.size() != expected.size())
        return QString("%1x%2 pixels, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = {x, y};
    if (count == 0)
        return {};
    const auto hex = [](QRgb argb) { return QString::number(argb, 16).rightJustified(8, '0'); };
    return QString("%1 pixels differ; the first at (%2, %3) is #%4, expected #%5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(hex(actual.pixel(first)), hex(expected.pixel(first)));
}

bool shownOnScreen(QWidget* window)
{
    if (!QTest::qWaitFor([window] { return window->isVisible(); }) || !QTest::qWaitForWindowExposed(window))
        return false;
    QCoreApplication::processEvents();  // the paint that showing asked for
    return true;
}
