// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Cube_View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr TColor background = clWhite;
constexpr TColor hiddenEdge = 0xC0C0C0;
constexpr TColor edge = 0x404040;
constexpr double cornerRadius = 4;  // logical pixels
constexpr double labelSize = 12;

struct Edge {
    TVector from, to;
};

// The twelve edges: between each two corners that differ in one component.
std::array<Edge, 12> Edges()
{
    std::array<Edge, 12> edges{};
    int n = 0;
    const std::span<const TCorner> corners = CubeCorners();
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            const TVector a = corners[i].At, b = corners[j].At;
            if ((a.R != b.R) + (a.G != b.G) + (a.B != b.B) == 1)
                edges[n++] = {a, b};
        }
    return edges;
}

// The section as the picture is drawn with it: its plane, where its pixels lie, and which
// of them show.
struct Cut {
    // The points p of the plane, in the cube's units: Dot(normal, p) == offset.
    TVector normal;
    double offset = 0;
    TSectionFrame frame;
    // For a section across an axis, the axis: a step along it moves the plane across the
    // edges along it alone. None for a tilted plane, which may stand on either side of any edge.
    std::optional<int> axis;
    // The pixels of each row of the frame that show a colour; none given, all of them.
    std::vector<TPixelSpan> shown;
};

Cut CutOf(TSection section)
{
    return {Along(section.Axis), section.Coordinate + 0.5, FrameOf(section), section.Axis, {}};
}

Cut CutOf(TPlaneSection section)
{
    const TPlaneGrid grid(section.Normal);
    const TPlaneNormal n = section.Normal;
    std::vector<TPixelSpan> shown(grid.Height());
    for (int y = 0; y < grid.Height(); ++y)
        shown[y] = grid.ShownSpan(section.K, y);
    // Moved half a unit each way from the grid's units into the cube's.
    return {TVector{double(n.A), double(n.B), double(n.C)}, section.K + 0.5 * (n.A + n.B + n.C), FrameOf(section),
            std::nullopt, std::move(shown)};
}

// How far a point stands before the section's plane, towards the viewer; negative behind it.
double InFront(TVector point, const Cut& section, const TProjection& projection)
{
    const double side = Dot(section.normal, projection.Towards()) >= 0 ? 1 : -1;
    return side * (Dot(section.normal, point) - section.offset);
}

// A stretch of an edge, from `from` to `to` of the way from its start to its end.
struct Stretch {
    Edge edge;
    double from = 0, to = 1;
};

// The stretch of an edge before (front) or behind the plane, if any; without a section,
// all of it stands in front, and so does what lies in the plane: a tilted plane may hold an
// edge, the border of its section.
std::optional<Stretch> PartOf(Edge e, const Cut* section, const TProjection& projection, bool front)
{
    if (!section)
        return front ? std::optional(Stretch{e}) : std::nullopt;
    const double a = InFront(e.from, *section, projection), b = InFront(e.to, *section, projection);
    const auto keeps = [front](double d) { return front ? d >= 0 : d < 0; };
    if (keeps(a) && keeps(b))
        return Stretch{e};
    if (!keeps(a) && !keeps(b))
        return std::nullopt;
    const double cut = a / (a - b);
    return keeps(a) ? Stretch{e, 0, cut} : Stretch{e, cut, 1};
}

// The part of a row a shape can reach: pixels [first, last) of row y.
struct RowPart {
    int y, first, last;
};

// A whole device pixel, from a coordinate kept within [-1, limit + 1], which any int holds.
int PixelIndex(double coordinate, int limit)
{
    return int(std::clamp(coordinate, -1.0, limit + 1.0));
}

