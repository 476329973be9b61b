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
std::optional<Edge> PartOf(Edge e, const TSection* section, const TProjection& projection, bool front)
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

// The part of a row a shape can reach: pixels [first, last) of row y.
struct RowPart {
    int y, first, last;
};

// A whole device pixel, from a coordinate kept within [-1, limit + 1], which any int holds.
int PixelIndex(double coordinate, int limit)
{
    return int(std::clamp(coordinate, -1.0, limit + 1.0));
}

// The pixels a line of that width from (x1, y1) to (x2, y2) can reach: those within `reach`
// of it, smoothed edges and round ends included, and a pixel more each way.
std::vector<RowPart> LineReach(double x1, double y1, double x2, double y2, double reach, int width, int height)
{
    std::vector<RowPart> parts;
    const int top = std::max(0, PixelIndex(std::floor(std::min(y1, y2) - reach), height) - 1);
    const int bottom = std::min(height, PixelIndex(std::ceil(std::max(y1, y2) + reach), height) + 1);
    for (int y = top; y < bottom; ++y) {
        // The part of the line (x1, y1) + s (x2 - x1, y2 - y1), s in [s0, s1], that lies
        // within `reach` of the row, y to y + 1 down.
        double s0 = 0, s1 = 1;
        const double low = y - reach, high = y + 1 + reach;
        if (y2 != y1) {
            const double a = (low - y1) / (y2 - y1), b = (high - y1) / (y2 - y1);
            s0 = std::max(s0, std::min(a, b));
            s1 = std::min(s1, std::max(a, b));
            if (!(s0 <= s1))
                continue;
        } else if (y1 < low || y1 > high) {
            continue;
        }
        const double xa = x1 + s0 * (x2 - x1), xb = x1 + s1 * (x2 - x1);
        const int first = std::max(0, PixelIndex(std::floor(std::min(xa, xb) - reach), width) - 1);
        const int last = std::min(width, PixelIndex(std::ceil(std::max(xa, xb) + reach), width) + 1);
        if (first < last)
            parts.push_back({y, first, last});
    }
    return parts;
}

// A line or a disc drawn with the same numbers on the same pixels makes the same pixels.
// Kept for each shape the last picture drew: the pixels it could reach before and after it
// was drawn. Where they are as they were before, the shape's pixels are copied instead of
// drawn again. From one step to the next only the edges the section cuts change, and the
// pixels under most others stay the same; drawing the lines is most of the picture's cost.
class ShapeMemory {
public:
    struct Shape {
        int kind;
        std::array<double, 5> numbers;
        TColor pen, brush;
        int width, height;
        bool operator==(const Shape&) const = default;
    };

    // Draws the shape with `draw`, or copies what drawing it made last time.
    template <class Draw>
    void Paint(TBitmap& bitmap, const Shape& shape, const std::vector<RowPart>& reach, Draw&& draw)
    {
        auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.shape == shape; });
        if (kept != kept_.end() && Unchanged(bitmap, reach, kept->before)) {
            Copy(kept->after, reach, bitmap);
            kept->drawn = true;
            return;
        }
        if (kept == kept_.end())
            kept = kept_.insert(kept_.end(), Kept{shape, {}, {}, false});
        Copy(bitmap, reach, kept->before);
        draw();
        Copy(bitmap, reach, kept->after);
        kept->drawn = true;
    }

    // Forgets the shapes the picture just drawn has not drawn.
    void PictureDrawn()
    {
        std::erase_if(kept_, [](const Kept& k) { return !k.drawn; });
        for (Kept& k : kept_)
            k.drawn = false;
    }

