// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The picture of the cube: every device pixel of the section that nothing stands over shows
// the section's pixel by the rule, at each scale and from several sides, for an axis's
// section and a tilted plane's, and the corners' marks stand at the projected corners in the
// corners' colours.

#include "Cube_View.h"

#include <QTest>

Q_DECLARE_METATYPE(TView)
Q_DECLARE_METATYPE(TPlaneNormal)

namespace {

// A section picture as the drawing window holds it.
void fillSection(TBitmap& picture, TSection section)
{
    picture.SetWidth(256);
    picture.SetHeight(256);
    for (int y = 0; y < 256; ++y) {
        Byte* row = picture.ScanLine(y);
        for (int x = 0; x < 256; ++x) {
            Byte rgb[3] = {Byte(x), Byte(y), Byte(y)};
            const int across = section.Axis == 0 ? 1 : 0, down = section.Axis == 2 ? 1 : 2;
            rgb[section.Axis] = section.Coordinate;
            rgb[across] = Byte(x);
            rgb[down] = Byte(y);
            row[3 * x] = rgb[2];
            row[3 * x + 1] = rgb[1];
            row[3 * x + 2] = rgb[0];
        }
    }
}

// A plane's section as the drawing window holds it: the colour TPlaneGrid gives in each pixel
// it shows a colour in; elsewhere, a colour that tells the pixels apart.
void fillPlane(TBitmap& picture, const TPlaneGrid& grid, int k)
{
    picture.SetWidth(grid.Width());
    picture.SetHeight(grid.Height());
    for (int y = 0; y < grid.Height(); ++y) {
        Byte* row = picture.ScanLine(y);
        for (int x = 0; x < grid.Width(); ++x) {
            const TVector colour = grid.ColourAt(k, x, y).value_or(TVector{double(x % 256), double(y % 256), 99});
            row[3 * x] = Byte(colour.B);
            row[3 * x + 1] = Byte(colour.G);
            row[3 * x + 2] = Byte(colour.R);
        }
    }
}

// The same picture with each value v made 255 - v: every pixel a colour of its own.
void invert(const TBitmap& picture, TBitmap& inverse)
{
    inverse.SetWidth(picture.Width());
    inverse.SetHeight(picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int i = 0; i < 3 * picture.Width(); ++i)
            inverse.ScanLine(y)[i] = Byte(255 - picture.ConstScanLine(y)[i]);
}

// The pixel of the plane's grid that a point of the view shows: the line of sight through
// it, met with the plane n . q = k (where colour v is the point q = v, and the cube's point
// v + 0.5), lies in the square of side 1 centred on the pixel's centre, its borders towards
// the grid's first row and column its own. None where the plane is seen edge on, or the
// line meets it outside the grid.
class GridPixelSeen {
public:
    GridPixelSeen(const TProjection& projection, const TPlaneGrid& grid, int k)
        : grid_(grid), k_(k), o_(projection.Project(centre_)), towards_(projection.Towards()),
          first_(grid.CentreOf(k, 0, 0)), perUnitSquared_(projection.PixelsPerUnit() * projection.PixelsPerUnit())
    {
        // The view's right and up, each of PixelsPerUnit, from where a unit along each axis lands.
        for (int axis = 0; axis < 3; ++axis) {
            const TViewPoint step = projection.Project(centre_ + Along(axis));
            right_ = right_ + (step.X - o_.X) * Along(axis);
            up_ = up_ + (o_.Y - step.Y) * Along(axis);
        }
        const TPlaneNormal normal = grid.Normal();
        n_ = {double(normal.A), double(normal.B), double(normal.C)};
    }