// The pixels of each row of the part whose centres lie within `reach` of the line from
// (x1, y1) to (x2, y2), and a pixel more each way for rounding: on the row through their
// centres, the stretch the end's discs and the band along the line between them cover.
std::vector<RowPart> LineReach(double x1, double y1, double x2, double y2, double reach, TRect part)
{
    std::vector<RowPart> parts;
    const int top = std::max(part.Top, PixelIndex(std::floor(std::min(y1, y2) - reach), part.Bottom) - 1);
    const int bottom = std::min(part.Bottom, PixelIndex(std::ceil(std::max(y1, y2) + reach), part.Bottom) + 1);
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    for (int y = top; y < bottom; ++y) {
        const double centre = y + 0.5;
        double low = INFINITY, high = -INFINITY;
        for (const auto& [x, yEnd] : {std::pair{x1, y1}, std::pair{x2, y2}})
            if (const double across = reach * reach - (centre - yEnd) * (centre - yEnd); across >= 0) {
                low = std::min(low, x - std::sqrt(across));
                high = std::max(high, x + std::sqrt(across));
            }
        if (length > 0) {
            // Where a x + b lies in [from, to], for x on the row: within reach of the line
            // across it, and between its ends along it.
            double first = -INFINITY, last = INFINITY;
            const auto keep = [&](double a, double b, double from, double to) {
                if (a == 0) {
                    if (b < from || b > to)
                        first = INFINITY;
                    return;
                }
                const double p = (from - b) / a, q = (to - b) / a;
                first = std::max(first, std::min(p, q));
                last = std::min(last, std::max(p, q));
            };
            keep(dy, -x1 * dy - (centre - y1) * dx, -reach * length, reach * length);
            keep(dx, -x1 * dx + (centre - y1) * dy, 0, length * length);
            if (first <= last) {
                low = std::min(low, first);
                high = std::max(high, last);
            }
        }
        if (!(low <= high))
            continue;
        const int first = std::max(part.Left, PixelIndex(std::floor(low - 0.5), part.Right) - 1);
        const int last = std::min(part.Right, PixelIndex(std::ceil(high - 0.5), part.Right) + 2);
        if (first < last)
            parts.push_back({y, first, last});
    }
    return parts;
}

// Sized anew only when the size changed: a resize makes a new image and copies the old one over.
void SizeTo(TBitmap& bitmap, int width, int height)
{
    if (bitmap.Width() != width)
        bitmap.SetWidth(width);
    if (bitmap.Height() != height)
        bitmap.SetHeight(height);
}

void FillWhite(TBitmap& bitmap, int width, int height)
{
    static_assert(background == clWhite, "white is every byte 0xFF");
    SizeTo(bitmap, width, height);
    for (int y = 0; y < height; ++y)
        std::memset(bitmap.ScanLine(y), 0xFF, 3 * std::size_t(width));
}

// A colour as a shape mixes it into the pixels: blue, green and red.
struct Ink {
    explicit Ink(TColor color) : bgr{int(color >> 16 & 0xFF), int(color >> 8 & 0xFF), int(color & 0xFF)} {}
    int bgr[3];
};

// The ink mixed into a pixel as far as a shape covers it, 255 for all of it: a shape's
// smoothed outline, and its own colour where it covers the pixel whole.
inline void Blend(Byte* bgr, const Ink& ink, int coverage)
{
    if (coverage <= 0)
        return;
    for (int i = 0; i < 3; ++i)
        bgr[i] = Byte((bgr[i] * (255 - coverage) + ink.bgr[i] * coverage + 127) / 255);
}

