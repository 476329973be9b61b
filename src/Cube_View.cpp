// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Cube_View.h"

#include <algorithm>
#include <array>
#include <cmath>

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

void FillWhite(TBitmap& bitmap, int width, int height)
{
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Pen()->SetColor(background);
    canvas->Brush()->SetColor(background);
    canvas->Rectangle(0, 0, width, height);
}

// Each device pixel the section covers: the section's pixel under its centre.
void DrawSection(TBitmap& target, const TProjection& projection, double scale, TSection section, TBitmap& picture)
{
    const TSectionInView inView(projection, section);
    for (int y = 0; y < target.Height(); ++y) {
        Byte* row = target.ScanLine(y);
        for (int x = 0; x < target.Width(); ++x) {
            const std::optional<TPoint> pixel = inView.PixelAt({(x + 0.5) / scale, (y + 0.5) / scale});
            if (pixel)
                std::copy_n(picture.ScanLine(pixel->Y) + 3 * pixel->X, 3, row + 3 * x);
        }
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
