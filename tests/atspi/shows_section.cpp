// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Reads a window back from the X server and waits until it shows the section of
// the colour cube given, or says how it differs.
// Usage: rgbcut_shows_section <display> <window id> red|green|blue <coordinate>

#include "Sections.h"
#include "XSession.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QStringList axes{"red", "green", "blue"};
    bool idRead = false;
    bool coordinateRead = false;
    const WindowId window = arguments.value(2).toULong(&idRead, 0);
    const int coordinate = arguments.value(4).toInt(&coordinateRead);
    QTextStream err(stderr);
    if (arguments.size() != 5 || !idRead || !axes.contains(arguments[3]) || !coordinateRead) {
        err << "usage: rgbcut_shows_section <display> <window id> red|green|blue <coordinate>\n";
        return 2;
    }
    XSession x;
    const QImage expected = expectedSection(static_cast<Axis>(axes.indexOf(arguments[3])), coordinate);
    if (!x.connectTo(arguments[1]) || !x.waitForImage(window, expected)) {
        err << "rgbcut_shows_section: " << x.error() << "\n";
        return 1;
    }
    return 0;
}