// std::hypot takes care of overflow that the picture's numbers never reach, at many times the cost.
double Length(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// How much of a pixel a shape covers, of 255, from how far the pixel's centre lies inside
// the shape's outline (negative outside): the outline smoothed across one pixel.
int CoverageOf(double inside)
{
    return int(std::clamp(inside + 0.5, 0.0, 1.0) * 255 + 0.5);
}

// A pixel a text covers, from the top left corner of its box less TextMargin, and how far.
struct Covered {
    int row, column, coverage;
};

// Room around a text's box for glyphs that reach beyond it.
int TextMargin(double size)
{
    return int(std::ceil(size / 4)) + 1;
}

// The smoothed pixels of a text, as the canvas draws it in black on white with its box at
// (x, y), both in [0, 1), from the corner less the margin: each covered 255 less its value.
std::vector<Covered> TextCoverage(const String& text, double size, double x, double y, std::pair<double, double> extent)
{
    const int margin = TextMargin(size);
    TBitmap pixels;
    FillWhite(pixels, int(std::ceil(extent.first)) + 2 * margin + 1, int(std::ceil(extent.second)) + 2 * margin + 1);
    pixels.Canvas()->Pen()->SetColor(clBlack);
    pixels.Canvas()->TextOut(margin + x, margin + y, text, size);
    std::vector<Covered> covered;
    for (int row = 0; row < pixels.Height(); ++row)
        for (int column = 0; column < pixels.Width(); ++column)
            if (const int coverage = 255 - pixels.ConstScanLine(row)[3 * column + 1]; coverage > 0)
                covered.push_back({row, column, coverage});
    return covered;
}

// A pixel of a row a shape mixes its ink into, and how far.
struct Mix {
    int x, coverage;
    Ink ink;
};
// For each row of a bitmap, its mixes in the order they are made.
using RowMixes = std::vector<std::vector<Mix>>;

// The mixes in the part of the bitmap.
void MixIn(const RowMixes& mixes, TBitmap& bitmap, TRect part)
{
    for (int y = part.Top; y < part.Bottom; ++y) {
        Byte* row = bitmap.ScanLine(y);
        for (const Mix& mix : mixes[y])
            if (mix.x >= part.Left && mix.x < part.Right)
                Blend(row + 3 * mix.x, mix.ink, mix.coverage);
    }
}

// Draws the cube's lines, discs and names on a bitmap, smoothed by a rule of its own: a pixel
// takes as much of a shape's colour as CoverageOf gives for its centre. Drawn pixel by pixel
// only where a shape reaches, they cost little more than the pixels they change.
class Painter {
public:
    // Draws only inside the part, which lies inside the bitmap; or, given `recorded`, adds
    // there what it would draw, to be mixed in later.
    Painter(TBitmap& bitmap, TRect part, const TProjection& projection, double scale, bool marksOnly,
            RowMixes* recorded = nullptr)
        : bitmap_(bitmap), part_(part), projection_(projection), scale_(scale), marksOnly_(marksOnly),
          recorded_(recorded)
    {
    }

    // A stretch of an edge, one logical pixel wide with round ends. It is measured along the
    // whole edge, so that a pixel away from its ends gets the same numbers whichever stretch
    // of the edge it belongs to: moving a cut changes only the pixels near the cut.
    void Line(Stretch stretch, TColor color)
    {
        const TViewPoint a = projection_.Project(stretch.edge.from), b = projection_.Project(stretch.edge.to);
        const double x1 = a.X * scale_, y1 = a.Y * scale_, dx = b.X * scale_ - x1, dy = b.Y * scale_ - y1;
        const double lengthSquared = dx * dx + dy * dy, half = scale_ / 2, reach = half + 0.5;
        const double perLengthSquared = lengthSquared > 0 ? 1 / lengthSquared : 0;
        const double perLength = std::sqrt(perLengthSquared);
        const auto at = [&](double t) { return std::pair{x1 + t * dx, y1 + t * dy}; };
        const auto [fromX, fromY] = at(stretch.from);
        const auto [toX, toY] = at(stretch.to);
        const Ink ink = InkOf(color);
        ForEachReached(fromX, fromY, toX, toY, reach, [&](int column, int row, double x, double y) {
            // How far along the edge the pixel's centre stands, and how far from the stretch.
            const double along = ((x - x1) * dx + (y - y1) * dy) * perLengthSquared;
            const double distance = along <= stretch.from ? Length(x - fromX, y - fromY)
                                    : along >= stretch.to ? Length(x - toX, y - toY)
                                                          : std::abs((x - x1) * dy - (y - y1) * dx) * perLength;
            if (distance < reach)
                Put(column, row, ink, CoverageOf(half - distance));
        });
    }

    // A corner's mark in its own colour, outlined, and its name outwards from the cube's centre.
    void Corner(const TCorner& corner, TViewPoint centre)
    {
        const TViewPoint at = projection_.Project(corner.At);
        const auto value = [](double component) { return TColor(std::min(component, 255.0)); };
        const TColor fill = value(corner.At.R) | value(corner.At.G) << 8 | value(corner.At.B) << 16;
        const double x = at.X * scale_, y = at.Y * scale_, radius = cornerRadius * scale_, half = scale_ / 2;
        const Ink inside = InkOf(fill), outline = InkOf(edge);
        ForEachReached(x, y, x, y, radius + half + 0.5, [&](int column, int row, double px, double py) {
            const double distance = Length(px - x, py - y);
            Put(column, row, inside, CoverageOf(radius - distance));
            Put(column, row, outline, CoverageOf(half - std::abs(distance - radius)));
        });
        Label(String::fromLatin1(corner.Name), at, centre);
    }

    // Text beside a point, on the side away from the centre.
    void Label(const String& text, TViewPoint at, TViewPoint centre)
    {
        const double size = labelSize * scale_;
        const std::pair<double, double> extent = bitmap_.Canvas()->TextExtent(text, size);
        const auto [width, height] = extent;
        const double dx = at.X - centre.X, dy = at.Y - centre.Y;
        const double length = std::max(std::hypot(dx, dy), 1e-9);
        const double gap = (cornerRadius + 2) * scale_;
        const double x = at.X * scale_ + dx / length * (gap + width / 2) - width / 2;
        const double y = at.Y * scale_ + dy / length * (gap + height / 2) - height / 2;
        const double left = std::floor(std::clamp(x, -1e6, 1e6)), top = std::floor(std::clamp(y, -1e6, 1e6));
        const int margin = TextMargin(size), fromX = int(left) - margin, fromY = int(top) - margin;
        const Ink ink = InkOf(edge);
        for (const Covered& pixel : TextCoverage(text, size, x - left, y - top, extent)) {
            const int column = fromX + pixel.column, row = fromY + pixel.row;
            if (part_.Contains(column, row))
                Put(column, row, ink, pixel.coverage);
        }
    }

private:
    Ink InkOf(TColor color) const { return Ink(marksOnly_ ? clBlack : color); }

    void Put(int x, int y, const Ink& ink, int coverage)
    {
        if (coverage <= 0)
            return;
        if (recorded_)
            (*recorded_)[y].push_back({x, coverage, ink});
        else
            Blend(bitmap_.ScanLine(y) + 3 * x, ink, coverage);
    }

    // Each pixel within `reach` of the line from (x1, y1) to (x2, y2) in the part:
    // visit(its column, its row, its centre).
    template <class Visit>
    void ForEachReached(double x1, double y1, double x2, double y2, double reach, Visit&& visit)
    {
        for (const RowPart& reached : LineReach(x1, y1, x2, y2, reach, part_))
            for (int x = reached.first; x < reached.last; ++x)
                visit(x, reached.y, x + 0.5, reached.y + 0.5);
    }

    TBitmap& bitmap_;
    const TRect part_;
    const TProjection& projection_;
    double scale_;
    bool marksOnly_;
    RowMixes* recorded_;
};

// Where a device pixel lands on the section, in its pixels, as an affine function of the
// device pixel: the same rule as TSectionInView's, computed another way, so that it may
// differ from that by rounding. Within a margin of a pixel's border, where the two could
// fall on different sides, the rule itself decides.
class SectionSteps {
public:
    SectionSteps(const TProjection& projection, const TSectionFrame& frame, double scale, int width, int height)
        : sides_{frame.Width, frame.Height}
    {
        const TViewPoint o = projection.Project(frame.Corner);
        const TViewPoint x1 = projection.Project(frame.Corner + frame.Across);
        const TViewPoint y1 = projection.Project(frame.Corner + frame.Down);
        const TViewPoint a{x1.X - o.X, x1.Y - o.Y}, b{y1.X - o.X, y1.Y - o.Y};
        const double determinant = a.X * b.Y - a.Y * b.X;
        // (u, v) = M (p - o) for a point p of the view, with M the inverse of the matrix (a b).
        const double m[2][2] = {{b.Y / determinant, -b.X / determinant}, {-a.Y / determinant, a.X / determinant}};
        // Over the device pixels' centres, p = ((x + 0.5) / scale, (y + 0.5) / scale).
        for (int i = 0; i < 2; ++i) {
            across_[i] = m[i][0] / scale;
            down_[i] = m[i][1] / scale;
            start_[i] = m[i][0] * (0.5 / scale - o.X) + m[i][1] * (0.5 / scale - o.Y);
        }
        // Both ways of computing make errors of a few units in the last place of the largest
        // term they add up, which is largest at a corner of the bitmap; the margin is 2^-32
        // of that, far more than those errors, and narrow enough that the rule is seldom asked.
        double largest = 0;
        for (const double x : {0.0, double(width)})
            for (const double y : {0.0, double(height)})
                for (int i = 0; i < 2; ++i)
                    largest = std::max(largest, std::abs(start_[i]) + std::abs(across_[i] * x) + std::abs(down_[i] * y) +
                                                    std::abs(m[i][0] * o.X) + std::abs(m[i][1] * o.Y));
        margin_ = std::ldexp(largest, -32);
        // Within a row's span u and v stay within a few steps of the section, which keeps
        // them, in fixed point, far inside 64 bits; ForEachInRow's bound wants rows shorter
        // than 2^16 pixels.
        steppable_ = std::abs(across_[0]) < 0x1p12 && std::abs(across_[1]) < 0x1p12 && margin_ < 0x1p-4 && width < 0x10000;
    }

    // Each device pixel of row y from first to last whose centre falls in a pixel of the
    // section: put(x, the section pixel's column, its row). By these steps where they are
    // sure of the pixel, by the rule where they are not.
    //
    // Along the row, u and v are stepped in fixed point, with `fraction` bits below the
    // unit: each step adds at most half a unit of the last bit of error to the rounding of
    // the start, so that over a row (fewer than 2^16 device pixels) they stay within
    // 2^(16 - fraction) of the values computed in full; `sure` adds that to the margin.
    template <class Put>
    void ForEachInRow(int y, int first, int last, const TSectionInView& rule, double scale, Put&& put) const
    {
        if (!steppable_) {  // seen nearly edge on
            for (int x = first; x < last; ++x)
                if (const std::optional<TPoint> pixel = rule.PixelAt({(x + 0.5) / scale, (y + 0.5) / scale}))
                    put(x, pixel->X, pixel->Y);
            return;
        }
        constexpr int fraction = 40;
        constexpr std::int64_t one = std::int64_t(1) << fraction;
        const std::int64_t sideU = std::int64_t(sides_[0]) << fraction, sideV = std::int64_t(sides_[1]) << fraction;
        const auto fixed = [](double value) { return std::int64_t(std::llround(std::ldexp(value, fraction))); };
        const std::int64_t sure = fixed(margin_) + (std::int64_t(1) << 16) + 1;
        const std::int64_t stepU = fixed(across_[0]), stepV = fixed(across_[1]);
        std::int64_t u = fixed(U(0, first, y)), v = fixed(U(1, first, y));
        for (int x = first; x < last; ++x, u += stepU, v += stepV) {
            const std::int64_t inU = u & (one - 1), inV = v & (one - 1);
            if (std::uint64_t(inU - sure) < std::uint64_t(one - 2 * sure) &&
                std::uint64_t(inV - sure) < std::uint64_t(one - 2 * sure)) {
                // Far enough from every border of the section's pixels to be sure of it.
                const std::int64_t column = u >> fraction, line = v >> fraction;
                if (std::uint64_t(column) < std::uint64_t(sides_[0]) && std::uint64_t(line) < std::uint64_t(sides_[1]))
                    put(x, int(column), int(line));
            } else if (u > -sure && u < sideU + sure && v > -sure && v < sideV + sure) {
                if (const std::optional<TPoint> pixel = rule.PixelAt({(x + 0.5) / scale, (y + 0.5) / scale}))
                    put(x, pixel->X, pixel->Y);
            }
        }
    }

    // The device pixels of row y, [first, last), outside which (u, v) lies farther than the
    // margin outside the section.
    std::pair<int, int> Span(int y, int width) const
    {
        double first = 0, last = width;
        for (int i = 0; i < 2; ++i) {
            const double u0 = start_[i] + down_[i] * y, step = across_[i];
            const double low = -margin_, high = sides_[i] + margin_;
            if (step == 0) {
                if (u0 < low || u0 > high)
                    return {0, 0};
                continue;
            }
            const double from = (low - u0) / step, to = (high - u0) / step;
            first = std::max(first, std::min(from, to));
            last = std::min(last, std::max(from, to));
        }
        if (!(first < last))
            return {0, 0};
        // One pixel wider each way, for the rounding of these divisions.
        return {std::max(0, int(std::floor(first)) - 1), std::min(width, int(std::ceil(last)) + 2)};
    }

private:
    // The section's u (i = 0) or v (1) at the centre of device pixel (x, y).
    double U(int i, int x, int y) const { return start_[i] + down_[i] * y + across_[i] * x; }

    int sides_[2];  // the section's pixels across and down
    double start_[2], across_[2], down_[2];
    double margin_;
    bool steppable_;
};

// Each device pixel of the part whose centre the section's plane covers, with the section's
// pixel there: put(the device pixel's blue, green and red, the pixel's column, its row).
template <class Put>
void ForEachCovered(TBitmap& target, TRect part, const TProjection& projection, double scale,
                    const TSectionFrame& frame, Put&& put)
{
    const TSectionInView inView(projection, frame);
    if (inView.EdgeOn())
        return;
    const int width = target.Width();
    const SectionSteps steps(projection, frame, scale, width, target.Height());
    for (int y = part.Top; y < part.Bottom; ++y) {
        const auto [spanFirst, spanLast] = steps.Span(y, width);
        const int first = std::max(spanFirst, part.Left), last = std::min(spanLast, part.Right);
        if (first >= last)
            continue;
        Byte* row = target.ScanLine(y);
        steps.ForEachInRow(y, first, last, inView, scale,
                           [&](int x, int column, int line) { put(row + 3 * x, column, line); });
    }
}

// Each device pixel the section covers: the section's pixel under its centre, where that
// is one that shows.
void DrawSection(TBitmap& target, TRect part, const TProjection& projection, double scale, const Cut& section,
                 const TBitmap& picture)
{
    std::vector<const Byte*> pictureRows(section.frame.Height);
    for (int y = 0; y < section.frame.Height; ++y)
        pictureRows[y] = picture.ConstScanLine(y);
    const bool allShow = section.shown.empty();
    ForEachCovered(target, part, projection, scale, section.frame, [&](Byte* bgr, int column, int line) {
        if (!allShow && !section.shown[line].Contains(column))
            return;
        const Byte* shown = pictureRows[line] + 3 * column;
        bgr[0] = shown[0], bgr[1] = shown[1], bgr[2] = shown[2];
    });
}

// The faces seen through: each the section at 0 or at 255 of an axis, a quarter of whose
// pixel's colour is mixed into each device pixel it covers, in the order TranslucentFaces gives.
void DrawFaces(TBitmap& target, const TProjection& projection, double scale)
{
    for (const TSection face : TranslucentFaces()) {
        const auto [across, down] = SectionAxes(face.Axis);
        const TRect whole{0, 0, target.Width(), target.Height()};
        ForEachCovered(target, whole, projection, scale, FrameOf(face), [&](Byte* bgr, int column, int line) {
            std::array<int, 3> rgb{};
            rgb[face.Axis] = face.Coordinate;
            rgb[across] = column;
            rgb[down] = line;
            for (int i = 0; i < 3; ++i)
                bgr[2 - i] = MixedInAQuarter(bgr[2 - i], Byte(rgb[i]));
        });
    }
}

// Whether the section's plane may cut the edge, wherever a step puts it: an axis's, those
// along its axis; a tilted plane's, any. Without a section, none.
bool Cuts(const Cut* section, Edge e)
{
    if (!section)
        return false;
    const std::optional<int> axis = section->axis;
    return !axis || Component(e.from, *axis) != Component(e.to, *axis);
}

// The edges the section may cut, a bit each in the order of Edges.
int EdgesCut(const Cut* section)
{
    int cut = 0, bit = 1;
    for (const Edge& e : Edges())
        cut |= Cuts(section, e) ? bit : 0, bit <<= 1;
    return cut;
}

// The parts of the edges the plane cuts that lie before it (front) or behind it.
void DrawCutEdges(Painter& painter, const TProjection& projection, const Cut* section, bool front)
{
    for (const Edge& e : Edges())
        if (Cuts(section, e))
            if (const std::optional<Stretch> part = PartOf(e, section, projection, front))
                painter.Line(*part, front ? edge : hiddenEdge);
}

// What stands over the section whatever its coordinate: the edges before its plane that the
// plane does not cut, the corners, the axes' names.
void DrawOver(Painter& painter, const TProjection& projection, const Cut* section, double width, double height)
{
    for (const Edge& e : Edges())
        if (!Cuts(section, e))
            if (const std::optional<Stretch> whole = PartOf(e, section, projection, true))
                painter.Line(*whole, edge);
    const TViewPoint centre{width / 2, height / 2};
    for (const TCorner& corner : CubeCorners())
        painter.Corner(corner, centre);
    constexpr std::array axes{std::pair{"R", TVector{CubeSide / 2, 0, 0}}, std::pair{"G", TVector{0, CubeSide / 2, 0}},
                              std::pair{"B", TVector{0, 0, CubeSide / 2}}};
    for (const auto& [name, middle] : axes)
        painter.Label(String::fromLatin1(name), projection.Project(middle), centre);
}

// What the picture holds whatever the section's coordinate on its axis: under the section
// the ground, white with the faces when they show and the edges behind the plane that it
// does not cut; over it, DrawOver's mixes. Kept for the view and the edges the section may
// cut, as a step changes nothing of them.
struct Layers {
    TProjection projection{{}, 0, 0};
    double scale = 0;
    int edgesCut = 0;  // as EdgesCut gives them
    bool faces = false;
    TBitmap ground;
    RowMixes over;
};

const Layers& LayersFor(const TProjection& projection, double scale, TRect whole, double width, double height,
                        const Cut* section, bool faces)
{
    thread_local Layers layers;
    const int edgesCut = EdgesCut(section);
    if (layers.projection == projection && layers.scale == scale && layers.edgesCut == edgesCut &&
        layers.faces == faces && layers.ground.Width() == whole.Right && layers.ground.Height() == whole.Bottom)
        return layers;
    layers.projection = projection, layers.scale = scale, layers.edgesCut = edgesCut, layers.faces = faces;
    FillWhite(layers.ground, whole.Right, whole.Bottom);
    if (faces)
        DrawFaces(layers.ground, projection, scale);
    Painter under(layers.ground, whole, projection, scale, false);
    for (const Edge& e : Edges())
        if (!Cuts(section, e))
            if (const std::optional<Stretch> behind = PartOf(e, section, projection, false))
                under.Line(*behind, hiddenEdge);
    layers.over.assign(whole.Bottom, {});
    Painter over(layers.ground, whole, projection, scale, false, &layers.over);
    DrawOver(over, projection, section, width, height);
    return layers;
}

// The section to draw, if there is one and the picture holds all its pixels.
std::optional<Cut> CutToDraw(const std::optional<TCut>& section, const TBitmap* picture)
{
    if (!section || !picture)
        return std::nullopt;
    Cut cut = std::visit([](auto shown) { return CutOf(shown); }, *section);
    if (picture->Width() < cut.frame.Width || picture->Height() < cut.frame.Height)
        return std::nullopt;
    return cut;
}

void CopyPart(const TBitmap& from, TBitmap& to, TRect part)
{
    const std::size_t first = 3 * std::size_t(part.Left), bytes = 3 * std::size_t(part.Right - part.Left);
    for (int y = part.Top; y < part.Bottom; ++y)
        std::memcpy(to.ScanLine(y) + first, from.ConstScanLine(y) + first, bytes);
}

}  // namespace

