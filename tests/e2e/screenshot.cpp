// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Takes the picture of the program for its documentation: both windows after Start,
// framed by a window manager (openbox) with their title bars, as they stand on a screen
// of their own.
// Usage: rgbcut_screenshot <path/to/rgbcut> <out.png>

#include "Rgbcut.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace rgbcut;

namespace {

constexpr int margin = 16;  // of screen around the windows

bool takeScreenshot(XSession& x, const QString& program, const QString& file)
{
    if (!x.startServer(WindowManager::Openbox) || !x.startProgram(program, {panelTitle, drawingTitle}))
        return false;
    const WindowId panel = x.window(panelTitle);
    const WindowId drawing = x.window(drawingTitle);
    if (!x.click(panel, startButton) || !x.waitForImage(drawing, expectedSection(Axis::Red, 128)) || !x.settle(panel))
        return false;
    if (!x.waitForFrame(panel, {panelCorner, panelFrameSize}) || !x.waitForPlace(drawing, drawingCorner, drawingSize))
        return false;
    const QRect area =
        x.frameGeometry(panel).united(x.frameGeometry(drawing)).adjusted(-margin, -margin, margin, margin);
    return x.grabScreen(area).save(file);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        err << "usage: rgbcut_screenshot <path/to/rgbcut> <out.png>\n";
        return 2;
    }
    XSession x;
    if (!takeScreenshot(x, arguments[1], arguments[2])) {
        err << "rgbcut_screenshot: "
            << (x.error().isEmpty() ? "cannot grab the screen or write " + arguments[2] : x.error()) << "\n";
        return 1;
    }
    return 0;
}
