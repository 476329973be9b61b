// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Cube_View.h"

#include <algorithm>
#include <array>
#include <cmath>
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

double Component(TVector v, int axis)
{
    return axis == 0 ? v.R : axis == 1 ? v.G : v.B;
}

TVector Between(TVector a, TVector b, double t)
{
    return {a.R + t * (b.R - a.R), a.G + t * (b.G - a.G), a.B + t * (b.B - a.B)};
}

// How far a point stands before the section's plane, towards the viewer; negative behind it.
double InFront(TVector point, TSection section, const TProjection& projection)
{
    const double side = Component(projection.Towards(), section.Axis) >= 0 ? 1 : -1;
    return side * (Component(point, section.Axis) - (section.Coordinate + 0.5));
}

// The part of an edge before (front) or behind the plane, if any; without a section, all
// of it stands in front.
std::optional<Edge> PartOf(Edge e, std::optional<TSection> section, const TProjection& projection, bool front)
{
    if (!section)
        return front ? std::optional(e) : std::nullopt;
    const double a = InFront(e.from, *section, projection), b = InFront(e.to, *section, projection);
    const auto keeps = [front](double d) { return front ? d > 0 : d <= 0; };
    if (keeps(a) && keeps(b))
        return e;
    if (!keeps(a) && !keeps(b))
        return std::nullopt;
    const TVector cut = Between(e.from, e.to, a / (a - b));
    return keeps(a) ? Edge{e.from, cut} : Edge{cut, e.to};
}

class Painter {
public:
    Painter(TCanvas& canvas, const TProjection& projection, double scale, bool marksOnly)
        : canvas_(canvas), projection_(projection), scale_(scale), marksOnly_(marksOnly)
    {
    }

    void Line(Edge e, TColor color)
    {
        const TViewPoint a = projection_.Project(e.from), b = projection_.Project(e.to);
        canvas_.Pen()->SetColor(Ink(color));
        canvas_.Pen()->SetWidth(scale_);
        canvas_.MoveTo(a.X * scale_, a.Y * scale_);
        canvas_.LineTo(b.X * scale_, b.Y * scale_);
    }

    // A corner's mark in its own colour, and its name outwards from the cube's centre.
    void Corner(const TCorner& corner, TViewPoint centre)
    {
        const TViewPoint at = projection_.Project(corner.At);
        canvas_.Pen()->SetColor(Ink(edge));
        canvas_.Pen()->SetWidth(scale_);
        const auto value = [](double component) { return TColor(std::min(component, 255.0)); };
        canvas_.Brush()->SetColor(Ink(value(corner.At.R) | value(corner.At.G) << 8 | value(corner.At.B) << 16));
        canvas_.Disc(at.X * scale_, at.Y * scale_, cornerRadius * scale_);
        Label(String::fromLatin1(corner.Name), at, centre);
    }

    // Text beside a point, on the side away from the centre.
    void Label(const String& text, TViewPoint at, TViewPoint centre)
    {
        const auto [width, height] = canvas_.TextExtent(text, labelSize * scale_);
        const double dx = at.X - centre.X, dy = at.Y - centre.Y;
        const double length = std::max(std::hypot(dx, dy), 1e-9);
        const double gap = (cornerRadius + 2) * scale_;
        const double x = at.X * scale_ + dx / length * (gap + width / 2) - width / 2;
        const double y = at.Y * scale_ + dy / length * (gap + height / 2) - height / 2;
        canvas_.Pen()->SetColor(Ink(edge));
        canvas_.TextOut(x, y, text, labelSize * scale_);
    }

private:
    TColor Ink(TColor color) const { return marksOnly_ ? clBlack : color; }

    TCanvas& canvas_;
    const TProjection& projection_;
    double scale_;
    bool marksOnly_;
};

// Sized anew only when the size changed: a resize makes a new image and copies the old one over.
void FillWhite(TBitmap& bitmap, int width, int height)
{
    static_assert(background == clWhite, "white is every byte 0xFF");
    if (bitmap.Width() != width)
        bitmap.SetWidth(width);
    if (bitmap.Height() != height)
        bitmap.SetHeight(height);
    for (int y = 0; y < height; ++y)
        std::memset(bitmap.ScanLine(y), 0xFF, 3 * std::size_t(width));
}

// Where a device pixel lands on the section, in its pixels, as an affine function of the
// device pixel: the same rule as TSectionInView's, computed another way, so that it may
// differ from that by rounding. Within a margin of a pixel's border, where the two could
// fall on different sides, the rule itself decides.
class SectionSteps {
public:
    SectionSteps(const TProjection& projection, TSection section, double scale, int width, int height)
    {
        const TViewPoint o = projection.Project(SectionPoint(section, 0, 0));
        const TViewPoint x1 = projection.Project(SectionPoint(section, 1, 0));
        const TViewPoint y1 = projection.Project(SectionPoint(section, 0, 1));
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
    }