TSectionFrame FrameOf(TPlaneSection Section)
{
    const TPlaneGrid grid(Section.Normal);
    const TVector half{0.5, 0.5, 0.5};
    return {grid.CentreOf(Section.K, 0, 0) + half - 0.5 * grid.Across() - 0.5 * grid.Down(), grid.Across(),
            grid.Down(), grid.Width(), grid.Height()};
}

std::optional<TPoint> CutPixelAt(const TProjection& Projection, const TCut& Section, TViewPoint At)
{
    return std::visit([&](auto shown) { return TSectionInView(Projection, FrameOf(shown)).PixelAt(At); }, Section);
}

std::array<TSection, 6> TranslucentFaces()
{
    return {TSection{0, 0}, TSection{1, 0}, TSection{2, 0}, TSection{0, 255}, TSection{1, 255}, TSection{2, 255}};
}

void DrawCubeView(TBitmap& Target, TView View, double Width, double Height, double Scale,
                  std::optional<TCut> Section, TBitmap* SectionPicture, TBitmap* Marks, bool Faces,
                  std::optional<TRect> Part)
{
    const std::optional<Cut> cut = CutToDraw(Section, SectionPicture);
    const Cut* const section = cut ? &*cut : nullptr;
    const int deviceWidth = int(std::lround(Width * Scale)), deviceHeight = int(std::lround(Height * Scale));
    const TRect whole{0, 0, deviceWidth, deviceHeight};
    const TRect part = Part && Target.Width() == deviceWidth && Target.Height() == deviceHeight
                           ? TRect{std::max(Part->Left, 0), std::max(Part->Top, 0), std::min(Part->Right, deviceWidth),
                                   std::min(Part->Bottom, deviceHeight)}
                           : whole;
    SizeTo(Target, deviceWidth, deviceHeight);
    if (part.Left >= part.Right || part.Top >= part.Bottom)
        return;
    const TProjection projection(View, Width, Height);
    const Layers& layers = LayersFor(projection, Scale, whole, Width, Height, section, Faces);
    CopyPart(layers.ground, Target, part);
    Painter painter(Target, part, projection, Scale, false);
    DrawCutEdges(painter, projection, section, false);
    if (section)
        DrawSection(Target, part, projection, Scale, *section, *SectionPicture);
    DrawCutEdges(painter, projection, section, true);
    MixIn(layers.over, Target, part);
    if (Marks) {
        FillWhite(*Marks, deviceWidth, deviceHeight);
        Painter marks(*Marks, whole, projection, Scale, true);
        DrawCutEdges(marks, projection, section, true);
        DrawOver(marks, projection, section, Width, Height);
    }
}

