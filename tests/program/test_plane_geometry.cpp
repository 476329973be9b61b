// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Sections by any plane: which normals there are and their offsets, the axis normals giving
// the drawing window's sections pixel for pixel, and for tilted planes every pixel inside the
// cube showing a colour on the plane, the nearest, inside the outline, in its true shape.

#include "Plane_Geometry.h"

#include <QTest>
#include <algorithm>
#include <stdexcept>

Q_DECLARE_METATYPE(TPlaneNormal)

namespace {

bool InsideOrOn(const std::vector<TViewPoint>& outline, TViewPoint p)
{
    // Convex and in order: p lies on one side of every side, or on it.
    int left = 0, right = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const TViewPoint a = outline[i], b = outline[(i + 1) % outline.size()];
        const double side = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
        left += side > 1e-7;
        right += side < -1e-7;
    }
    return left == 0 || right == 0;
}

double DistanceSquared(TVector a, TVector b)
{
    return Dot(a - b, a - b);
}

// Every plane's normal: whole a, b, c from -2 to 2 without a common factor, the first that
// is not zero positive (the opposite normal gives the same planes).
std::vector<TPlaneNormal> EveryNormal()
{
    std::vector<TPlaneNormal> normals;
    for (int a = -2; a <= 2; ++a)
        for (int b = -2; b <= 2; ++b)
            for (int c = -2; c <= 2; ++c) {
                const int lead = a != 0 ? a : b != 0 ? b : c;
                if (lead > 0 && IsPlaneNormal({a, b, c}))
                    normals.push_back({a, b, c});
            }
    return normals;
}

// Row y of the section at k: ShownSpan holds exactly the pixels ColourAt gives a colour,
// and WriteRow writes those colours, over the span and, as nothing, over the whole width.
// Empty when they agree, else where they differ first.
QString RowDiffers(const TPlaneGrid& grid, int k, int y)
{
    const QString row = QString("row %1 at %2").arg(y).arg(k);
    const TPixelSpan span = grid.ShownSpan(k, y);
    std::vector<std::optional<TVector>> expected(grid.Width());
    TPixelSpan shown;
    for (int x = 0; x < grid.Width(); ++x)
        if ((expected[x] = grid.ColourAt(k, x, y))) {
            if (shown.Empty())
                shown.First = x;
            else if (x != shown.Last)
                return row + QString(": pixel %1 shows a colour after a gap").arg(x);
            shown.Last = x + 1;
        }
    if (span != shown)
        return row + QString(": ShownSpan is %1..%2, ColourAt's %3..%4")
                         .arg(span.First)
                         .arg(span.Last)
                         .arg(shown.First)
                         .arg(shown.Last);
    std::vector<Byte> written(3 * std::size_t(grid.Width()) + 3, 0x5A);
    for (const TPixelSpan part : {span, TPixelSpan{0, grid.Width()}}) {
        std::fill(written.begin(), written.end(), 0x5A);
        grid.WriteRow(k, y, part, written.data());
        for (int x = part.First; x < part.Last; ++x) {
            const TVector colour = expected[x].value_or(TVector{});
            const Byte* bgr = written.data() + 3 * (x - part.First);
            if (bgr[0] != colour.B || bgr[1] != colour.G || bgr[2] != colour.R)
                return row + QString(": pixel %1 written %2, %3, %4 (red, green, blue), not %5, %6, %7")
                                 .arg(x)
                                 .arg(bgr[2])
                                 .arg(bgr[1])
                                 .arg(bgr[0])
                                 .arg(colour.R)
                                 .arg(colour.G)
                                 .arg(colour.B);
        }
        if (written[3 * std::size_t(part.Last - part.First)] != 0x5A)
            return row + ": WriteRow writes past its span";
    }
    return {};
}

}  // namespace

class PlaneGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void normalsAndOffsets_data();
    void normalsAndOffsets();
    void axisNormalsGiveTheDrawingWindowsSections();
    void tiltedSectionsShowTheNearestColourOnThePlane_data();
    void tiltedSectionsShowTheNearestColourOnThePlane();
    void acrossTheGreyAxisTheMiddleIsARegularHexagon();
    void rowsAreWhatColourAtGives_data();
    void rowsAreWhatColourAtGives();
    void everySectionAcrossTheGreyAxis();
    void everyNormalRowBySampledRow();
    void theNearestPointIsACornerOfItsCellByAGap();
    void sectionsOneAfterAnotherAreWrittenAsTheGridWritesThem_data();
    void sectionsOneAfterAnotherAreWrittenAsTheGridWritesThem();
};