    // The section's pixel that the centre of device pixel (x, y) falls in, as 256 times its
    // row plus its column, -1 for none: by these steps where they are sure of it, by the
    // rule where they are not. (A number rather than an optional point keeps it in registers.)
    int PixelAt(int x, int y, const TSectionInView& rule, double scale) const
    {
        constexpr int side = int(CubeSide);
        const double u = U(0, x, y), v = U(1, x, y);
        if (u > -1 && u < CubeSide + 1 && v > -1 && v < CubeSide + 1) {
            const int column = int(u + 1) - 1, line = int(v + 1) - 1;  // u + 1 > 0: the conversion floors
            const double du = u - column, dv = v - line;
            if (du >= margin_ && du <= 1 - margin_ && dv >= margin_ && dv <= 1 - margin_)
                return unsigned(column) < unsigned(side) && unsigned(line) < unsigned(side) ? line * side + column : -1;
        } else if (margin_ < 1) {  // so far outside that the rule puts it outside too
            return -1;
        }
        const std::optional<TPoint> pixel = rule.PixelAt({(x + 0.5) / scale, (y + 0.5) / scale});
        return pixel ? pixel->Y * side + pixel->X : -1;
    }

    // The device pixels of row y, [first, last), outside which (u, v) lies farther than the
    // margin outside the section.
    std::pair<int, int> Span(int y, int width) const
    {
        double first = 0, last = width;
        for (int i = 0; i < 2; ++i) {
            const double u0 = start_[i] + down_[i] * y, step = across_[i];
            const double low = -margin_, high = CubeSide + margin_;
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

    double start_[2], across_[2], down_[2];
    double margin_;
};

// Each device pixel the section covers: the section's pixel under its centre.
void DrawSection(TBitmap& target, const TProjection& projection, double scale, TSection section, TBitmap& picture)
{
    const TSectionInView inView(projection, section);
    if (inView.EdgeOn())
        return;
    const int width = target.Width(), height = target.Height();
    const SectionSteps steps(projection, section, scale, width, height);
    std::array<const Byte*, 256> pictureRows{};
    const auto pictureRow = [&](int y) {
        if (!pictureRows[y])
            pictureRows[y] = picture.ScanLine(y);
        return pictureRows[y];
    };
    for (int y = 0; y < height; ++y) {
        const auto [first, last] = steps.Span(y, width);
        if (first >= last)
            continue;
        Byte* row = target.ScanLine(y);
        for (int x = first; x < last; ++x)
            if (const int pixel = steps.PixelAt(x, y, inView, scale); pixel >= 0)
                std::copy_n(pictureRow(pixel / 256) + 3 * (pixel % 256), 3, row + 3 * x);
    }
}

// What stands over the section: edges before its plane, the corners, the axes' names.
void DrawMarks(Painter& painter, const TProjection& projection, std::optional<TSection> section, double width,
               double height)
{
    for (const Edge& e : Edges())
        if (const std::optional<Edge> part = PartOf(e, section, projection, true))
            painter.Line(*part, edge);
    const TViewPoint centre{width / 2, height / 2};
    for (const TCorner& corner : CubeCorners())
        painter.Corner(corner, centre);
    constexpr std::array axes{std::pair{"R", TVector{CubeSide / 2, 0, 0}}, std::pair{"G", TVector{0, CubeSide / 2, 0}},
                              std::pair{"B", TVector{0, 0, CubeSide / 2}}};
    for (const auto& [name, middle] : axes)
        painter.Label(String::fromLatin1(name), projection.Project(middle), centre);
}

}  // namespace

void DrawCubeView(TBitmap& Target, TView View, double Width, double Height, double Scale,
                  std::optional<TSection> Section, TBitmap* SectionPicture, TBitmap* Marks)
{
    if (!SectionPicture)
        Section.reset();
    const int deviceWidth = int(std::lround(Width * Scale)), deviceHeight = int(std::lround(Height * Scale));
    const TProjection projection(View, Width, Height);
    FillWhite(Target, deviceWidth, deviceHeight);
    Painter painter(*Target.Canvas(), projection, Scale, false);
    for (const Edge& e : Edges())
        if (const std::optional<Edge> part = PartOf(e, Section, projection, false))
            painter.Line(*part, hiddenEdge);
    if (Section)
        DrawSection(Target, projection, Scale, *Section, *SectionPicture);
    DrawMarks(painter, projection, Section, Width, Height);
    if (Marks) {
        FillWhite(*Marks, deviceWidth, deviceHeight);
        Painter marks(*Marks->Canvas(), projection, Scale, true);
        DrawMarks(marks, projection, Section, Width, Height);
    }
}
