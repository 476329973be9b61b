// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// What an X11 window manager tells of the frames it draws around top-level windows
// (the freedesktop window manager hints). Elsewhere (Wayland, offscreen) nothing is
// told, and every answer is empty.

#include <QMargins>
#include <QSize>
#include <optional>

class QWindow;

// The frame the window manager will draw around a top-level window of the program's, as
// it estimates before the window is mapped (_NET_REQUEST_FRAME_EXTENTS, asked about a
// window made for the question alone). Empty where the window manager does not offer the
// estimate, or gives none within a short wait.
std::optional<QMargins> FrameToCome();

// Whether the window manager will say what frame it drew once it has framed a window.
bool FrameWillBeTold(QWindow* window);

// The frame the window manager drew around the mapped window (_NET_FRAME_EXTENTS), once
// it has said.
std::optional<QMargins> FrameDrawn(QWindow* window);

// Sizes the mapped window's client area without asking for a place, so that the window
// manager leaves its frame where it stands.
void ResizeClientArea(QWindow* window, QSize size);