void PlaneGeometryTest::normalsAndOffsets_data()
{
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("greatest");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("red") << TPlaneNormal{1, 0, 0} << true << 0 << 255 << "R" << "r";
    QTest::newRow("grey axis") << TPlaneNormal{1, 1, 1} << true << 0 << 765 << "R + G + B" << "r+g+b";
    QTest::newRow("red against green") << TPlaneNormal{1, -1, 0} << true << -255 << 255 << "R − G" << "r-g";
    QTest::newRow("two reds against green") << TPlaneNormal{2, -1, 0} << true << -255 << 510 << "2R − G" << "2r-g";
    QTest::newRow("against two blues") << TPlaneNormal{1, 1, -2} << true << -510 << 510 << "R + G − 2B" << "r+g-2b";
    QTest::newRow("green led by a minus") << TPlaneNormal{0, -1, 2} << true << -255 << 510 << "−G + 2B" << "-g+2b";
    QTest::newRow("all zero") << TPlaneNormal{0, 0, 0} << false << 0 << 0 << "" << "";
    QTest::newRow("common factor") << TPlaneNormal{2, 0, -2} << false << -510 << 510 << "2R − 2B" << "2r-2b";
    QTest::newRow("too large") << TPlaneNormal{3, 1, 0} << false << 0 << 1020 << "3R + G" << "3r+g";
}

void PlaneGeometryTest::normalsAndOffsets()
{
    QFETCH(TPlaneNormal, normal);
    QFETCH(bool, valid);
    QFETCH(int, least);
    QFETCH(int, greatest);
    QFETCH(QString, equation);
    QFETCH(QString, fileName);
    QCOMPARE(IsPlaneNormal(normal), valid);
    QCOMPARE(OffsetRange(normal), std::pair(least, greatest));
    QCOMPARE(EquationOf(normal), equation);
    QCOMPARE(FileNameOf(normal), fileName);
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TPlaneGrid{normal});
        return;
    }
    // Beyond the range the plane may still graze the cube's rim, between the colours.
    const TPlaneGrid grid(normal);
    for (const int k : {least - 1, greatest + 1})
        for (int y = 0; y < grid.Height(); ++y)
            for (int x = 0; x < grid.Width(); ++x)
                if (grid.ColourAt(k, x, y))
                    QFAIL(qPrintable(QString("pixel (%1, %2) shows a colour at %3").arg(x).arg(y).arg(k)));
}

void PlaneGeometryTest::axisNormalsGiveTheDrawingWindowsSections()
{
    for (const int axis : {0, 1, 2}) {
        const TPlaneGrid grid({axis == 0, axis == 1, axis == 2});
        QCOMPARE(grid.Width(), 256);
        QCOMPARE(grid.Height(), 256);
        const auto [across, down] = SectionAxes(axis);
        for (const int k : {0, 77, 255})
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    std::array<double, 3> expected{};
                    expected[axis] = k, expected[across] = x, expected[down] = y;
                    const std::optional<TVector> colour = grid.ColourAt(k, x, y);
                    if (!colour || colour->R != expected[0] || colour->G != expected[1] || colour->B != expected[2])
                        QFAIL(qPrintable(QString("axis %1 at %2: pixel (%3, %4)").arg(axis).arg(k).arg(x).arg(y)));
                }
    }
}

void PlaneGeometryTest::tiltedSectionsShowTheNearestColourOnThePlane_data()
{
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<int>("k");
    for (const int k : {0, 1, 255, 382, 510, 765})
        QTest::addRow("R + G + B = %d", k) << TPlaneNormal{1, 1, 1} << k;
    for (const int k : {0, 200, -200})
        QTest::addRow("R - G = %d", k) << TPlaneNormal{1, -1, 0} << k;
    QTest::newRow("2R - G = 300") << TPlaneNormal{2, -1, 0} << 300;
    QTest::newRow("R + G - 2B = -7") << TPlaneNormal{1, 1, -2} << -7;
}

