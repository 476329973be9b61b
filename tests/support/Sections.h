// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The sections of the colour cube as they should look, for every suite that checks
// what the program draws: the axis' component is the coordinate, the other two run
// with the column across and the row down.

#include <QImage>

enum class Axis { Red, Green, Blue };

// The drawing before the first Start.
QImage whiteSection();

QImage expectedSection(Axis axis, int c);

struct TPlaneNormal;

// The section by the plane of the normal at k, with its background: each pixel the colour
// TPlaneGrid::ColourAt gives, else a checkerboard of squares of 8 pixels, grey 204 where
// the square's column and row add up to an even number, 153 elsewhere.
QImage expectedPlane(TPlaneNormal normal, int k);

// A section as the screen shows it with a pixel ringed: black two steps from the pixel,
// white three steps from it, across, down or both; all else as it is.
QImage ringed(QImage section, QPoint pixel);

struct TView;

// Where a picture of the cube, of `size` logical pixels read back from a screen of `scale`
// device pixels to a logical one, fails to show the section's exact colours: each device pixel whose centre
// the section covers must show the section's pixel there, but for those near the marks that
// may stand over it (the edges, the corners with their names, the axes' names), which are
// left out. Empty when all show it; `compared` gets how many were compared.
QString cubeSectionDifference(const QImage& shown, QSize size, TView view, double scale, Axis axis, int c,
                              int* compared);
