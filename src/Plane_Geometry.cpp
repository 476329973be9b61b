// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Plane_Geometry.h"

#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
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
                const int first = a != 0 ? a : b != 0 ? b : c;
                if (!IsPlaneNormal(normal) || first < 0)
                    continue;
                const TVector n = VectorOf(normal);
                const double cosine = std::abs(Dot(n, Direction)) / Length(n);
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
    // For WriteRow's steps: the steps are whole, and so is their Gram matrix.
    g11_ = std::int64_t(Dot(step1_, step1_)), g12_ = std::int64_t(Dot(step1_, step2_));
    g22_ = std::int64_t(Dot(step2_, step2_));
    const double determinant = double(g11_ * g22_ - g12_ * g12_);
    dualS_ = (1 / determinant) * (double(g22_) * step1_ - double(g12_) * step2_);
    dualT_ = (1 / determinant) * (double(g11_) * step2_ - double(g12_) * step1_);
    for (int axis = 0; axis < 3; ++axis)
        step1Of_[axis] = int(Component(step1_, axis)), step2Of_[axis] = int(Component(step2_, axis));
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
    const double g11 = double(g11_), g12 = double(g12_), g22 = double(g22_);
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
    const auto [least, greatest] = OffsetRange(normal_);
    if (Y < 0 || Y >= height_ || K < least || K > greatest)
        return {};
    // Along the row the centre is base + x across: within the cube each way from lo to hi.
    const TVector base = CentreOf(K, 0, Y);
    double lo = -INFINITY, hi = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const double at = Component(base, axis), slope = Component(across_, axis);
        if (slope == 0) {
            if (!(at >= lowest && at <= highest))
                return {};
            continue;
        }
        const double a = (lowest - at) / slope, b = (highest - at) / slope;
        lo = std::max(lo, std::min(a, b)), hi = std::min(hi, std::max(a, b));
    }
    if (!(lo <= hi + 2))  // far from any pixel, rounding aside
        return {};
    // Each component of CentreOf is rounded from a sum that grows or shrinks with x, so it
    // grows or shrinks with x as well: the pixels InCube takes are a run, which the
    // analytic one misses by at most a pixel at either end; ColourAt's own test settles them.
    const auto shown = [&](int x) { return x >= 0 && x < width_ && InCube(CentreOf(K, x, Y)); };
    int first = int(std::clamp(std::ceil(lo), 0.0, double(width_)));
    int last = int(std::clamp(std::floor(hi) + 1, 0.0, double(width_)));
    if (first >= last) {
        const int candidates[] = {first - 1, first, last - 1, last};
        const int* found = std::find_if(std::begin(candidates), std::end(candidates), shown);
        if (found == std::end(candidates))
            return {};
        first = *found, last = *found + 1;
    }
    while (first > 0 && shown(first - 1))
        --first;
    while (first < last && !shown(first))
        ++first;
    while (last < width_ && shown(last))
        ++last;
    while (last > first && !shown(last - 1))
        --last;
    return first < last ? TPixelSpan{first, last} : TPixelSpan{};
}

