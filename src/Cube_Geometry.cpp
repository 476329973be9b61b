// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Cube_Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Builds a view's three perpendicular directions from two angles, then uses them to carry points
// of the cube into the view and points of the view back onto a section. Angles are brought into
// range by Normalised both when read from text and when a TProjection is made. A TSectionInView
// projects three points of a section's frame once and inverts that affine map for each point asked
// about.
constexpr double degree = std::numbers::pi / 180;

// These three have length 1 and stand at right angles, with h0 x h1 = grey; the projection's right
// and up have length 1 only because of that.
const TVector grey = (1 / std::sqrt(3.0)) * TVector{1, 1, 1};
const TVector h0 = (1 / std::sqrt(6.0)) * TVector{2, -1, -1};
const TVector h1 = (1 / std::sqrt(2.0)) * TVector{0, 1, -1};
constexpr TVector centre{CubeSide / 2, CubeSide / 2, CubeSide / 2};

constexpr TCorner corners[] = {
    {QT_TRANSLATE_NOOP("TCubeWindow", "Black"), {0, 0, 0}},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Red"), {CubeSide, 0, 0}},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Green"), {0, CubeSide, 0}},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Blue"), {0, 0, CubeSide}},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Cyan"), {0, CubeSide, CubeSide}},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Magenta"), {CubeSide, 0, CubeSide}},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Yellow"), {CubeSide, CubeSide, 0}},
    {QT_TRANSLATE_NOOP("TCubeWindow", "White"), {CubeSide, CubeSide, CubeSide}},
};

}  // namespace

TView Normalised(TView View)
{
    double azimuth = std::fmod(View.Azimuth, 360.0);
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330 here.
    if (azimuth < 0)
        azimuth += 360;
    // A tiny negative azimuth plus 360 rounds to 360 itself, which lies outside the range, so it
    // becomes 0.
    return {azimuth == 360 ? 0 : azimuth, std::clamp(View.Elevation, -90.0, 90.0)};
}

std::optional<TView> ReadView(const String& Text)
{
    const QStringList parts = Text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    std::array<double, 2> angles{};
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        angles[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(angles[i]))
            return std::nullopt;
    }
    return Normalised({angles[0], angles[1]});
}

TProjection::TProjection(TView View, double Width, double Height)
    : pixelsPerUnit_(std::min(Width, Height) / 640), centre_{Width / 2, Height / 2}
{
    const TView view = Normalised(View);
    const double a = view.Azimuth * degree, e = view.Elevation * degree;
    towards_ = std::cos(e) * (std::cos(a) * h0 + std::sin(a) * h1) + std::sin(e) * grey;
    // Taken from the azimuth alone, so it stays defined at elevation 90, where towards_ is the
    // grey axis itself.
    right_ = std::cos(a) * h1 - std::sin(a) * h0;
    up_ = Cross(towards_, right_);
}

TViewPoint TProjection::Project(TVector Point) const
{
    const TVector from = Point - centre;
    return {centre_.X + pixelsPerUnit_ * Dot(from, right_), centre_.Y - pixelsPerUnit_ * Dot(from, up_)};
}

std::array<int, 2> SectionAxes(int Axis)
{
    return Axis == 0 ? std::array{1, 2} : Axis == 1 ? std::array{0, 2} : std::array{0, 1};
}

TVector SectionPoint(TSection Section, double X, double Y)
{
    const auto [across, down] = SectionAxes(Section.Axis);
    return (Section.Coordinate + 0.5) * Along(Section.Axis) + X * Along(across) + Y * Along(down);
}

TSectionFrame FrameOf(TSection Section)
{
    const auto [across, down] = SectionAxes(Section.Axis);
    return {SectionPoint(Section, 0, 0), Along(across), Along(down)};
}

TSectionInView::TSectionInView(const TProjection& Projection, TSection Section)
    : TSectionInView(Projection, FrameOf(Section))
{
}

TSectionInView::TSectionInView(const TProjection& Projection, const TSectionFrame& Frame)
    : o_(Projection.Project(Frame.Corner)), width_(Frame.Width), height_(Frame.Height)
{
    const TViewPoint x1 = Projection.Project(Frame.Corner + Frame.Across);
    const TViewPoint y1 = Projection.Project(Frame.Corner + Frame.Down);
    a_ = {x1.X - o_.X, x1.Y - o_.Y};
    b_ = {y1.X - o_.X, y1.Y - o_.Y};
    determinant_ = a_.X * b_.Y - a_.Y * b_.X;
    // The determinant is the signed area of one section pixel in the view and grows with the
    // square of the scale, so this threshold depends on the angle alone.
    edgeOn_ = std::abs(determinant_) < 1e-9 * Projection.PixelsPerUnit() * Projection.PixelsPerUnit();
}

// A point p of the view is o + x a + y b for the (x, y) solving those two equations.
std::optional<TPoint> TSectionInView::PixelAt(TViewPoint At) const
{
    if (edgeOn_)
        return std::nullopt;
    const TViewPoint p{At.X - o_.X, At.Y - o_.Y};
    // Cramer's rule: with a = (2, 0), b = (0, -2) and p = (3, -1), the determinant is -4, x is 1.5
    // and y is 0.5, giving pixel (1, 0).
    const double x = (p.X * b_.Y - p.Y * b_.X) / determinant_;
    const double y = (a_.X * p.Y - a_.Y * p.X) / determinant_;
    // Written as a negation so that NaN is turned away too, before the conversion to int.
    if (!(x >= 0 && x < width_ && y >= 0 && y < height_))
        return std::nullopt;
    return TPoint{int(std::floor(x)), int(std::floor(y))};
}

std::optional<TPoint> SectionPixelAt(const TProjection& Projection, TSection Section, TViewPoint At)
{
    return TSectionInView(Projection, Section).PixelAt(At);
}

std::span<const TCorner> CubeCorners()
{
    return corners;
}

const TCorner& NearestCorner(TView View)
{
    const TVector towards = TProjection(View, 1, 1).Towards();
    // Between equal distances max_element keeps the first, so the order of the corners table
    // decides.
    return *std::max_element(std::begin(corners), std::end(corners), [towards](const TCorner& a, const TCorner& b) {
        return Dot(a.At - centre, towards) < Dot(b.At - centre, towards);
    });
}
