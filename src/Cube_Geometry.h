// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The colour cube seen from any direction, in orthographic projection: where its corners
// and a section of it land in a view, and which pixel of the section a point of the view
// shows. Plain functions and values, for the cube window, the files and the tests alike.

#include "Graphics.h"

#include <array>
#include <optional>
#include <span>

// A point of the cube or a direction in it: red, green and blue. The cube fills 0 to 256
// on each axis, a value v the unit from v to v + 1, so that a section's pixels are whole
// squares of it.
struct TVector {
    double R = 0, G = 0, B = 0;
    bool operator==(const TVector&) const = default;
};
constexpr double CubeSide = 256;

constexpr TVector operator+(TVector a, TVector b)
{
    return {a.R + b.R, a.G + b.G, a.B + b.B};
}
constexpr TVector operator-(TVector a, TVector b)
{
    return {a.R - b.R, a.G - b.G, a.B - b.B};
}
constexpr TVector operator*(double k, TVector v)
{
    return {k * v.R, k * v.G, k * v.B};
}
constexpr double Dot(TVector a, TVector b)
{
    return a.R * b.R + a.G * b.G + a.B * b.B;
}
constexpr TVector Cross(TVector a, TVector b)
{
    return {a.G * b.B - a.B * b.G, a.B * b.R - a.R * b.B, a.R * b.G - a.G * b.R};
}
// A vector's red (axis 0), green (1) or blue (2).
constexpr double Component(TVector v, int axis)
{
    return axis == 0 ? v.R : axis == 1 ? v.G : v.B;
}
// The vector of length 1 along an axis: 0 red, 1 green, 2 blue.
constexpr TVector Along(int axis)
{
    return {axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0};
}

// Where the cube is seen from, in degrees. Azimuth turns about the grey axis (Black to
// White): at 0 the viewer stands on the side of the Red corner, and it grows turning
// towards Green. Elevation is the height above the plane across the grey axis at the
// cube's centre, positive on White's side; at 90 the viewer looks down the grey axis.
// The grey axis always stands upright in the view, White on top.
struct TView {
    double Azimuth = 15;
    double Elevation = 60;
};

// Azimuth taken modulo 360 into [0, 360), elevation clamped to [-90, 90].
TView Normalised(TView View);

// Reads "AZIMUTH,ELEVATION", two decimal numbers with spaces allowed around them, as
// Normalised takes them; none for any other text.
std::optional<TView> ReadView(const String& Text);

// A point of the view, in logical pixels from its top left corner, across and down.
struct TViewPoint {
    double X = 0, Y = 0;
    bool operator==(const TViewPoint&) const = default;
};

// The view of the cube on an area of Width x Height logical pixels, for azimuth a and
// elevation e. With g = (1, 1, 1) / sqrt 3 (the grey axis), h0 = (2, -1, -1) / sqrt 6 and
// h1 = (0, 1, -1) / sqrt 2, the viewer looks from towards = (cos e) ((cos a) h0 + (sin a) h1)
// + (sin e) g; the view's right is (cos a) h1 - (sin a) h0, and its up towards x right.
// The cube's centre (128, 128, 128) lands on the area's centre, and one unit of the cube
// is PixelsPerUnit() = min(Width, Height) / 640 logical pixels: a point P lands at
// (Width / 2 + k (P - centre) . right, Height / 2 - k (P - centre) . up).
class TProjection {
public:
    TProjection(TView View, double Width, double Height);

    TViewPoint Project(TVector Point) const;
    // The direction from the cube to the viewer, of length 1.
    TVector Towards() const { return towards_; }
    double PixelsPerUnit() const { return pixelsPerUnit_; }
    bool operator==(const TProjection&) const = default;

private:
    TVector right_, up_, towards_;
    double pixelsPerUnit_;
    TViewPoint centre_;
};

// A section: the plane across the axis (0 red, 1 green, 2 blue) through the middle of the
// unit of its coordinate, with its pixel (x, y) the square from (x, y) to (x + 1, y + 1)
// of the other two components, the first across and the second down, as the drawing window
// shows it.
struct TSection {
    int Axis = 0;
    Byte Coordinate = 0;
};
// The axes a section's pixels run along, across and down: the other two, in order.
std::array<int, 2> SectionAxes(int Axis);
// The point of the cube at (x, y) of the section, in its pixels.
TVector SectionPoint(TSection Section, double X, double Y);
// Where the pixels of a section by any plane lie in the cube: the point at (x, y) of them is
// Corner + x Across + y Down, Across and Down of length 1 and at right angles, and pixel
// (x, y), for x below Width and y below Height, the square from (x, y) to (x + 1, y + 1)
// with its borders at x and at y but not those at x + 1 and y + 1.
struct TSectionFrame {
    TVector Corner, Across, Down;
    int Width = 256, Height = 256;
};
TSectionFrame FrameOf(TSection Section);
// The pixel of the section a point of the view shows: where the point, taken back onto the
// section's plane along the direction of view, lies inside the section; none where it lies
// outside, or where the plane is seen edge on.
class TSectionInView {
public:
    TSectionInView(const TProjection& Projection, TSection Section);
    TSectionInView(const TProjection& Projection, const TSectionFrame& Frame);
    std::optional<TPoint> PixelAt(TViewPoint At) const;
    // Seen edge on, the section covers nothing of the view.
    bool EdgeOn() const { return edgeOn_; }

private:
    // The section's corner lands at o_, a pixel across moves a_ and one down b_.
    TViewPoint o_, a_, b_;
    double determinant_;
    bool edgeOn_;
    int width_, height_;
};
std::optional<TPoint> SectionPixelAt(const TProjection& Projection, TSection Section, TViewPoint At);

// The cube's corners, named after their colours.
struct TCorner {
    const char* Name;
    TVector At;
};
std::span<const TCorner> CubeCorners();
// The corner that stands nearest the viewer in the view.
const TCorner& NearestCorner(TView View);
