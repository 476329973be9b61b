// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// What the end-to-end code knows of the program: its window titles, where its windows
// stand, where a person clicks on the control panel, and what the drawing window shows.

#include "Sections.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace rgbcut {

inline const QString panelTitle = "Control panel";
inline const QString drawingTitle = "Cut of RGB Box";
inline const QString cubeTitle = "RGB cube";

// Each window's outer top-left corner (its frame's, where a window manager adds one)
// and the size of its client area. The panel's outer size is its own whatever frame a
// window manager draws, its client area what is left inside; without a window manager
// its client area is what the frame it was designed with leaves.
constexpr QPoint panelCorner{32, 118};
constexpr QSize panelFrameSize{274, 214};
constexpr QSize panelSize{266, 187};
constexpr QPoint drawingCorner{307, 118};
constexpr QSize drawingSize{256, 256};

// Points in the control panel's client area: the middle of each button and of the
// edit box, the indicator of each radio button.
constexpr QPoint startButton{39, 20};
constexpr QPoint exitButton{114, 20};
constexpr QPoint coordinateBox{146, 114};

constexpr QPoint radioButton(Axis axis)
{
    switch (axis) {
    case Axis::Red:
        return {137, 46};
    case Axis::Green:
        return {137, 65};
    case Axis::Blue:
        return {137, 85};
    }
    return {};
}

}  // namespace rgbcut