    std::optional<TPoint> At(TViewPoint at) const
    {
        if (std::abs(Dot(n_, towards_)) < 1e-9)
            return std::nullopt;
        const TVector half{0.5, 0.5, 0.5};
        const TVector onSight =
            centre_ + ((at.X - o_.X) / perUnitSquared_) * right_ + ((o_.Y - at.Y) / perUnitSquared_) * up_ - half;
        const TVector q = onSight + ((k_ - Dot(n_, onSight)) / Dot(n_, towards_)) * towards_;
        const double x = std::floor(Dot(q - first_, grid_.Across()) + 0.5);
        const double y = std::floor(Dot(q - first_, grid_.Down()) + 0.5);
        if (!(x >= 0 && x < grid_.Width() && y >= 0 && y < grid_.Height()))
            return std::nullopt;
        return TPoint{int(x), int(y)};
    }

private:
    static constexpr TVector centre_{128, 128, 128};
    const TPlaneGrid& grid_;
    int k_;
    TViewPoint o_;
    TVector towards_, first_, right_, up_, n_;
    double perUnitSquared_;
};

TColor colourOf(TVector colour)
{
    return TColor(colour.R) | TColor(colour.G) << 8 | TColor(colour.B) << 16;
}

}  // namespace

class CubeViewTest : public QObject {
    Q_OBJECT
private slots:
    void sectionPixelsFollowTheRule_data();
    void sectionPixelsFollowTheRule();
    void planePixelsFollowTheRule_data();
    void planePixelsFollowTheRule();
    void translucentFacesFollowTheRule_data();
    void translucentFacesFollowTheRule();
    void stepRedrawsOnlyWhatChanges_data();
    void stepRedrawsOnlyWhatChanges();
};

void CubeViewTest::sectionPixelsFollowTheRule_data()
{
    QTest::addColumn<TView>("view");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("c");
    QTest::addColumn<double>("scale");
    QTest::newRow("default, red 128") << TView{} << 0 << 128 << 1.0;
    QTest::newRow("default, green 40, at 2") << TView{} << 1 << 40 << 2.0;
    QTest::newRow("from below, blue 255, at 1.25") << TView{200, -40} << 2 << 255 << 1.25;
    QTest::newRow("turned, red 0, at 3") << TView{100, 20} << 0 << 0 << 3.0;
}

void CubeViewTest::sectionPixelsFollowTheRule()
{
    QFETCH(TView, view);
    QFETCH(int, axis);
    QFETCH(int, c);
    QFETCH(double, scale);
    const TSection section{axis, Byte(c)};
    TBitmap picture, shown, marks;
    fillSection(picture, section);
    DrawCubeView(shown, view, 512, 512, scale, section, &picture, &marks);
    const int side = qRound(512 * scale);
    QCOMPARE(shown.Width(), side);
    QCOMPARE(marks.Height(), side);

    const TProjection projection(view, 512, 512);
    const TSectionInView inView(projection, section);
    int covered = 0, checked = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::optional<TPoint> pixel = inView.PixelAt({(x + 0.5) / scale, (y + 0.5) / scale});
            covered += pixel.has_value();
            if (!pixel || marks.Canvas()->Pixels(x, y) != clWhite)
                continue;
            ++checked;
            const TColor expected = picture.Canvas()->Pixels(pixel->X, pixel->Y);
            if (shown.Canvas()->Pixels(x, y) != expected)
                QFAIL(qPrintable(QString("device pixel (%1, %2) is %3, not section pixel (%4, %5)'s %6")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shown.Canvas()->Pixels(x, y), 6, 16)
                                     .arg(pixel->X)
                                     .arg(pixel->Y)
                                     .arg(expected, 6, 16)));
        }
    // Most of the section shows: the marks cover little of it.
    QVERIFY2(checked > covered / 2, qPrintable(QString("%1 of %2").arg(checked).arg(covered)));

    for (const TCorner& corner : CubeCorners()) {
        const TViewPoint at = projection.Project(corner.At);
        const auto value = [](double component) { return TColor(std::min(component, 255.0)); };
        const TColor colour = value(corner.At.R) | value(corner.At.G) << 8 | value(corner.At.B) << 16;
        QCOMPARE(shown.Canvas()->Pixels(int(at.X * scale), int(at.Y * scale)), colour);
    }
}