// WriteRow steps the centre's s and t (ColourAt's: centre = on + s step1 + t step2) along
// the row in fixed point, and takes the nearest of the four corners of the lattice cell
// (i, j) = (floor s, floor t) that holds it, where that is sure to be ColourAt's colour:
//
// 1. Of all the points of the lattice, the nearest to a point p of the closed cell are
//    corners of it. The steps are Lagrange reduced (step1 the shortest, step2 the shortest
//    that makes a basis with it, so |2 g12| <= g11 <= g22). Say g12 >= 0: the other sign
//    is the same with step2 taken the other way, which leaves the cells and their corners
//    as they are. Then the cell's short diagonal step2 - step1 cuts it into
//    two triangles, the lattice's Delaunay triangles, with no obtuse angle; and the angles
//    facing the cell's sides are below 90 degrees (one of 90 would need g12 = g11 or g12 =
//    g22). So each triangle holds its circumcentre, and a point's Voronoi cell is the union
//    of the kites it makes with the triangles around it (the point, the midpoints of two
//    sides, the circumcentre): a point of the lattice nearest to p has p in such a kite,
//    which meets our cell only where its triangle is in the cell, or along a side of the
//    cell through that point, which is then a corner. So the least, over the points of the
//    lattice other than the corners, of their squared distance less the nearest corner's
//    is above 0 at every point of the closed cell, and by continuity above some gap > 0
//    over all of it: 1 or more for every normal here (the test measures it).
// 2. The squared distances to the corners less that to corner (i, j) are linear in the
//    fractions of s and t with whole coefficients g11, g12, g22 (at most 5): with 40
//    fraction bits they are exact for the stepped s and t. The steps start from s and t
//    as ColourAt computes them (but for rounding, a few units in the last place of values
//    below 2^12, under 2^-38) and add under 2^-41 of error a step, so over a row (below
//    2^10 pixels) the stepped s and t stay within 2^-30 of the true ones, which moves the
//    squared distances of the points within a few steps by less than 2^-23 (their slopes
//    stay below 2^6). ColourAt's own distances err by less than 2^-36, and it tells apart
//    distances more than 1e-9 (< 2^-29) apart. So where the nearest corner beats the other
//    three by more than the margin 2^-18, and the rest of the lattice by the gap, it is the
//    nearest point of the whole lattice for ColourAt as well, by far more than 1e-9.
// 3. ColourAt seeks the nearest among the points that are colours: where the nearest point
//    of the lattice is one, it is the nearest colour as well, by as much, whether or not
//    the other corners are colours. Where it is not, or the margin is not met, ColourAt
//    decides.
// 4. K moved by n.n moves the plane, the pixels' centres and the lattice by n alike: s and
//    t keep their fractions, so a point sure at one K is sure, moved by n, at every K of its
//    class, which TPlaneColours rests on.

// The colours in one integer, 21 bits each way, red lowest: packed (r, g, b) = r + g 2^21
// + b 2^42, which adds and multiplies as its components do. With `bias` (2^20 each way)
// added, every component of the colours here lies in 0 to 2^21, and a colour's lies in 0
// to 255 just when its bits 8 to 20 are those of the bias.
namespace {

constexpr std::int64_t packed(std::int64_t r, std::int64_t g, std::int64_t b)
{
    return r + (g << 21) + (b << 42);
}
constexpr std::int64_t bias = (std::int64_t(1) << 20) * packed(1, 1, 1);
constexpr std::int64_t high = std::int64_t(0x1FFF00) * packed(1, 1, 1);

bool IsPackedColour(std::int64_t colour)
{
    return (colour & high) == (bias & high);
}

// A component of a biased packed colour; shift 0 for red, 21 for green, 42 for blue.
int ComponentOf(std::int64_t colour, int shift)
{
    return int((colour >> shift) & 0x1FFFFF) - (1 << 20);
}

}  // namespace

