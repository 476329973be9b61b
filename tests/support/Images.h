// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Images as the suites read and compare them: what the screen shows of a widget, and
// how two images differ.

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

// What the screen shows of a widget, or of an area of it in the widget's own
// coordinates, in device pixels as 32-bit RGB. Null where the window is not kept in
// an image (the offscreen platform keeps it so).
QImage onScreen(const QWidget* widget, QRect area = {});

// Waits until the window is on the screen and drawn: a form shown while the program
// starts is mapped only once the event loop runs.
bool shownOnScreen(QWidget* window);

// How two images differ, enough to see what went wrong: empty when they have the same
// size and every pixel is equal.
QString imageDifference(const QImage& actual, const QImage& expected);

#define COMPARE_IMAGES(actual, expected)                                                                               \
    do {                                                                                                               \
        const QString difference_ = imageDifference(actual, expected);                                                \
        QVERIFY2(difference_.isEmpty(), qPrintable(difference_));                                                      \
    } while (false)
