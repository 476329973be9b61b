// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// What an X11 window manager tells of the frames it draws around top-level windows
// (the freedesktop window manager hints), learnt from its events: nothing here waits for
// the window manager. Elsewhere (Wayland, offscreen) nothing is told, and every answer is
// empty.

#include <QMargins>
#include <QSize>
#include <functional>
#include <optional>

class QObject;
class QWindow;

using TFrameTold = std::function<void(std::optional<QMargins> frame)>;

// Asks the window manager, without waiting for it, what frame it will draw around a
// top-level window of the program's (_NET_REQUEST_FRAME_EXTENTS, about a window made for
// the question alone), and which of the hints it supports. A question still unanswered
// stands; an answered one is asked anew.
void AskFrameToCome();

// Calls told with the frame the window manager estimated, or with none where it does not
// offer the estimate, nobody asked, or it gave none within a short wait: at once where that
// is known, else from the event loop, provided context still exists then.
void WhenFrameToComeKnown(QObject* context, TFrameTold told);

// Whether the window manager asked will say what frame it drew once it has framed a window.
bool FrameWillBeTold();

// Calls told from the event loop each time the window manager says what frame it drew around
// the window (_NET_FRAME_EXTENTS), for as long as context exists.
void WatchFrameDrawn(QWindow* window, QObject* context, TFrameTold told);

// Sizes the mapped window's client area without asking for a place, so that the window
// manager leaves its frame where it stands.
void ResizeClientArea(QWindow* window, QSize size);