void CubeViewTest::planePixelsFollowTheRule_data()
{
    QTest::addColumn<TView>("view");
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("edgeOn");
    QTest::newRow("default, R + G + B = 382") << TView{} << TPlaneNormal{1, 1, 1} << 382 << 1.0 << false;
    QTest::newRow("from below, R + G + B = 100, at 2") << TView{200, -40} << TPlaneNormal{1, 1, 1} << 100 << 2.0 << false;
    QTest::newRow("down the grey axis, R + G + B = 382, at 2")
        << TView{0, 90} << TPlaneNormal{1, 1, 1} << 382 << 2.0 << false;
    QTest::newRow("default, R - G = 0, at 2") << TView{} << TPlaneNormal{1, -1, 0} << 0 << 2.0 << false;
    QTest::newRow("turned, R - G = 0") << TView{100, 20} << TPlaneNormal{1, -1, 0} << 0 << 1.0 << false;
    QTest::newRow("down the grey axis, R - G = 0, edge on") << TView{0, 90} << TPlaneNormal{1, -1, 0} << 0 << 1.0 << true;
}

// Each device pixel clear of the marks whose centre the rule takes to a pixel the drawing
// window shows a colour in shows that colour; every other one is the same whatever the
// picture: nothing of the section shows there.
void CubeViewTest::planePixelsFollowTheRule()
{
    QFETCH(TView, view);
    QFETCH(TPlaneNormal, normal);
    QFETCH(int, k);
    QFETCH(double, scale);
    QFETCH(bool, edgeOn);
    const TPlaneGrid grid(normal);
    const TPlaneSection section{normal, k};
    TBitmap picture, inverse, shown, shownOverInverse, marks;
    fillPlane(picture, grid, k);
    invert(picture, inverse);
    DrawCubeView(shown, view, 512, 512, scale, section, &picture, &marks);
    DrawCubeView(shownOverInverse, view, 512, 512, scale, section, &inverse);
    const int side = qRound(512 * scale);
    QCOMPARE(shown.Width(), side);

    const GridPixelSeen seenFrom(TProjection(view, 512, 512), grid, k);
    std::vector<TPixelSpan> spans(grid.Height());
    for (int y = 0; y < grid.Height(); ++y)
        spans[y] = grid.ShownSpan(k, y);
    int covered = 0, checked = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::optional<TPoint> pixel = seenFrom.At({(x + 0.5) / scale, (y + 0.5) / scale});
            const bool shows = pixel && spans[pixel->Y].Contains(pixel->X);
            covered += shows;
            if (marks.Canvas()->Pixels(x, y) != clWhite)
                continue;
            const TColor seen = shown.Canvas()->Pixels(x, y);
            if (!shows) {
                if (shownOverInverse.Canvas()->Pixels(x, y) != seen)
                    QFAIL(qPrintable(QString("device pixel (%1, %2) shows the section outside it").arg(x).arg(y)));
                continue;
            }
            ++checked;
            const TColor expected = colourOf(grid.ColourAt(k, pixel->X, pixel->Y).value());
            if (seen != expected)
                QFAIL(qPrintable(QString("device pixel (%1, %2) is %3, not grid pixel (%4, %5)'s %6")
                                     .arg(x)
                                     .arg(y)
                                     .arg(seen, 6, 16)
                                     .arg(pixel->X)
                                     .arg(pixel->Y)
                                     .arg(expected, 6, 16)));
        }
    if (edgeOn) {
        QCOMPARE(covered, 0);
        return;
    }
    // Much of the section shows, and the marks cover little of it.
    QVERIFY2(covered > side * side / 100, qPrintable(QString::number(covered)));
    QVERIFY2(checked > covered / 2, qPrintable(QString("%1 of %2").arg(checked).arg(covered)));
}

