// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Sections of the colour cube by any plane a R + b G + c B = k with whole a, b, c from -2 to
// 2: which colour each pixel of the section shows, and where the section's outline lies.
// Here a colour (R, G, B) is the point R, G, B of space, and the cube of the colours is
// the box from -0.5 to 255.5 each way that their unit cells fill.

#include "Cube_Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

// A plane's normal (a, b, c): whole numbers from -2 to 2, not all zero, with no common factor.
struct TPlaneNormal {
    int A = 1, B = 0, C = 0;
    bool operator==(const TPlaneNormal&) const = default;
};
bool IsPlaneNormal(TPlaneNormal Normal);

// The plane's left side as users read it: "R + G + B", "2R − G", "B" (the minus sign U+2212).
String EquationOf(TPlaneNormal Normal);
// The same in letters and signs that suit a file name: "r+g+b", "2r-g", "b".
String FileNameOf(TPlaneNormal Normal);

// The least and the greatest k for which the plane meets some colour: every k between them
// does, since a normal without a common factor has a coefficient of 1 or -1.
std::pair<int, int> OffsetRange(TPlaneNormal Normal);

// The normal whose planes stand most nearly across the direction: of the normals whose first
// number that is not 0 is positive, the one at the least angle to the line of the direction,
// and of two at as little the first with a, then b, then c least.
TPlaneNormal NearestNormal(TVector Direction);
// The k of the normal's plane through the middle colour, 127.5 each way; halves down.
int MiddleOffset(TPlaneNormal Normal);

// The pixels of a section by a plane of the normal, on a square grid of one unit of space a
// pixel. With n the normal made of length 1, the grid runs across along e1, the part of the
// first of the axes red, green, blue that does not lie along n, made of length 1; and down
// along e2 = n x e1, or its opposite, whichever has its last component that is not zero
// positive. For red, green and blue, e1 and e2 are the axes the drawing window's sections
// run along. A point v of space lies at u = v . e1 across and w = v . e2 down; pixel (x, y)
// has its centre at u = U0 + x, w = W0 + y, where U0 and W0 are the least u and w of the
// corner colours (0 or 255 each way), and on the plane of the section, whatever its k: the
// same grid for every section of the normal, reaching as far as the cube does.
class TPlaneGrid {
public:
    // Throws std::invalid_argument for what is not a plane's normal (IsPlaneNormal).
    explicit TPlaneGrid(TPlaneNormal Normal);

    TPlaneNormal Normal() const { return normal_; }
    // Enough pixels across and down for the whole cube seen along the normal.
    int Width() const { return width_; }
    int Height() const { return height_; }
    TVector Across() const { return across_; }
    // The steps between colours on the plane that ColourAt works in, Lagrange reduced.
    TVector Step1() const { return step1_; }
    TVector Step2() const { return step2_; }
    TVector Down() const { return down_; }
    // The centre of pixel (X, Y) on the plane at K.
    TVector CentreOf(int K, int X, int Y) const;
    // The colour pixel (X, Y) of the section at K shows: none where the pixel's centre lies
    // outside the cube or K outside OffsetRange; else, of the colours on the plane, the
    // nearest to the centre, and of two as near, the one with the least red, then green,
    // then blue.
    std::optional<TVector> ColourAt(int K, int X, int Y) const;
    // The pixels of row Y of the section at K that show a colour: one span, as the section
    // is convex. Empty for a row outside the grid or K outside OffsetRange.
    TPixelSpan ShownSpan(int K, int Y) const;
    // Writes the colours of the pixels Span of row Y of the section at K (within ShownSpan)
    // into Bgr, three bytes a pixel: blue, green, red, each exactly as ColourAt gives it.
    void WriteRow(int K, int Y, TPixelSpan Span, Byte* Bgr) const;
    // The section's outline: where the plane at K crosses the cube's edges, in the grid's
    // pixels (u - U0, w - W0), in order around it. Empty where it does not cross the cube.
    std::vector<TViewPoint> Outline(int K) const;
    // The corners of the section of the colours' own cube, from 0 to 255 each way, in the
    // same pixels and order: one where the plane meets it in a corner, two along an edge.
    std::vector<TViewPoint> ColoursOutline(int K) const;

private:
    friend class TPlaneColours;
    bool InCube(TVector Point) const;
    // Steps along pixels First to Last of row Y of the section at K, calling Visit(x, colour,
    // sure) for each: the nearest point of the lattice of the plane's colours to the centre,
    // packed (see WriteRow), and whether it is sure to be so by the margin.
    template <class Visit>
    void StepRow(int K, int Y, int First, int Last, Visit&& visit) const;
    // Where the plane at K crosses the edges of the box from Low to High each way, each
    // point once, in order around it.
    std::vector<TViewPoint> Crossings(int K, double Low, double High) const;

    TPlaneNormal normal_;
    TVector unitNormal_, across_, down_;
    int unitAxis_ = 0;  // an axis whose coefficient is 1 or -1
    // Whole vectors along the plane, as short as can be, that make up every difference of
    // two colours on it.
    TVector step1_, step2_;
    double u0_ = 0, w0_ = 0;
    int width_ = 0, height_ = 0;
    // For WriteRow: the steps' Gram matrix (whole numbers), s and t of a point of the plane
    // as its dot products with dualS_ and dualT_, and the steps' components as integers.
    std::int64_t g11_ = 0, g12_ = 0, g22_ = 0;
    TVector dualS_, dualT_;
    int step1Of_[3] = {}, step2Of_[3] = {};
};

// The sections of one normal n, for drawing them one after another: the section at
// K + n.n is the one at K moved by n itself (the plane moves by n, and so does each pixel's
// centre), so each pixel's nearest point of the lattice, worked out once for each class of K
// modulo n.n, serves every K of the class, moved by a whole number of n. A section then takes
// an addition a byte, and only pixels whose point is no colour or was not sure ask ColourAt.
class TPlaneColours {
public:
    explicit TPlaneColours(TPlaneNormal Normal);

    const TPlaneGrid& Grid() const { return grid_; }
    // Writes exactly what Grid().WriteRow(K, Y, Span, Bgr) writes, for Span within ShownSpan(K, Y).
    void WriteRow(int K, int Y, TPixelSpan Span, Byte* Bgr) const;

private:
    TPlaneGrid grid_;
    int period_ = 1;  // n.n
    int least_ = 0;   // the least K, the first of its class
    // For each class, row and pixel: the point's blue, green and red at the class's first K;
    // notSure where it was not sure, which no moving brings to a colour.
    std::vector<std::int16_t> nearest_;
    // n's blue, green and red over a row, three a pixel, to move the points by.
    std::vector<std::int16_t> normalRow_;
};