// Every pixel whose centre lies in the cube shows a colour on the plane, and no colour a
// step along the plane from it, still in the cube, is nearer the centre; every other pixel
// shows none. The outline holds exactly the pixels that show a colour.
void PlaneGeometryTest::tiltedSectionsShowTheNearestColourOnThePlane()
{
    QFETCH(TPlaneNormal, normal);
    QFETCH(int, k);
    const TPlaneGrid grid(normal);
    const std::vector<TViewPoint> outline = grid.Outline(k);
    QVERIFY(outline.size() >= 3);
    // The grid holds every pixel whose centre can lie in the cube: the cube reaches less
    // than a pixel before the first, and not as far as the one after the last.
    for (const TViewPoint& corner : outline)
        QVERIFY2(corner.X > -1 && corner.X < grid.Width() && corner.Y > -1 && corner.Y < grid.Height(),
                 qPrintable(QString("the outline reaches (%1, %2)").arg(corner.X).arg(corner.Y)));
    // Each corner stands where the plane crosses an edge of the cube: on the plane, with two
    // of its components at a face of the cube.
    for (const TViewPoint& corner : outline) {
        const TVector at = grid.CentreOf(k, 0, 0) + corner.X * grid.Across() + corner.Y * grid.Down();
        QVERIFY(std::abs(normal.A * at.R + normal.B * at.G + normal.C * at.B - k) < 1e-9);
        int onFaces = 0;
        for (const double c : {at.R, at.G, at.B}) {
            QVERIFY(c > -0.5 - 1e-9 && c < 255.5 + 1e-9);
            onFaces += std::abs(c + 0.5) < 1e-9 || std::abs(c - 255.5) < 1e-9;
        }
        QVERIFY2(onFaces >= 2, qPrintable(QString("(%1, %2, %3) is on no edge").arg(at.R).arg(at.G).arg(at.B)));
    }
    // In order around the section: every turn from one side to the next the same way.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const TViewPoint a = outline[i], b = outline[(i + 1) % outline.size()], c = outline[(i + 2) % outline.size()];
        QVERIFY((b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X) > 0);
    }
    int shown = 0;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            const std::optional<TVector> colour = grid.ColourAt(k, x, y);
            const TVector centre = grid.CentreOf(k, x, y);
            const QString pixel = QString("pixel (%1, %2)").arg(x).arg(y);
            if (!colour) {
                const bool outside = std::min({centre.R, centre.G, centre.B}) < -0.5 ||
                                     std::max({centre.R, centre.G, centre.B}) > 255.5;
                QVERIFY2(outside, qPrintable(pixel + " shows nothing inside the cube"));
                continue;
            }
            ++shown;
            QVERIFY2(InsideOrOn(outline, {double(x), double(y)}), qPrintable(pixel + " shows a colour outside the outline"));
            QCOMPARE(normal.A * colour->R + normal.B * colour->G + normal.C * colour->B, double(k));
            for (const double c : {colour->R, colour->G, colour->B})
                QVERIFY(c >= 0 && c <= 255 && c == std::floor(c));
            for (const TVector step : {TVector{1, -1, 0}, TVector{0, 1, -1}, TVector{1, 0, -1}, TVector{1, 1, 0},
                                       TVector{1, 2, 0}, TVector{1, 0, 1}, TVector{0, 2, 1}, TVector{1, 1, 1},
                                       TVector{2, 1, 0}, TVector{1, 1, -1}})
                for (const double sign : {1.0, -1.0}) {
                    const TVector other = *colour + sign * step;
                    const bool onPlane = normal.A * other.R + normal.B * other.G + normal.C * other.B == k;
                    const bool inCube = std::min({other.R, other.G, other.B}) >= 0 &&
                                        std::max({other.R, other.G, other.B}) <= 255;
                    if (onPlane && inCube)
                        QVERIFY2(DistanceSquared(other, centre) >= DistanceSquared(*colour, centre) - 1e-9,
                                 qPrintable(pixel + " has a nearer colour"));
                }
        }
    QVERIFY(shown > 0);
}