void CubeViewTest::translucentFacesFollowTheRule_data()
{
    QTest::addColumn<TView>("view");
    QTest::addColumn<double>("scale");
    QTest::newRow("default") << TView{} << 1.0;
    QTest::newRow("from below, at 1.5") << TView{200, -40} << 1.5;
}

// With no section, every pixel clear of the marks is white with each face that covers it
// mixed in, in turn, a quarter of the face's colour there, as the rule finds it.
void CubeViewTest::translucentFacesFollowTheRule()
{
    QFETCH(TView, view);
    QFETCH(double, scale);
    TBitmap shown, marks;
    DrawCubeView(shown, view, 512, 512, scale, std::nullopt, nullptr, &marks, true);
    const TProjection projection(view, 512, 512);
    const int side = qRound(512 * scale);
    int tinted = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (marks.Canvas()->Pixels(x, y) != clWhite)
                continue;
            std::array<Byte, 3> expected{255, 255, 255};
            for (const TSection face : TranslucentFaces()) {
                const std::optional<TPoint> pixel =
                    SectionPixelAt(projection, face, {(x + 0.5) / scale, (y + 0.5) / scale});
                if (!pixel)
                    continue;
                const auto [across, down] = SectionAxes(face.Axis);
                std::array<int, 3> colour{};
                colour[face.Axis] = face.Coordinate;
                colour[across] = pixel->X;
                colour[down] = pixel->Y;
                for (int i = 0; i < 3; ++i)
                    expected[i] = MixedInAQuarter(expected[i], Byte(colour[i]));
            }
            const TColor wanted = expected[0] | expected[1] << 8 | expected[2] << 16;
            tinted += wanted != clWhite;
            if (shown.Canvas()->Pixels(x, y) != wanted)
                QFAIL(qPrintable(QString("device pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shown.Canvas()->Pixels(x, y), 6, 16)
                                     .arg(wanted, 6, 16)));
        }
    QVERIFY(tinted > side * side / 10);
}

QTEST_MAIN(CubeViewTest)
#include "test_cube_view.moc"

void CubeViewTest::stepRedrawsOnlyWhatChanges_data()
{
    QTest::addColumn<TView>("view");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("faces");
    QTest::newRow("default, red 128 up") << TView{} << 0 << 128 << 129 << 1.0 << false;
    QTest::newRow("default, green 1 down to 0, faces, at 1.5") << TView{} << 1 << 1 << 0 << 1.5 << true;
    QTest::newRow("from below, blue 254 up to 255, at 2") << TView{200, -40} << 2 << 254 << 255 << 2.0 << false;
    QTest::newRow("turned, red a page up, faces, at 3") << TView{100, 20} << 0 << 60 << 76 << 3.0 << true;
    QTest::newRow("down the grey axis, green from 0 to 255, at 1.25") << TView{0, 90} << 1 << 0 << 255 << 1.25 << false;
}

// Drawn over the picture of the section before it, only in StepParts, the picture of the next
// section is the one drawn whole.
void CubeViewTest::stepRedrawsOnlyWhatChanges()
{
    QFETCH(TView, view);
    QFETCH(int, axis);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, scale);
    QFETCH(bool, faces);
    const TSection before{axis, Byte(from)}, after{axis, Byte(to)};
    TBitmap picture, stepped, whole;
    fillSection(picture, before);
    DrawCubeView(stepped, view, 512, 512, scale, before, &picture, nullptr, faces);
    fillSection(picture, after);
    for (const TRect& part : StepParts(view, 512, 512, scale, before, after))
        DrawCubeView(stepped, view, 512, 512, scale, after, &picture, nullptr, faces, part);
    DrawCubeView(whole, view, 512, 512, scale, after, &picture, nullptr, faces);
    QCOMPARE(stepped.Image(), whole.Image());
}
