// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The program as the suites that drive it need it: created as start-up does, Start
// worked as the user works it, and what the bitmap and the screen hold.

#include "Application.h"
#include "Control_Panel.h"
#include "Graph2d.h"
#include "Images.h"
#include "Sections.h"

#include <QTest>

// What the screen shows of the drawing window's client area.
QImage drawingOnScreen();

QImage bitmapImage();

TRadioButton* button(Axis axis);

void start(Axis axis, const QString& text);

// Moves the pointer onto a point of a widget as the window system reports it; onto (0, 0)
// too, which QTest::mouseMove takes for the widget's centre.
void movePointer(QWidget* widget, QPoint at);

// What a suite that expects no error does with one the program reports.
void failTheTest(TObject*, std::exception_ptr error);

// Creates the program's windows as start-up does, errors going to onException (the
// real error box if it is empty), and waits until both windows are on the screen.
void createProgram(TExceptionEvent onException = failTheTest);

// Creates the program afresh while the description in `fileName` reads `text` instead
// of the one compiled in.
void createWithDescription(const QString& fileName, const QByteArray& text);

// Creates the program afresh while the drawing window's description is broken, so that
// creating the drawing window fails inside the control panel's creation handler.
void createWithBrokenDrawingWindow();
