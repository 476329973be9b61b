// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "display_sync.h"

#include <QGuiApplication>
#include <X11/Xlib.h>

void syncWithDisplay()
{
    // The offscreen platform offers the X11 interface too, without a display.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display())
        XSync(x11->display(), False);
}