private:
    struct Kept {
        Shape shape;
        std::vector<Byte> before, after;
        bool drawn = false;
    };

    static bool Unchanged(TBitmap& bitmap, const std::vector<RowPart>& reach, const std::vector<Byte>& pixels)
    {
        std::size_t at = 0;
        for (const RowPart& part : reach) {
            const std::size_t bytes = 3 * std::size_t(part.last - part.first);
            if (std::memcmp(bitmap.ScanLine(part.y) + 3 * part.first, pixels.data() + at, bytes) != 0)
                return false;
            at += bytes;
        }
        return true;
    }
    static void Copy(TBitmap& bitmap, const std::vector<RowPart>& reach, std::vector<Byte>& pixels)
    {
        pixels.clear();
        for (const RowPart& part : reach) {
            const Byte* row = bitmap.ScanLine(part.y);
            pixels.insert(pixels.end(), row + 3 * part.first, row + 3 * part.last);
        }
    }
    static void Copy(const std::vector<Byte>& pixels, const std::vector<RowPart>& reach, TBitmap& bitmap)
    {
        std::size_t at = 0;
        for (const RowPart& part : reach) {
            const std::size_t bytes = 3 * std::size_t(part.last - part.first);
            std::memcpy(bitmap.ScanLine(part.y) + 3 * part.first, pixels.data() + at, bytes);
            at += bytes;
        }
    }

    std::vector<Kept> kept_;
};

// Each thread draws with its own.
ShapeMemory& Memory()
{
    thread_local ShapeMemory memory;
    return memory;
}

// Smoothing reaches a pixel beyond a shape's outline; two more keep clear of rounding.
constexpr double smoothing = 2;

class Painter {
public:
    Painter(TBitmap& bitmap, const TProjection& projection, double scale, bool marksOnly)
        : bitmap_(bitmap), canvas_(*bitmap.Canvas()), projection_(projection), scale_(scale), marksOnly_(marksOnly)
    {
    }

    void Line(Edge e, TColor color)
    {
        const TViewPoint a = projection_.Project(e.from), b = projection_.Project(e.to);
        const double x1 = a.X * scale_, y1 = a.Y * scale_, x2 = b.X * scale_, y2 = b.Y * scale_;
        canvas_.Pen()->SetColor(Ink(color));
        canvas_.Pen()->SetWidth(scale_);
        const ShapeMemory::Shape line{0, {x1, y1, x2, y2, scale_}, Ink(color), 0, bitmap_.Width(), bitmap_.Height()};
        Memory().Paint(bitmap_, line,
                       LineReach(x1, y1, x2, y2, scale_ / 2 + smoothing, bitmap_.Width(), bitmap_.Height()), [&] {
                           canvas_.MoveTo(x1, y1);
                           canvas_.LineTo(x2, y2);
                       });
        canvas_.MoveTo(x2, y2);  // where LineTo leaves the pen
    }