template <class Visit>
void TPlaneGrid::StepRow(int K, int Y, int First, int Last, Visit&& visit) const
{
    const int unitComponent = int(Component(VectorOf(normal_), unitAxis_));
    const TVector on = (K * unitComponent) * Along(unitAxis_);
    int onOf[3] = {};
    onOf[unitAxis_] = K * unitComponent;
    constexpr int fraction = 40;
    constexpr std::int64_t one = std::int64_t(1) << fraction, below = one - 1;
    constexpr std::int64_t margin = std::int64_t(1) << (fraction - 18);
    const auto fixed = [](double value) { return std::int64_t(std::llround(std::ldexp(value, fraction))); };
    const TVector offset = CentreOf(K, First, Y) - on;
    std::int64_t s = fixed(Dot(offset, dualS_)), t = fixed(Dot(offset, dualT_));
    const std::int64_t stepS = fixed(Dot(across_, dualS_)), stepT = fixed(Dot(across_, dualT_));
    const std::int64_t g11 = g11_, twiceG12 = 2 * g12_, g22 = g22_, both = 2 * g12_ * one;
    const std::int64_t start = packed(onOf[0], onOf[1], onOf[2]) + bias;
    const std::int64_t one1 = packed(step1Of_[0], step1Of_[1], step1Of_[2]);
    const std::int64_t one2 = packed(step2Of_[0], step2Of_[1], step2Of_[2]);
    const std::int64_t corners[4] = {0, one1, one2, one1 + one2};
    for (int x = First; x < Last; ++x, s += stepS, t += stepT) {
        const std::int64_t i = s >> fraction, j = t >> fraction, fs = s & below, ft = t & below;
        // The squared distances to corners (i + 1, j), (i, j + 1), (i + 1, j + 1) less
        // that to (i, j), times 4 with the corner's number below.
        const std::int64_t d1 = g11 * (one - 2 * fs) - twiceG12 * ft, d2 = g22 * (one - 2 * ft) - twiceG12 * fs;
        const std::int64_t n0 = 0, n1 = d1 * 4 + 1, n2 = d2 * 4 + 2, n3 = (d1 + d2 + both) * 4 + 3;
        const std::int64_t low1 = std::min(n0, n1), high1 = std::max(n0, n1), low2 = std::min(n2, n3),
                           high2 = std::max(n2, n3);
        const std::int64_t best = std::min(low1, low2), second = std::min(std::max(low1, low2), std::min(high1, high2));
        visit(x, start + i * one1 + j * one2 + corners[best & 3], (second >> 2) - (best >> 2) > margin);
    }
}

void TPlaneGrid::WriteRow(int K, int Y, TPixelSpan Span, Byte* Bgr) const
{
    // Pixels outside the section show nothing; the shown ones are a run, so it is enough
    // to look at the ends.
    TPixelSpan shown = Span;
    const auto inCube = [&](int x) { return InCube(CentreOf(K, x, Y)); };
    const auto [least, greatest] = OffsetRange(normal_);
    if (!Span.Empty() && (K < least || K > greatest || Y < 0 || Y >= height_ || !inCube(Span.First) ||
                          !inCube(Span.Last - 1))) {
        const TPixelSpan whole = ShownSpan(K, Y);
        shown = {std::max(Span.First, whole.First), std::min(Span.Last, whole.Last)};
    }
    int x = Span.First;
    for (; x < Span.Last && (shown.Empty() || x < shown.First); ++x, Bgr += 3)
        Bgr[0] = Bgr[1] = Bgr[2] = 0;
    if (!shown.Empty()) {
        StepRow(K, Y, x, shown.Last, [&](int at, std::int64_t colour, bool sure) {
            if (sure && IsPackedColour(colour)) [[likely]] {
                Bgr[0] = Byte(colour >> 42), Bgr[1] = Byte(colour >> 21), Bgr[2] = Byte(colour);
            } else {
                const TVector exact = ColourAt(K, at, Y).value_or(TVector{});
                Bgr[0] = Byte(exact.B), Bgr[1] = Byte(exact.G), Bgr[2] = Byte(exact.R);
            }
            Bgr += 3;
        });
        x = shown.Last;
    }
    for (; x < Span.Last; ++x, Bgr += 3)
        Bgr[0] = Bgr[1] = Bgr[2] = 0;
}

namespace {

// Beyond any colour however far a point is moved, and within 16 bits: the points of the
// grid lie within a few hundred of the colours, and the moves by n take them less than 600
// further (255 times the sum of |a|, |b| and |c|, times a component, over n.n).
constexpr std::int16_t notSure = 16383;

}  // namespace