// The plane through the middle of the cube across the grey axis cuts it in a hexagon, shown
// in its true shape: six sides of the same length.
void PlaneGeometryTest::acrossTheGreyAxisTheMiddleIsARegularHexagon()
{
    const TPlaneGrid grid({1, 1, 1});
    const std::vector<TViewPoint> hexagon = grid.Outline(382);
    QCOMPARE(hexagon.size(), std::size_t(6));
    for (std::size_t i = 0; i < 6; ++i) {
        const TViewPoint a = hexagon[i], b = hexagon[(i + 1) % 6];
        // The cube's side is 256 units; through its middle, a side of the hexagon is 256 / sqrt 2.
        QVERIFY2(std::abs(std::hypot(b.X - a.X, b.Y - a.Y) - 256 / std::sqrt(2.0)) < 1.5,
                 qPrintable(QString("side %1 is %2 long").arg(i).arg(std::hypot(b.X - a.X, b.Y - a.Y))));
    }
    QCOMPARE(grid.Outline(0).size(), std::size_t(3));
}

void PlaneGeometryTest::rowsAreWhatColourAtGives_data()
{
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<int>("k");
    for (const int k : {0, 1, 255, 382, 510, 765})
        QTest::addRow("R + G + B = %d", k) << TPlaneNormal{1, 1, 1} << k;
    for (const int k : {0, 200, -200, 255, -255})
        QTest::addRow("R - G = %d", k) << TPlaneNormal{1, -1, 0} << k;
    for (const int k : {-255, -100, 0, 1, 128, 300, 509, 510})
        QTest::addRow("2R - G = %d", k) << TPlaneNormal{2, -1, 0} << k;
    for (const int k : {-510, -7, 0, 255, 509})
        QTest::addRow("R + G - 2B = %d", k) << TPlaneNormal{1, 1, -2} << k;
    for (const int k : {0, 3, 383, 765})
        QTest::addRow("G + 2B = %d", k) << TPlaneNormal{0, 1, 2} << k;
    for (const int k : {-510, -1, 0, 254, 510})
        QTest::addRow("-2R + G + B = %d", k) << TPlaneNormal{-2, 1, 1} << k;
    // Pixels whose centres lie as near two colours, found by making WriteRow's margin 0.
    QTest::newRow("R - 2G - 2B = -382") << TPlaneNormal{1, -2, -2} << -382;
    for (const int axis : {0, 1, 2})
        for (const int k : {0, 77, 255})
            QTest::addRow("axis %d = %d", axis, k) << TPlaneNormal{axis == 0, axis == 1, axis == 2} << k;
    // Beyond the offsets, nothing at all.
    QTest::newRow("R + G + B = -1") << TPlaneNormal{1, 1, 1} << -1;
    QTest::newRow("R + G + B = 766") << TPlaneNormal{1, 1, 1} << 766;
}

void PlaneGeometryTest::rowsAreWhatColourAtGives()
{
    QFETCH(TPlaneNormal, normal);
    QFETCH(int, k);
    const TPlaneGrid grid(normal);
    for (int y = -1; y <= grid.Height(); ++y)
        if (const QString differs = RowDiffers(grid, k, y); !differs.isEmpty())
            QFAIL(qPrintable(differs));
}

// Every offset of the grey axis, every 7th row, a different seventh for each offset.
void PlaneGeometryTest::everySectionAcrossTheGreyAxis()
{
    const TPlaneGrid grid({1, 1, 1});
    for (int k = 0; k <= 765; ++k)
        for (int y = k % 7; y < grid.Height(); y += 7)
            if (const QString differs = RowDiffers(grid, k, y); !differs.isEmpty())
                QFAIL(qPrintable(differs));
}

// Every normal at its least, middle and greatest offsets and two between, every 11th row.
void PlaneGeometryTest::everyNormalRowBySampledRow()
{
    for (const TPlaneNormal normal : EveryNormal()) {
        const TPlaneGrid grid(normal);
        const auto [least, greatest] = OffsetRange(normal);
        const int width = greatest - least;
        for (const int k : {least, least + width / 5 + 1, (least + greatest) / 2, greatest - width / 3, greatest})
            for (int y = (k & 0xFF) % 11; y < grid.Height(); y += 11)
                if (const QString differs = RowDiffers(grid, k, y); !differs.isEmpty())
                    QFAIL(qPrintable(EquationOf(normal) + ": " + differs));
    }
}