    // A corner's mark in its own colour, and its name outwards from the cube's centre.
    void Corner(const TCorner& corner, TViewPoint centre)
    {
        const TViewPoint at = projection_.Project(corner.At);
        canvas_.Pen()->SetColor(Ink(edge));
        canvas_.Pen()->SetWidth(scale_);
        const auto value = [](double component) { return TColor(std::min(component, 255.0)); };
        const TColor fill = Ink(value(corner.At.R) | value(corner.At.G) << 8 | value(corner.At.B) << 16);
        canvas_.Brush()->SetColor(fill);
        const double x = at.X * scale_, y = at.Y * scale_, radius = cornerRadius * scale_;
        const ShapeMemory::Shape disc{1, {x, y, radius, scale_, 0}, Ink(edge), fill, bitmap_.Width(), bitmap_.Height()};
        // A line that is a point reaches as far as a disc of the radius.
        Memory().Paint(bitmap_, disc,
                       LineReach(x, y, x, y, radius + scale_ / 2 + smoothing, bitmap_.Width(), bitmap_.Height()),
                       [&] { canvas_.Disc(x, y, radius); });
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

    TBitmap& bitmap_;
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
            // From the middle of that pixel: within half a pixel less the margin, it is that pixel.
            const double du = u - column - 0.5, dv = v - line - 0.5;
            if (std::max(std::abs(du), std::abs(dv)) <= 0.5 - margin_)
                return unsigned(column | line) < unsigned(side) ? line * side + column : -1;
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
// Each device pixel whose centre the section's plane covers, with the section's pixel there
// (256 times its row plus its column): put(the device pixel's blue, green and red, pixel).
template <class Put>
void ForEachCovered(TBitmap& target, const TProjection& projection, double scale, TSection section, Put&& put)
{
    const TSectionInView inView(projection, section);
    if (inView.EdgeOn())
        return;
    const int width = target.Width(), height = target.Height();
    const SectionSteps steps(projection, section, scale, width, height);
    for (int y = 0; y < height; ++y) {
        const auto [first, last] = steps.Span(y, width);
        if (first >= last)
            continue;
        Byte* row = target.ScanLine(y);
        for (int x = first; x < last; ++x)
            if (const int pixel = steps.PixelAt(x, y, inView, scale); pixel >= 0)
                put(row + 3 * x, pixel);
    }
}

// Each device pixel the section covers: the section's pixel under its centre.
void DrawSection(TBitmap& target, const TProjection& projection, double scale, TSection section, TBitmap& picture)
{
    std::array<const Byte*, 256> pictureRows{};
    const auto pictureRow = [&](int y) {
        if (!pictureRows[y])
            pictureRows[y] = picture.ScanLine(y);
        return pictureRows[y];
    };
    ForEachCovered(target, projection, scale, section, [&](Byte* bgr, int pixel) {
        std::copy_n(pictureRow(pixel / 256) + 3 * (pixel % 256), 3, bgr);
    });
}

// The faces seen through: each the section at 0 or at 255 of an axis, a quarter of whose
// pixel's colour is mixed into each device pixel it covers, in the order TranslucentFaces gives.
void DrawFaces(TBitmap& target, const TProjection& projection, double scale)
{
    for (const TSection face : TranslucentFaces()) {
        const auto [across, down] = SectionAxes(face.Axis);
        ForEachCovered(target, projection, scale, face, [&](Byte* bgr, int pixel) {
            std::array<int, 3> rgb{};
            rgb[face.Axis] = face.Coordinate;
            rgb[across] = pixel % 256;
            rgb[down] = pixel / 256;
            for (int i = 0; i < 3; ++i)
                bgr[2 - i] = MixedInAQuarter(bgr[2 - i], Byte(rgb[i]));
        });
    }
}

// What stands over the section: edges before its plane, the corners, the axes' names.
void DrawMarks(Painter& painter, const TProjection& projection, const TSection* section, double width, double height)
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

std::array<TSection, 6> TranslucentFaces()
{
    return {TSection{0, 0}, TSection{1, 0}, TSection{2, 0}, TSection{0, 255}, TSection{1, 255}, TSection{2, 255}};
}

void DrawCubeView(TBitmap& Target, TView View, double Width, double Height, double Scale,
                  std::optional<TSection> Section, TBitmap* SectionPicture, TBitmap* Marks, bool Faces)
{
    const TSection* const section = Section && SectionPicture ? &*Section : nullptr;
    const int deviceWidth = int(std::lround(Width * Scale)), deviceHeight = int(std::lround(Height * Scale));
    const TProjection projection(View, Width, Height);
    FillWhite(Target, deviceWidth, deviceHeight);
    if (Faces)
        DrawFaces(Target, projection, Scale);
    Painter painter(Target, projection, Scale, false);
    for (const Edge& e : Edges())
        if (const std::optional<Edge> part = PartOf(e, section, projection, false))
            painter.Line(*part, hiddenEdge);
    if (section)
        DrawSection(Target, projection, Scale, *section, *SectionPicture);
    DrawMarks(painter, projection, section, Width, Height);
    if (Marks) {
        FillWhite(*Marks, deviceWidth, deviceHeight);
        Painter marks(*Marks, projection, Scale, true);
        DrawMarks(marks, projection, section, Width, Height);
    }
    Memory().PictureDrawn();
}