namespace {

// Where a convex polygon, its corners in order, crosses rows from y0 to y1: its leftmost and
// rightmost points there widen [low, high].
void WidenToRows(std::span<const TViewPoint> polygon, double y0, double y1, double& low, double& high)
{
    const auto take = [&](double x) { low = std::min(low, x), high = std::max(high, x); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TViewPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        if (p.Y >= y0 && p.Y <= y1)
            take(p.X);
        for (const double y : {y0, y1})
            if ((p.Y < y && y < q.Y) || (q.Y < y && y < p.Y))
                take(p.X + (y - p.Y) * (q.X - p.X) / (q.Y - p.Y));
    }
}

}  // namespace

std::vector<TRect> StepParts(TView View, double Width, double Height, double Scale, TSection From, TSection To)
{
    // Each section's corners, and the stretch of each edge it cuts between the two, in device pixels.
    const TProjection projection(View, Width, Height);
    std::array<std::array<TViewPoint, 4>, 2> squares;
    for (int i = 0; i < 2; ++i) {
        const TSection section = i == 0 ? From : To;
        constexpr std::array<std::pair<double, double>, 4> corners{
            std::pair{0.0, 0.0}, std::pair{CubeSide, 0.0}, std::pair{CubeSide, CubeSide}, std::pair{0.0, CubeSide}};
        for (int c = 0; c < 4; ++c) {
            const TViewPoint at = projection.Project(SectionPoint(section, corners[c].first, corners[c].second));
            squares[i][c] = {at.X * Scale, at.Y * Scale};
        }
    }
    std::vector<std::vector<TViewPoint>> shapes{{squares[0].begin(), squares[0].end()},
                                                {squares[1].begin(), squares[1].end()}};
    for (int c = 0; c < 4; ++c)
        shapes.push_back({squares[0][c], squares[1][c]});
    // A line's smoothed outline reaches half the pen and half a pixel beyond its middle;
    // two pixels more keep clear of rounding.
    const double reach = Scale / 2 + 2.5;
    const int width = int(std::lround(Width * Scale)), height = int(std::lround(Height * Scale));
    double top = INFINITY, bottom = -INFINITY;
    for (const auto& square : squares)
        for (const TViewPoint& corner : square)
            top = std::min(top, corner.Y), bottom = std::max(bottom, corner.Y);
    const auto row = [&](double y) { return int(std::clamp(y, 0.0, double(height))); };
    const auto column = [&](double x) { return int(std::clamp(x, 0.0, double(width))); };
    const int first = row(std::floor(top - reach)), last = row(std::ceil(bottom + reach) + 1);
    // In bands of rows, each as wide as what it holds: a tilted section leaves much of its
    // bounds alone.
    constexpr int bands = 8;
    const int bandHeight = std::max(1, (last - first + bands - 1) / bands);
    std::vector<TRect> parts;
    for (int y = first; y < last; y += bandHeight) {
        const int end = std::min(last, y + bandHeight);
        double low = INFINITY, high = -INFINITY;
        for (const std::vector<TViewPoint>& shape : shapes)
            WidenToRows(shape, y - reach, end + reach, low, high);
        const int left = column(std::floor(low - reach)), right = column(std::ceil(high + reach) + 1);
        if (left < right)
            parts.push_back({left, y, right, end});
    }
    return parts;
}
