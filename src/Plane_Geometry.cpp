// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Plane_Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <tuple>

namespace {

constexpr double lowest = -0.5, highest = 255.5;  // the cube, each way

TVector VectorOf(TPlaneNormal n)
{
    return {double(n.A), double(n.B), double(n.C)};
}

double Length(TVector v)
{
    return std::sqrt(Dot(v, v));
}

// The cube's corners, each way at `low` or `high`.
std::array<TVector, 8> Corners(double low, double high)
{
    std::array<TVector, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? high : low, i & 2 ? high : low, i & 4 ? high : low};
    return corners;
}

// The first of the two as near: the least red, then green, then blue.
bool Before(TVector a, TVector b)
{
    return std::tie(a.R, a.G, a.B) < std::tie(b.R, b.G, b.B);
}

bool IsColour(TVector v)
{
    for (int axis = 0; axis < 3; ++axis)
        if (Component(v, axis) < 0 || Component(v, axis) > 255)
            return false;
    return true;
}

}  // namespace

bool IsPlaneNormal(TPlaneNormal Normal)
{
    const std::array<int, 3> coefficients{Normal.A, Normal.B, Normal.C};
    const bool small = std::all_of(coefficients.begin(), coefficients.end(), [](int c) { return c >= -2 && c <= 2; });
    return small && std::gcd(std::gcd(Normal.A, Normal.B), Normal.C) == 1;
}

namespace {

// The terms a R, b G, c B in order, those with a of 0 left out, each with its sign and its
// letter in the given case.
String Terms(TPlaneNormal normal, const String& minus, const String& plus, const String& letters)
{
    String text;
    const int coefficients[] = {normal.A, normal.B, normal.C};
    for (int axis = 0; axis < 3; ++axis) {
        const int c = coefficients[axis];
        if (c == 0)
            continue;
        if (!text.isEmpty())
            text += c < 0 ? minus : plus;
        else if (c < 0)
            text += minus.trimmed();
        if (std::abs(c) != 1)
            text += IntToStr(std::abs(c));
        text += letters[axis];
    }
    return text;
}

}  // namespace

String EquationOf(TPlaneNormal Normal)
{
    return Terms(Normal, QStringLiteral(" \u2212 "), QStringLiteral(" + "), QStringLiteral("RGB"));
}

String FileNameOf(TPlaneNormal Normal)
{
    return Terms(Normal, QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("rgb"));
}

std::pair<int, int> OffsetRange(TPlaneNormal Normal)
{
    int least = 0, greatest = 0;
    for (const int c : {Normal.A, Normal.B, Normal.C})
        (c < 0 ? least : greatest) += 255 * c;
    return {least, greatest};
}

TPlaneNormal NearestNormal(TVector Direction)
{
    TPlaneNormal nearest;
    double nearestCosine = -INFINITY;
    for (int a = -2; a <= 2; ++a)
        for (int b = -2; b <= 2; ++b)
            for (int c = -2; c <= 2; ++c) {
                const TPlaneNormal normal{a, b, c};
                if (!IsPlaneNormal(normal))
                    continue;
                const TVector n = VectorOf(normal);
                const double cosine = Dot(n, Direction) / Length(n);
                if (cosine > nearestCosine + 1e-12)
                    nearest = normal, nearestCosine = cosine;
            }
    return nearest;
}

int MiddleOffset(TPlaneNormal Normal)
{
    return int(std::ceil(127.5 * (Normal.A + Normal.B + Normal.C) - 0.5));
}

TPlaneGrid::TPlaneGrid(TPlaneNormal Normal) : normal_(Normal)
{
    if (!IsPlaneNormal(Normal))
        throw std::invalid_argument("not a plane's normal");
    const TVector n = VectorOf(Normal);
    unitNormal_ = (1 / Length(n)) * n;
    while (std::abs(Component(n, unitAxis_)) != 1)  // a normal without a common factor has one
        ++unitAxis_;
    int first = 0;
    while (Dot(Along(first), n) * Dot(Along(first), n) == Dot(n, n))  // the axis lies along n
        ++first;
    const TVector along = Along(first) - Dot(Along(first), unitNormal_) * unitNormal_;
    across_ = (1 / Length(along)) * along;
    down_ = Cross(unitNormal_, across_);
    const double last = down_.B != 0 ? down_.B : down_.G != 0 ? down_.G : down_.R;
    if (last < 0)
        down_ = -1 * down_;
    // Any two whole vectors along the plane whose cross product is the normal make up every
    // difference of two colours on it; the shortest such are found among the short ones.
    std::vector<TVector> inPlane;
    for (int r = -4; r <= 4; ++r)
        for (int g = -4; g <= 4; ++g)
            for (int b = -4; b <= 4; ++b)
                if ((r || g || b) && Normal.A * r + Normal.B * g + Normal.C * b == 0)
                    inPlane.push_back({double(r), double(g), double(b)});
    std::stable_sort(inPlane.begin(), inPlane.end(),
                     [](TVector a, TVector b) { return Dot(a, a) < Dot(b, b); });
    step1_ = inPlane.front();
    step2_ = *std::find_if(inPlane.begin(), inPlane.end(), [&](TVector v) {
        const TVector cross = Cross(step1_, v);
        return Dot(cross, cross) == Dot(n, n);
    });
    // From the least corner colour, which puts the first pixel on the colours for red, green
    // and blue, to the farthest reach of the cube.
    u0_ = w0_ = INFINITY;
    for (const TVector& corner : Corners(0, 255))
        u0_ = std::min(u0_, Dot(corner, across_)), w0_ = std::min(w0_, Dot(corner, down_));
    double u1 = -INFINITY, w1 = -INFINITY;
    for (const TVector& corner : Corners(lowest, highest))
        u1 = std::max(u1, Dot(corner, across_)), w1 = std::max(w1, Dot(corner, down_));
    // A little room for rounding: the red, green and blue grids must come out 256 each way.
    width_ = int(std::floor(u1 - u0_ + 1e-9)) + 1;
    height_ = int(std::floor(w1 - w0_ + 1e-9)) + 1;
}

