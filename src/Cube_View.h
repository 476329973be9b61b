// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The picture of the cube with a section in it, as the cube window and its files show it.

#include "Cube_Geometry.h"
#include "Plane_Geometry.h"

#include <variant>
#include <vector>

// A section by the plane a R + b G + c B = K of the normal, as the drawing window shows it:
// on the normal's TPlaneGrid, the pixels outside ShownSpan no part of it.
struct TPlaneSection {
    TPlaneNormal Normal;
    int K = 0;
    bool operator==(const TPlaneSection&) const = default;
};
// The section the cube shows: one across an axis, or one by a tilted plane.
using TCut = std::variant<TSection, TPlaneSection>;

// Where the plane's grid lies in the cube: its pixel (x, y) is the square of side 1 centred
// on the grid's CentreOf(K, x, y), moved by half a unit each way into the cube's units.
TSectionFrame FrameOf(TPlaneSection Section);
// The pixel of the drawing window's picture a point of the view shows, as TSectionInView
// finds it; for a plane, whether the drawing window shows a colour there or not.
std::optional<TPoint> CutPixelAt(const TProjection& Projection, const TCut& Section, TViewPoint At);

// Draws on Target, sized to Width x Height logical pixels at Scale device pixels each, the
// cube seen in View with the section in it: each device pixel whose centre the section
// covers (TSectionInView) shows the section picture's pixel there, exactly; for a plane,
// only where that pixel is one the drawing window shows a colour in. Over it stand the
// parts of the edges that lie in front of the section's plane, the corners' marks and names
// and the axes' names; the parts behind it lie under it. Where Marks is given, it gets the
// same size, white, with all that stands over the section drawn on it in black: the pixels
// it leaves white show the rule alone. Without a section (none given, no picture, or one
// smaller than the section's pixels), the cube alone. With Faces, the faces show
// translucent under the edges and the section: TranslucentFaces in turn, each the section at
// 0 or 255 of an axis, mixes a quarter of its pixel's colour into each device pixel it covers
// (MixedInAQuarter), before the edges behind the section are drawn.
// With Part, where Target holds that picture already but for the part (in device pixels),
// only the part is drawn.
void DrawCubeView(TBitmap& Target, TView View, double Width, double Height, double Scale,
                  std::optional<TCut> Section, TBitmap* SectionPicture, TBitmap* Marks = nullptr,
                  bool Faces = false, std::optional<TRect> Part = std::nullopt);

// The device pixels outside which a step along the section's axis, or a new picture of it,
// leaves the picture the same: where either section lies and where the edges they cut
// change between them, with the lines' reach. (Another axis cuts other edges.)
std::vector<TRect> StepParts(TView View, double Width, double Height, double Scale, TSection From, TSection To);

// The faces in the order they are mixed in: Black's three (red, green, blue at 0), then White's.
std::array<TSection, 6> TranslucentFaces();
// A quarter of a face's value mixed into one of the picture's: (3 under + face + 2) / 4, rounded down.
constexpr Byte MixedInAQuarter(Byte Under, Byte Face)
{
    return Byte((3 * Under + Face + 2) / 4);
}