// What WriteRow rests on (see Plane_Geometry.cpp): for every normal, at every point of a
// cell of the lattice of colours on the plane, the nearest points of the lattice are corners
// of the cell, and any other lies farther than the nearest corner by a gap that dwarfs
// WriteRow's margin and rounding. Over a fine grid of points of the cell, edges included.
void PlaneGeometryTest::theNearestPointIsACornerOfItsCellByAGap()
{
    for (const TPlaneNormal normal : EveryNormal()) {
        const TPlaneGrid grid(normal);
        const TVector one = grid.Step1(), two = grid.Step2();
        const double g11 = Dot(one, one), g12 = Dot(one, two), g22 = Dot(two, two);
        QVERIFY2(g11 <= g22 && 2 * std::abs(g12) <= g11, qPrintable(EquationOf(normal) + ": steps not reduced"));
        QCOMPARE(Dot(Cross(one, two), Cross(one, two)), double(normal.A * normal.A + normal.B * normal.B + normal.C * normal.C));
        const auto squared = [&](double u, double v) { return g11 * u * u + 2 * g12 * u * v + g22 * v * v; };
        constexpr int parts = 64;
        double gap = INFINITY;
        for (int p = 0; p <= parts; ++p)
            for (int q = 0; q <= parts; ++q) {
                const double s = double(p) / parts, t = double(q) / parts;
                double corner = INFINITY, other = INFINITY;
                for (int i = -4; i <= 5; ++i)
                    for (int j = -4; j <= 5; ++j)
                        ((i == 0 || i == 1) && (j == 0 || j == 1) ? corner : other) =
                            std::min((i == 0 || i == 1) && (j == 0 || j == 1) ? corner : other, squared(i - s, j - t));
                gap = std::min(gap, other - corner);
            }
        QVERIFY2(gap > 0.5, qPrintable(EquationOf(normal) + QString(": another point within %1 of the nearest corner").arg(gap)));
    }
}


void PlaneGeometryTest::sectionsOneAfterAnotherAreWrittenAsTheGridWritesThem_data()
{
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::newRow("red axis") << TPlaneNormal{1, 0, 0};
    QTest::newRow("blue axis") << TPlaneNormal{0, 0, 1};
    QTest::newRow("grey axis") << TPlaneNormal{1, 1, 1};
    QTest::newRow("R - G") << TPlaneNormal{1, -1, 0};
    QTest::newRow("G + B") << TPlaneNormal{0, 1, 1};
    QTest::newRow("R - B") << TPlaneNormal{1, 0, -1};
    QTest::newRow("2R + G, a period of 5") << TPlaneNormal{2, 1, 0};
    QTest::newRow("R + G - 2B, of 6") << TPlaneNormal{1, 1, -2};
    QTest::newRow("2R - 2G + B, of 9") << TPlaneNormal{2, -2, 1};
}

// Every row of every section, and only its span: the classes of K modulo n.n, the moves
// by n and the pixels left to ColourAt, at both ends of the range.
void PlaneGeometryTest::sectionsOneAfterAnotherAreWrittenAsTheGridWritesThem()
{
    QFETCH(TPlaneNormal, normal);
    const TPlaneColours sections(normal);
    const TPlaneGrid& grid = sections.Grid();
    QCOMPARE(grid.Normal(), normal);
    const auto [least, greatest] = OffsetRange(normal);
    std::vector<Byte> expected(3 * std::size_t(grid.Width())), written(expected.size() + 3);
    for (int k = least; k <= greatest; ++k)
        for (int y = 0; y < grid.Height(); ++y) {
            const TPixelSpan span = grid.ShownSpan(k, y);
            const std::size_t bytes = 3 * std::size_t(span.Last - span.First);
            grid.WriteRow(k, y, span, expected.data());
            std::fill(written.begin(), written.end(), 0x5A);
            sections.WriteRow(k, y, span, written.data());
            if (!std::equal(expected.begin(), expected.begin() + bytes, written.begin()))
                QFAIL(qPrintable(QString("row %1 at %2 differs from the grid's").arg(y).arg(k)));
            if (written[bytes] != 0x5A)
                QFAIL(qPrintable(QString("row %1 at %2 is written past its span").arg(y).arg(k)));
        }
}

QTEST_GUILESS_MAIN(PlaneGeometryTest)
#include "test_plane_geometry.moc"