TPlaneColours::TPlaneColours(TPlaneNormal Normal)
    : grid_(Normal), period_(Normal.A * Normal.A + Normal.B * Normal.B + Normal.C * Normal.C),
      least_(OffsetRange(Normal).first)
{
    const int width = grid_.Width(), height = grid_.Height();
    nearest_.resize(std::size_t(period_) * height * width * 3);
    std::int16_t* point = nearest_.data();
    for (int k = least_; k < least_ + period_; ++k)
        for (int y = 0; y < height; ++y)
            grid_.StepRow(k, y, 0, width, [&](int, std::int64_t colour, bool sure) {
                for (const int shift : {42, 21, 0})
                    *point++ = sure ? std::int16_t(ComponentOf(colour, shift)) : notSure;
            });
    normalRow_.resize(std::size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        normalRow_[3 * std::size_t(x)] = std::int16_t(Normal.C);
        normalRow_[3 * std::size_t(x) + 1] = std::int16_t(Normal.B);
        normalRow_[3 * std::size_t(x) + 2] = std::int16_t(Normal.A);
    }
}

namespace {

// Out[i] = Nearest[i] + Moves Normal[i], from i = 0 to Count, as bytes; returns whether any
// sum lies outside 0 to 255. A sum outside writes no particular byte: the caller mends it.
// Sixteen at a time where the processor has SSE2 (every x86-64 does): a value outside has a
// bit of its high byte set, negative ones too.
bool MovePoints(const std::int16_t* Nearest, const std::int16_t* Normal, int Moves, int Count, Byte* Out)
{
    int i = 0;
    std::uint16_t outside = 0;
#if defined(__SSE2__)
    const __m128i moves = _mm_set1_epi16(std::int16_t(Moves)), highBytes = _mm_set1_epi16(std::int16_t(0xFF00));
    __m128i highs = _mm_setzero_si128();
    for (; i + 16 <= Count; i += 16) {
        const auto load = [](const std::int16_t* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); };
        const __m128i low = _mm_add_epi16(load(Nearest + i), _mm_mullo_epi16(load(Normal + i), moves));
        const __m128i high = _mm_add_epi16(load(Nearest + i + 8), _mm_mullo_epi16(load(Normal + i + 8), moves));
        highs = _mm_or_si128(highs, _mm_and_si128(_mm_or_si128(low, high), highBytes));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Out + i), _mm_packus_epi16(low, high));
    }
    outside = _mm_movemask_epi8(_mm_cmpeq_epi16(highs, _mm_setzero_si128())) != 0xFFFF;
#endif
    for (; i < Count; ++i) {
        const std::uint16_t value = std::uint16_t(Nearest[i] + Moves * Normal[i]);
        Out[i] = Byte(value);
        outside |= value & 0xFF00;
    }
    return outside != 0;
}

}  // namespace

// Then ColourAt for the pixels, if any, whose point is no colour.
void TPlaneColours::WriteRow(int K, int Y, TPixelSpan Span, Byte* Bgr) const
{
    if (Span.Empty())
        return;
    const int moves = (K - least_) / period_, k = least_ + (K - least_) % period_;
    const std::size_t first = 3 * (std::size_t(k - least_) * grid_.Height() * grid_.Width() +
                                   std::size_t(Y) * grid_.Width() + std::size_t(Span.First));
    const std::int16_t* nearest = nearest_.data() + first;
    const std::int16_t* normal = normalRow_.data();
    Byte* out = Bgr;
    if (!MovePoints(nearest, normal, moves, 3 * (Span.Last - Span.First), out)) [[likely]]
        return;
    for (int x = Span.First; x < Span.Last; ++x) {
        const std::int16_t* bgr = nearest + 3 * (x - Span.First);
        bool colour = true;
        for (int c = 0; c < 3; ++c)
            colour = colour && std::uint16_t(bgr[c] + moves * normal[c]) <= 255;
        if (colour)
            continue;
        const TVector exact = grid_.ColourAt(K, x, Y).value_or(TVector{});
        Byte* pixel = out + 3 * (x - Span.First);
        pixel[0] = Byte(exact.B), pixel[1] = Byte(exact.G), pixel[2] = Byte(exact.R);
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
