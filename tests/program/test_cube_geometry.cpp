// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The cube seen from any direction: the default view as the cube window opens with it,
// the corners where the rule puts them, views read from text, and the section pixel each
// point of a view shows.

#include "Cube_Geometry.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TView)

namespace {

TVector corner(const char* name)
{
    for (const TCorner& corner : CubeCorners())
        if (qstrcmp(corner.Name, name) == 0)
            return corner.At;
    return {};
}

QString described(std::optional<TView> view)
{
    return view ? QString("%1, %2").arg(view->Azimuth).arg(view->Elevation) : QString("none");
}

}  // namespace

class CubeGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void defaultViewStandsTheGreyAxisUpAndShowsWhitesFaces();
    void cornersLandWhereTheRulePutsThem_data();
    void cornersLandWhereTheRulePutsThem();
    void viewIsReadFromText_data();
    void viewIsReadFromText();
    void eachPointShowsTheSectionPixelUnderIt_data();
    void eachPointShowsTheSectionPixelUnderIt();
    void aSectionSeenEdgeOnShowsNothing();
};

// White straight above Black, and the three faces that meet at White turned to the viewer;
// no other corner on the grey axis's line, where its name would cover theirs.
void CubeGeometryTest::defaultViewStandsTheGreyAxisUpAndShowsWhitesFaces()
{
    const TProjection projection(TView{}, 512, 512);
    const TViewPoint black = projection.Project(corner("Black")), white = projection.Project(corner("White"));
    QCOMPARE(black.X, white.X);
    QVERIFY(white.Y < black.Y);
    const TVector towards = projection.Towards();
    QVERIFY(towards.R > 0 && towards.G > 0 && towards.B > 0);
    for (const TCorner& other : CubeCorners())
        if (qstrcmp(other.Name, "Black") != 0 && qstrcmp(other.Name, "White") != 0)
            QVERIFY2(std::abs(projection.Project(other.At).X - black.X) > 20, other.Name);
}

void CubeGeometryTest::cornersLandWhereTheRulePutsThem_data()
{
    QTest::addColumn<TView>("view");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // From Red's side, level: right is (0, 1, -1) / sqrt 2, up the grey axis; 0.8 pixels a unit.
    const double k = 512.0 / 640, side = 128 * std::sqrt(2.0), height = 128 * std::sqrt(3.0);
    QTest::newRow("level from red: White") << TView{0, 0} << "White" << 256.0 << 256 - k * height;
    QTest::newRow("level from red: Red") << TView{0, 0} << "Red" << 256.0 << 256 + k * height / 3;
    QTest::newRow("level from red: Green") << TView{0, 0} << "Green" << 256 + k * side << 256 + k * height / 3;
    QTest::newRow("level from red: Blue") << TView{0, 0} << "Blue" << 256 - k * side << 256 + k * height / 3;
    // Turned a quarter towards Green: right is -(2, -1, -1) / sqrt 6.
    const double red = 512 / std::sqrt(6.0);
    QTest::newRow("a quarter on: Red") << TView{90, 0} << "Red" << 256 - k * red << 256 + k * height / 3;
    QTest::newRow("a quarter on: Cyan") << TView{90, 0} << "Cyan" << 256 + k * red << 256 - k * height / 3;
    // Straight down the grey axis, White over the centre.
    QTest::newRow("from above: White") << TView{0, 90} << "White" << 256.0 << 256.0;
    QTest::newRow("from above: Green") << TView{0, 90} << "Green" << 256 + k * side << 256 - k * red / 2;
}

void CubeGeometryTest::cornersLandWhereTheRulePutsThem()
{
    QFETCH(TView, view);
    QFETCH(QString, name);
    QFETCH(double, x);
    QFETCH(double, y);
    const TViewPoint at = TProjection(view, 512, 512).Project(corner(qPrintable(name)));
    QVERIFY2(std::abs(at.X - x) < 1e-9 && std::abs(at.Y - y) < 1e-9,
             qPrintable(QString("at (%1, %2), not (%3, %4)").arg(at.X).arg(at.Y).arg(x).arg(y)));
}

void CubeGeometryTest::viewIsReadFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("view");
    QTest::newRow("plain") << "30,20"
                           << "30, 20";
    QTest::newRow("spaces and decimals") << " 12.5 , -7.25 "
                                         << "12.5, -7.25";
    QTest::newRow("azimuth round") << "400,0"
                                   << "40, 0";
    QTest::newRow("azimuth below 0") << "-30,0"
                                     << "330, 0";
    QTest::newRow("a whole turn") << "360,10"
                                  << "0, 10";
    QTest::newRow("elevation clamped") << "0,95"
                                       << "0, 90";
    QTest::newRow("elevation clamped below") << "0,-180"
                                             << "0, -90";
    for (const char* text : {"", "30", "30,20,10", "a,b", "30;20", "30,", ",20", "nan,0", "inf,0", "30 20"})
        QTest::newRow(qPrintable(QString("refused: '%1'").arg(text))) << text << "none";
}

void CubeGeometryTest::viewIsReadFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, view);
    QCOMPARE(described(ReadView(text)), view);
}

void CubeGeometryTest::eachPointShowsTheSectionPixelUnderIt_data()
{
    QTest::addColumn<TView>("view");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("c");
    QTest::newRow("default, red 128") << TView{} << 0 << 128;
    QTest::newRow("default, green 0") << TView{} << 1 << 0;
    QTest::newRow("from below, blue 255") << TView{200, -40} << 2 << 255;
}

// Every pixel's centre, projected, shows that pixel; a point just beyond the section's edge
// shows none.
void CubeGeometryTest::eachPointShowsTheSectionPixelUnderIt()
{
    QFETCH(TView, view);
    QFETCH(int, axis);
    QFETCH(int, c);
    const TProjection projection(view, 512, 512);
    const TSection section{axis, Byte(c)};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const std::optional<TPoint> shown =
                SectionPixelAt(projection, section, projection.Project(SectionPoint(section, x + 0.5, y + 0.5)));
            if (!shown || shown->X != x || shown->Y != y)
                QFAIL(qPrintable(QString("the centre of pixel (%1, %2) shows another").arg(x).arg(y)));
        }
    for (const auto& [x, y] : {std::pair{-0.01, 10.0}, {256.01, 10.0}, {10.0, -0.01}, {10.0, 256.01}})
        QVERIFY(!SectionPixelAt(projection, section, projection.Project(SectionPoint(section, x, y))));
}

// Level and a quarter on, the viewer looks along the red sections' plane.
void CubeGeometryTest::aSectionSeenEdgeOnShowsNothing()
{
    const TProjection projection(TView{90, 0}, 512, 512);
    QVERIFY(!SectionPixelAt(projection, {0, 128}, projection.Project(SectionPoint({0, 128}, 100.5, 100.5))));
}

QTEST_MAIN(CubeGeometryTest)
#include "test_cube_geometry.moc"