TVector TPlaneGrid::CentreOf(int K, int X, int Y) const
{
    const TVector n = VectorOf(normal_);
    return (K / Dot(n, n)) * n + (u0_ + X) * across_ + (w0_ + Y) * down_;
}

bool TPlaneGrid::InCube(TVector Point) const
{
    for (int axis = 0; axis < 3; ++axis)
        if (!(Component(Point, axis) >= lowest && Component(Point, axis) <= highest))
            return false;
    return true;
}

std::optional<TVector> TPlaneGrid::ColourAt(int K, int X, int Y) const
{
    const auto [least, greatest] = OffsetRange(normal_);
    const TVector centre = CentreOf(K, X, Y);
    if (K < least || K > greatest || !InCube(centre))
        return std::nullopt;
    // A colour on the plane, K along an axis whose coefficient is 1 or -1, and the centre
    // from it in steps: centre = on + s step1 + t step2.
    const TVector on = (K * Component(VectorOf(normal_), unitAxis_)) * Along(unitAxis_);
    const TVector offset = centre - on;
    const double g11 = Dot(step1_, step1_), g12 = Dot(step1_, step2_), g22 = Dot(step2_, step2_);
    const double r1 = Dot(offset, step1_), r2 = Dot(offset, step2_), determinant = g11 * g22 - g12 * g12;
    const double s = (r1 * g22 - r2 * g12) / determinant, t = (r2 * g11 - r1 * g12) / determinant;
    // Colours as near as the nearest, told apart by rounding, count as as near.
    constexpr double asNear = 1e-9;
    double nearest = INFINITY;
    std::optional<TVector> colour;
    const auto search = [&](double reachS, double reachT) {
        for (double i = std::floor(s - reachS); i <= std::ceil(s + reachS); ++i)
            for (double j = std::floor(t - reachT); j <= std::ceil(t + reachT); ++j) {
                const TVector v = on + i * step1_ + j * step2_;
                if (!IsColour(v))
                    continue;
                const TVector apart = v - centre;
                const double distance = Dot(apart, apart);
                if (distance < nearest - asNear || (distance <= nearest + asNear && Before(v, *colour))) {
                    nearest = std::min(nearest, distance);
                    colour = v;
                }
            }
    };
    // Wider and wider until a colour turns up; then every step that can reach a colour as
    // near: within a distance d, |s| <= d |step2| / area and |t| <= d |step1| / area.
    for (double reach = 1; !colour && reach < 4096; reach *= 2)
        search(reach, reach);
    if (!colour)
        return std::nullopt;
    const double area = Length(Cross(step1_, step2_)), d = std::sqrt(nearest) + asNear;
    search(d * Length(step2_) / area, d * Length(step1_) / area);
    return colour;
}

TPixelSpan TPlaneGrid::ShownSpan(int K, int Y) const
{
    TPixelSpan span;
    if (Y < 0 || Y >= height_)
        return span;
    for (int x = 0; x < width_; ++x)
        if (ColourAt(K, x, Y)) {
            if (span.Empty())
                span.First = x;
            span.Last = x + 1;
        }
    return span;
}

void TPlaneGrid::WriteRow(int K, int Y, TPixelSpan Span, Byte* Bgr) const
{
    for (int x = Span.First; x < Span.Last; ++x, Bgr += 3) {
        const TVector colour = ColourAt(K, x, Y).value_or(TVector{});
        Bgr[0] = Byte(colour.B), Bgr[1] = Byte(colour.G), Bgr[2] = Byte(colour.R);
    }
}

std::vector<TViewPoint> TPlaneGrid::Crossings(int K, double Low, double High) const
{
    const TVector n = VectorOf(normal_);
    std::vector<TViewPoint> points;
    const std::array<TVector, 8> corners = Corners(Low, High);
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4}) {
            if (i & bit)
                continue;
            const TVector a = corners[i], b = corners[i | bit];
            const double da = Dot(n, a) - K, db = Dot(n, b) - K;
            if ((da > 0 && db > 0) || (da < 0 && db < 0) || da == db)
                continue;
            const TVector crossing = a + (da / (da - db)) * (b - a);
            const TViewPoint at{Dot(crossing, across_) - u0_, Dot(crossing, down_) - w0_};
            const bool known = std::any_of(points.begin(), points.end(), [&](TViewPoint p) {
                return std::abs(p.X - at.X) < 1e-9 && std::abs(p.Y - at.Y) < 1e-9;
            });
            if (!known)
                points.push_back(at);
        }
    if (points.size() < 3)
        return points;
    TViewPoint middle{};
    for (const TViewPoint& p : points)
        middle.X += p.X / points.size(), middle.Y += p.Y / points.size();
    std::sort(points.begin(), points.end(), [&](TViewPoint a, TViewPoint b) {
        return std::atan2(a.Y - middle.Y, a.X - middle.X) < std::atan2(b.Y - middle.Y, b.X - middle.X);
    });
    return points;
}

std::vector<TViewPoint> TPlaneGrid::Outline(int K) const
{
    std::vector<TViewPoint> points = Crossings(K, lowest, highest);
    if (points.size() < 3)
        return {};
    return points;
}

std::vector<TViewPoint> TPlaneGrid::ColoursOutline(int K) const
{
    return Crossings(K, 0, 255);
}
