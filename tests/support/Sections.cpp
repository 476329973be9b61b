// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Sections.h"

#include "Cube_Geometry.h"
#include "Plane_Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QImage whiteSection()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage expectedSection(Axis axis, int c)
{
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y,
                           axis == Axis::Red     ? qRgb(c, x, y)
                           : axis == Axis::Green ? qRgb(x, c, y)
                                                 : qRgb(x, y, c));
    return image;
}

QImage expectedPlane(TPlaneNormal normal, int k)
{
    const TPlaneGrid grid(normal);
    QImage image(grid.Width(), grid.Height(), QImage::Format_RGB32);
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            const double grey = (x / 8 + y / 8) % 2 == 0 ? 204 : 153;
            const TVector colour = grid.ColourAt(k, x, y).value_or(TVector{grey, grey, grey});
            image.setPixel(x, y, qRgb(int(colour.R), int(colour.G), int(colour.B)));
        }
    return image;
}

QImage ringed(QImage section, QPoint pixel)
{
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int steps = std::max(std::abs(dx), std::abs(dy));
            const QPoint at = pixel + QPoint(dx, dy);
            if (steps >= 2 && section.rect().contains(at))
                section.setPixel(at, steps == 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return section;
}

namespace {

double distanceToSegment(TViewPoint p, TViewPoint a, TViewPoint b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// Whether a mark at `at` may cover the point: within `markReach` of it, or within `nameReach`
// on the side away from the picture's centre, where its name goes.
bool nearAName(TViewPoint p, TViewPoint at, TViewPoint centre, double nameReach)
{
    constexpr double markReach = 8;
    const double distance = std::hypot(p.X - at.X, p.Y - at.Y);
    const bool outwards = (p.X - at.X) * (at.X - centre.X) + (p.Y - at.Y) * (at.Y - centre.Y) >= 0;
    return distance < markReach || (outwards && distance < nameReach);
}

// Whether a mark of the cube's picture may cover the point: an edge within two logical
// pixels, a corner's mark, or its name or an axis' name beside it.
bool nearAMark(const TProjection& projection, TViewPoint centre, TViewPoint p)
{
    constexpr double edgeReach = 2, cornerNameReach = 70, axisNameReach = 30;
    const std::span<const TCorner> corners = CubeCorners();
    for (const TCorner& from : corners) {
        const TViewPoint a = projection.Project(from.At);
        if (nearAName(p, a, centre, cornerNameReach))
            return true;
        for (const TCorner& to : corners) {
            const int differ = (from.At.R != to.At.R) + (from.At.G != to.At.G) + (from.At.B != to.At.B);
            if (differ == 1 && distanceToSegment(p, a, projection.Project(to.At)) < edgeReach)
                return true;
        }
    }
    for (const TVector middle : {TVector{CubeSide / 2, 0, 0}, TVector{0, CubeSide / 2, 0}, TVector{0, 0, CubeSide / 2}})
        if (nearAName(p, projection.Project(middle), centre, axisNameReach))
            return true;
    return false;
}

}  // namespace

QString cubeSectionDifference(const QImage& shown, QSize size, TView view, double scale, Axis axis, int c,
                              int* compared)
{
    const TProjection projection(view, size.width(), size.height());
    const TSection section{int(axis), Byte(c)};
    const TSectionInView inView(projection, section);
    const QImage expected = expectedSection(axis, c);
    const TViewPoint middle{size.width() / 2.0, size.height() / 2.0};
    *compared = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const TViewPoint centre{(x + 0.5) / scale, (y + 0.5) / scale};
            const std::optional<TPoint> pixel = inView.PixelAt(centre);
            if (!pixel || nearAMark(projection, middle, centre))
                continue;
            ++*compared;
            const QRgb want = expected.pixel(pixel->X, pixel->Y), got = shown.pixel(x, y);
            if ((got & RGB_MASK) != (want & RGB_MASK))
                return QString("device pixel (%1, %2) shows #%3, not the section's pixel (%4, %5), #%6")
                    .arg(x)
                    .arg(y)
                    .arg(got & RGB_MASK, 6, 16, QChar('0'))
                    .arg(pixel->X)
                    .arg(pixel->Y)
                    .arg(want & RGB_MASK, 6, 16, QChar('0'));
        }
    return {};
}
