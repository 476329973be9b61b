// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// What screen readers are told beyond what Qt works out from the widgets alone: a
// form is a window named by its caption, a panel is a panel, an image a graphic, the
// radio buttons on one parent form a group, named by the texts beside it on its rows, an
// edit box's text is one run of attributes, and a window can pass on a notification.

#include "Controls.h"

class QVersionNumber;

// Once per program, before the first form is shown; again does nothing. It must come
// before anything asks about accessibility (QAccessible::isActive(), showing a window):
// running on Qt before 6.9, that is how it hooks in to follow a screen reader started later.
void InstallAccessibility();

// Whether Qt of that version follows the desktop's accessibility status by itself, so that
// a screen reader started after the program finds it without the layer's help.
bool QtFollowsAccessibilityStatus(const QVersionNumber& Version);

// Makes the window of a form a window for screen readers too, named by its caption.
void MarkFormWindow(QWidget* window);

// Says what Control now shows, as its accessible description, and tells screen readers
// at once, in a notification of the window that has the keyboard.
void DescribeShown(TControl* Control, const String& Description);
// The same, but for screen readers to read when they come to the control: what it shows
// changed along with something that is told at once.
void SetDescription(TControl* Control, const String& Description);
