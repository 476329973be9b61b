// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Sections by tilted planes in the drawing window, headless: the cut keys and the Cut menu,
// the picture pixel for pixel against the rule, the steps over the plane's range, and the
// way back to the axes' sections.

#include "Explorer.h"
#include "Menus.h"
#include "Program.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

// Lets data tables carry these types: addColumn, the rows' << and QFETCH pass each value through
// QVariant, which has to know its type.
Q_DECLARE_METATYPE(TPlaneNormal)
Q_DECLARE_METATYPE(TVector)

namespace {

// Asked for afresh at each use: cleanup destroys the forms and init makes new ones, so a widget
// kept from one test would dangle in the next.
QWidget* drawing()
{
    return Draw2D->Widget();
}

// The text a screen reader gets for the picture; the tests use it to check how a section is named.
QString spoken()
{
    return Draw2D->Image1->Widget()->accessibleDescription();
}

// The tag is the action's place in the explorer's list, so a new action put in before Home's or
// End's shifts toFirst and toLast too.
QString stepCaption(int tag)
{
    return ControlPanel->Explorer->Actions()[tag]->Caption();
}

QStringList cutMenuCaptions()
{
    QStringList captions;
    for (const TMenuItem* item : ControlPanel->Explorer->CutMenu->Items())
        captions.append(item->Caption());
    return captions;
}

// A turn of the wheel over the window, as the window system sends it, in eighths of a degree.
void turnWheel(int delta)
{
    const QPointF at(100, 100);
    // Only the angle delta is set and the pixel delta stays empty, as with a plain notched wheel:
    // 120 eighths are 15 degrees, one notch. sendEvent delivers before it returns, so the caller
    // can read the new offset at once.
    QWheelEvent event(at, drawing()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(drawing(), &event);
}

constexpr int toFirst = 4, toLast = 5;  // Home's and End's places among the actions

}  // namespace

// QTest runs the slots in the order they are declared, each _data slot filling the table for the
// slot it is named after. init and cleanup wrap every row of a table, not just every slot, so no
// row sees the plane, zoom or offset another one left.
class PlanesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cutKeysDrawTheSectionExactly_data();
    void cutKeysDrawTheSectionExactly();
    void stepsStayInThePlanesRange();
    void anotherPlaneGetsItsOwnBackground();
    void digitsCutOnEveryKeyboard_data();
    void digitsCutOnEveryKeyboard();
    void wheelMovesThePlane();
    void zoomAskedForComesBackWithTheAxes();
    void axisKeysAndStartGoBackToTheAxes();
    void playSweepsThePlanesRangeRoundAndRound();
    void tooltipNamesOnlyTheSectionsPixels();
    void cutMenuOffersTheAxesAndThePlanes();
    void copyAndSaveGiveTheBackgroundAlphaZero();
    void planesAcrossTheAxesAreTheAxesSections_data();
    void planesAcrossTheAxesAreTheAxesSections();
    void shapesAreNamed_data();
    void shapesAreNamed();
    void nearestNormalStandsAcrossTheDirection_data();
    void nearestNormalStandsAcrossTheDirection();
};

void PlanesTest::init()
{
    // The program has to exist before start can work its panel. Red at 128 is the state every test
    // begins from, and later checks for "128" or for a green section at 128 rest on it.
    createProgram();
    start(Axis::Red, "128");
}

void PlanesTest::cleanup()
{
    // QToolTip is shared by the whole application, so a tip still showing would outlive the forms
    // destroyed next.
    QToolTip::hideText();
    Application->DestroyForms();
}

// The expected k is the middle of the plane's offsets, a half rounded down: R + G + B runs from 0
// to 765, so 382.5 gives 382; R − G runs from -255 to 255, giving 0; G + B runs from 0 to 510,
// giving 255.
void PlanesTest::cutKeysDrawTheSectionExactly_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("description");
    QTest::newRow("1") << int(Qt::Key_1) << TPlaneNormal{1, 1, 1} << 382 << "Section R + G + B = 382, a hexagon";
    QTest::newRow("2") << int(Qt::Key_2) << TPlaneNormal{1, -1, 0} << 0 << "Section R − G = 0, a rectangle";
    QTest::newRow("5") << int(Qt::Key_5) << TPlaneNormal{0, 1, 1} << 255 << "Section G + B = 255, a rectangle";
    QTest::newRow("6") << int(Qt::Key_6) << TPlaneNormal{1, 0, -1} << 0 << "Section R − B = 0, a rectangle";
}

// In one key, the window takes the grid's size and shows the section and its background,
// on the screen as in the bitmap.
void PlanesTest::cutKeysDrawTheSectionExactly()
{
    QFETCH(int, key);
    QFETCH(TPlaneNormal, normal);
    QFETCH(int, k);
    QFETCH(QString, description);
    QTest::keyClick(drawing(), Qt::Key(key));
    // Plane() is empty while an axis's section shows; value_or lets the comparison report that as
    // a failure instead of reading an empty optional.
    QCOMPARE(ControlPanel->Explorer->Plane().value_or(TPlaneNormal{}), normal);
    QCOMPARE(ControlPanel->Explorer->Offset(), k);
    const QImage expected = expectedPlane(normal, k);
    COMPARE_IMAGES(bitmapImage(), expected);
    // At this zoom a pixel of the section is a pixel of the window, which is why the screen can be
    // compared with the same image as the bitmap.
    QCOMPARE(drawing()->size(), expected.size());
    COMPARE_IMAGES(onScreen(drawing(), expected.rect()), expected);
    QCOMPARE(spoken(), description);
    // For key 1 this is "rgbcut-r+g+b_382", and for key 2 "rgbcut-r-g_0".
    QCOMPARE(Draw2D->PictureName(), "rgbcut-" + FileNameOf(normal) + "_" + QString::number(k));
    QCOMPARE(ControlPanel->EditCoor->Text(), "128");  // the panel keeps its section
}

// Key 1 starts at 382, and each step goes on from the one before, so the order of the table
// matters. Up adds 1, Page Down takes 16 (383 to 367), and at either end a further step leaves the
// offset where it is: Down at 0 and Page Up at 765.
void PlanesTest::stepsStayInThePlanesRange()
{
    QTest::keyClick(drawing(), Qt::Key_1);
    QCOMPARE(stepCaption(toFirst), "To the first section");
    QCOMPARE(stepCaption(toLast), "To the last section");
    const struct {
        Qt::Key key;
        int k;
    } steps[] = {{Qt::Key_Up, 383}, {Qt::Key_PageDown, 367}, {Qt::Key_Home, 0}, {Qt::Key_Down, 0},
                 {Qt::Key_End, 765}, {Qt::Key_PageUp, 765}, {Qt::Key_Down, 764}};
    for (const auto& step : steps) {
        QTest::keyClick(drawing(), step.key);
        QCOMPARE(ControlPanel->Explorer->Offset(), step.k);
    }
    COMPARE_IMAGES(bitmapImage(), expectedPlane({1, 1, 1}, 764));
    // Three colours are left at 764, White with one component lowered to 254, and they make the
    // triangle.
    QCOMPARE(spoken(), "Section R + G + B = 764, a triangle");
}

// From one plane to another, of the same size of picture or not: the background stands
// wherever the new section does not, the old one's pixels included.
void PlanesTest::anotherPlaneGetsItsOwnBackground()
{
    const struct {
        Qt::Key key;
        TPlaneNormal normal;
    } cuts[] = {{Qt::Key_2, {1, -1, 0}}, {Qt::Key_3, {1, 1, 0}}, {Qt::Key_1, {1, 1, 1}}, {Qt::Key_6, {1, 0, -1}}};
    for (const auto& cut : cuts) {
        QTest::keyClick(drawing(), cut.key);
        // The digit first draws the large middle section, then End the smallest one: R − G = 255
        // is a line of 256 colours, R + G + B = 765 is White alone. Almost the whole picture must
        // turn back into background, so any pixel left from the section before shows up.
        QTest::keyClick(drawing(), Qt::Key_End);
        COMPARE_IMAGES(bitmapImage(), expectedPlane(cut.normal, OffsetRange(cut.normal).second));
    }
}

// The modifiers are those Qt reports along with the digit; a shortcut matched only against the
// bare key would miss both rows.
void PlanesTest::digitsCutOnEveryKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::newRow("Shift+1, as French keyboards type 1")
        << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << TPlaneNormal{1, 1, 1};
    QTest::newRow("3 on the number pad") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                         << TPlaneNormal{1, 1, 0};
}

void PlanesTest::digitsCutOnEveryKeyboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(TPlaneNormal, normal);
    QTest::keyClick(drawing(), Qt::Key(key), modifiers);
    QCOMPARE(ControlPanel->Explorer->Plane().value_or(TPlaneNormal{}), normal);
}

// One notch moves the plane by 1: 382 goes to 383, then three notches the other way (-360) give
// 380. The panel's own coordinate must not follow while a plane is shown.
void PlanesTest::wheelMovesThePlane()
{
    QTest::keyClick(drawing(), Qt::Key_1);
    turnWheel(120);
    QCOMPARE(ControlPanel->Explorer->Offset(), 383);
    turnWheel(-360);
    QCOMPARE(ControlPanel->Explorer->Offset(), 380);
    COMPARE_IMAGES(bitmapImage(), expectedPlane({1, 1, 1}, 380));
    QCOMPARE(ControlPanel->EditCoor->Text(), "128");
}

// A plane's larger picture takes a smaller zoom where the asked one would not fit; the axes'
// sections come back at the zoom asked for.
void PlanesTest::zoomAskedForComesBackWithTheAxes()
{
    Draw2D->SetZoom(7);
    QCOMPARE(Draw2D->Zoom(), 7);
    QTest::keyClick(drawing(), Qt::Key_1);
    QCOMPARE(Draw2D->Zoom(), Draw2D->FittingZoom());
    // Makes sure the test means something: it needs a screen where the plane's picture does not
    // fit at 7, otherwise the zoom would never have been lowered and its return would prove
    // nothing.
    QVERIFY(Draw2D->Zoom() < 7);
    QTest::keyClick(drawing(), Qt::Key_R);
    QCOMPARE(Draw2D->Zoom(), 7);
    QCOMPARE(drawing()->size(), QSize(256 * 7, 256 * 7));
}

// The axis keys and Start draw the axes' sections again, 256 by 256, exactly.
void PlanesTest::axisKeysAndStartGoBackToTheAxes()
{
    QTest::keyClick(drawing(), Qt::Key_1);
    QTest::keyClick(drawing(), Qt::Key_G);
    // The green section stands at 128 because the panel kept the coordinate from init while the
    // plane was shown; the captions of Home and End change back along with it.
    QVERIFY(!ControlPanel->Explorer->Plane());
    QCOMPARE(drawing()->size(), QSize(256, 256));
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Green, 128));
    QCOMPARE(stepCaption(toFirst), "To 0");
    QCOMPARE(stepCaption(toLast), "To 255");
    // Up works on the panel's coordinate again, no longer on a plane's offset.
    QTest::keyClick(drawing(), Qt::Key_Up);
    QCOMPARE(ControlPanel->EditCoor->Text(), "129");

    // A second way back, from a different plane: Start takes both axis and coordinate from the
    // panel.
    QTest::keyClick(drawing(), Qt::Key_3);
    start(Axis::Blue, "7");
    QVERIFY(!ControlPanel->Explorer->Plane());
    QCOMPARE(drawing()->size(), QSize(256, 256));
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Blue, 7));
    QCOMPARE(spoken(), "Blue section at 7");
}

// R − G ends at 255, so the first step wraps round to -255 and the second goes on to -254.
// PlayStep is called directly, so the test need not wait for the player's own pace.
void PlanesTest::playSweepsThePlanesRangeRoundAndRound()
{
    QTest::keyClick(drawing(), Qt::Key_2);
    QTest::keyClick(drawing(), Qt::Key_End);
    QTest::keyClick(drawing(), Qt::Key_Space);
    QVERIFY(ControlPanel->Explorer->Playing());
    ControlPanel->Explorer->PlayStep(nullptr);
    QCOMPARE(ControlPanel->Explorer->Offset(), -255);
    ControlPanel->Explorer->PlayStep(nullptr);
    QCOMPARE(ControlPanel->Explorer->Offset(), -254);
    QTest::keyClick(drawing(), Qt::Key_Escape);
    QVERIFY(!ControlPanel->Explorer->Playing());
    // Read back after Escape rather than taken to be -254, so the checks below follow wherever the
    // sweep stopped. The name "a rectangle" fits strictly between the two ends; at the end itself
    // the section is a line.
    const int k = ControlPanel->Explorer->Offset();
    COMPARE_IMAGES(bitmapImage(), expectedPlane({1, -1, 0}, k));
    QCOMPARE(spoken(), QString("Section R − G = %1, a rectangle").arg(k));
}

void PlanesTest::tooltipNamesOnlyTheSectionsPixels()
{
    QTest::keyClick(drawing(), Qt::Key_1);
    // The corner lies outside the cube; the middle shows the grey of R + G + B = 382.
    QCOMPARE(Draw2D->Image1HintAt(nullptr, 0, 0), QString());
    const TPlaneGrid grid({1, 1, 1});
    const QPoint middle(grid.Width() / 2, grid.Height() / 2);
    // Dereferenced without a check because the middle of the grid lies well inside the hexagon,
    // where ColourAt gives a colour.
    const TVector colour = *grid.ColourAt(382, middle.x(), middle.y());
    QVERIFY(colour.R + colour.G + colour.B == 382);
    // Only the start of the hint is compared, so whatever follows the components is left open.
    QVERIFY(Draw2D->Image1HintAt(nullptr, middle.x(), middle.y())
                .startsWith(QString("x %1, y %2 — R %3 G %4 B %5")
                                .arg(middle.x())
                                .arg(middle.y())
                                .arg(int(colour.R))
                                .arg(int(colour.G))
                                .arg(int(colour.B))));
}

// The order counts as well as the words: the three axes come first, so item 3 is the cut across
// the grey axis clicked below.
void PlanesTest::cutMenuOffersTheAxesAndThePlanes()
{
    QCOMPARE(cutMenuCaptions(),
             (QStringList{"Red axis", "Green axis", "Blue axis", "Across the grey axis (R + G + B)",
                          "Red against green (R − G)", "Red with green (R + G)", "Green against blue (G − B)",
                          "Green with blue (G + B)", "Red against blue (R − B)", "Red with blue (R + B)"}));
    ControlPanel->Explorer->CutMenu->Items()[3]->Click();
    // Lets anything the click has queued run before the plane is read.
    QCoreApplication::processEvents();
    QCOMPARE(ControlPanel->Explorer->Plane().value_or(TPlaneNormal{}), (TPlaneNormal{1, 1, 1}));
    QVERIFY(Draw2D->ActionList()->KeysDescription().contains("Across the grey axis (R + G + B): 1"));
}

// Where the picture shows the background, the copy and the file hold nothing: alpha 0. A
// plane that fills its grid, as an axis's does, gives an opaque picture as the axes do.
void PlanesTest::copyAndSaveGiveTheBackgroundAlphaZero()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QTest::keyClick(drawing(), Qt::Key_1);
    const QImage section = expectedPlane({1, 1, 1}, 382);
    const TPlaneGrid grid({1, 1, 1});
    QImage expected(section.size(), QImage::Format_ARGB32);
    // ColourAt decides what is background, not the colour of the picture, so a section's pixel
    // that happened to look like the background would still have to be opaque.
    for (int y = 0; y < section.height(); ++y)
        for (int x = 0; x < section.width(); ++x)
            expected.setPixel(x, y, grid.ColourAt(382, x, y) ? section.pixel(x, y) : qRgba(0, 0, 0, 0));

    QTest::keyClick(drawing(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(copied.hasAlphaChannel());
    // The clipboard and the PNG reader may hand back another pixel format; both are brought to
    // ARGB32, the format of the expected image, so that alpha is compared too.
    COMPARE_IMAGES(copied.convertToFormat(QImage::Format_ARGB32), expected);
    Draw2D->SavePicture(folder.filePath("grey.png"));
    const QImage saved(folder.filePath("grey.png"));
    QVERIFY(saved.hasAlphaChannel());
    COMPARE_IMAGES(saved.convertToFormat(QImage::Format_ARGB32), expected);

    // −G = -40 is the plane G = 40. It fills its 256 by 256 grid, so the file needs no alpha
    // channel, even though the normal's sign is the opposite of the green axis's.
    ControlPanel->Explorer->ShowPlane({0, -1, 0}, -40);
    Draw2D->SavePicture(folder.filePath("green.png"));
    const QImage opaque(folder.filePath("green.png"));
    QVERIFY(!opaque.hasAlphaChannel());
    QCOMPARE(opaque.size(), QSize(256, 256));
}

// One coordinate inside the range and both of its ends, 0 and 255.
void PlanesTest::planesAcrossTheAxesAreTheAxesSections_data()
{
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("c");
    QTest::newRow("red") << TPlaneNormal{1, 0, 0} << Axis::Red << 77;
    QTest::newRow("green") << TPlaneNormal{0, 1, 0} << Axis::Green << 0;
    QTest::newRow("blue") << TPlaneNormal{0, 0, 1} << Axis::Blue << 255;
}

// As --plane starts them: the window shows exactly the axis's section, with no background.
void PlanesTest::planesAcrossTheAxesAreTheAxesSections()
{
    QFETCH(TPlaneNormal, normal);
    QFETCH(Axis, axis);
    QFETCH(int, c);
    // Starts from a tilted section, so the larger picture and its background have to give way to
    // the axis's.
    QTest::keyClick(drawing(), Qt::Key_1);
    ControlPanel->Explorer->ShowPlane(normal, c);
    QCOMPARE(drawing()->size(), QSize(256, 256));
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(axis, c));
    QVERIFY(Draw2D->ShowsEveryPixel());
}

// The name goes by the colours shown, not by the corners of the outline: at R + G + B = 0 the
// outline is a triangle, but Black is the only colour on the plane. From 255 to 256 the plane
// passes the corners (255, 0, 0), (0, 255, 0) and (0, 0, 255), each is cut off, and three sides
// become six.
void PlanesTest::shapesAreNamed_data()
{
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("description");
    QTest::newRow("Black alone") << TPlaneNormal{1, 1, 1} << 0 << "Section R + G + B = 0, a single colour";
    QTest::newRow("near Black") << TPlaneNormal{1, 1, 1} << 1 << "Section R + G + B = 1, a triangle";
    QTest::newRow("through three corners") << TPlaneNormal{1, 1, 1} << 255 << "Section R + G + B = 255, a triangle";
    QTest::newRow("past three corners") << TPlaneNormal{1, 1, 1} << 256 << "Section R + G + B = 256, a hexagon";
    QTest::newRow("White alone") << TPlaneNormal{1, 1, 1} << 765 << "Section R + G + B = 765, a single colour";
    QTest::newRow("an edge") << TPlaneNormal{1, -1, 0} << 255 << "Section R − G = 255, a line";
    QTest::newRow("an axis's") << TPlaneNormal{0, 0, 1} << 9 << "Section B = 9, a square";
    // The corners are Black, White, (255, 0, 127.5) and (0, 255, 127.5). The diagonals differ in
    // length, about 442 and 361, so this is no rectangle and gets the general name.
    QTest::newRow("against two blues") << TPlaneNormal{1, 1, -2} << 0 << "Section R + G − 2B = 0, a quadrilateral";
    // The plane meets the edges at (150, 0, 0), (22.5, 255, 0), (0, 255, 45), (0, 45, 255) and
    // (22.5, 0, 255), hence five corners.
    QTest::newRow("five corners") << TPlaneNormal{2, 1, 1} << 300 << "Section 2R + G + B = 300, a pentagon";
}

void PlanesTest::shapesAreNamed()
{
    QFETCH(TPlaneNormal, normal);
    QFETCH(int, k);
    QFETCH(QString, description);
    QCOMPARE(TExplorer::PlaneDescription(normal, k), description);
}

// A direction and its opposite give the same normal, the one whose first component that is not
// zero is positive. In "green, from below" the small -0.1 of red drops out, and (0, -2, 1) is
// turned round to (0, 2, -1).
void PlanesTest::nearestNormalStandsAcrossTheDirection_data()
{
    QTest::addColumn<TVector>("direction");
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<int>("middle");
    QTest::newRow("down the grey axis") << TVector{1, 1, 1} << TPlaneNormal{1, 1, 1} << 382;
    QTest::newRow("up the grey axis") << TVector{-1, -1, -1} << TPlaneNormal{1, 1, 1} << 382;
    QTest::newRow("against red") << TVector{-1, 0.02, 0} << TPlaneNormal{1, 0, 0} << 127;
    QTest::newRow("green, from below") << TVector{-0.1, -2, 1} << TPlaneNormal{0, 2, -1} << 127;
    QTest::newRow("blue") << TVector{0.1, -0.05, 1} << TPlaneNormal{0, 0, 1} << 127;
    QTest::newRow("between green and blue") << TVector{0, 1, -1.02} << TPlaneNormal{0, 1, -1} << 0;
    QTest::newRow("between red and green") << TVector{1, -0.98, 0} << TPlaneNormal{1, -1, 0} << 0;
}

// A direction just off a normal still finds it; the middle k rounds halves down.
void PlanesTest::nearestNormalStandsAcrossTheDirection()
{
    QFETCH(TVector, direction);
    QFETCH(TPlaneNormal, normal);
    QFETCH(int, middle);
    QCOMPARE(NearestNormal(direction), normal);
    // For (0, 2, -1) the offsets run from -255 to 510, so the middle is 127.5 and k is 127.
    QCOMPARE(MiddleOffset(normal), middle);
}

// These tests use widgets, the clipboard and tooltips, so they need the full application object
// this macro creates. The moc file comes after it because a class with Q_OBJECT defined in a
// source file needs its generated code included there.
QTEST_MAIN(PlanesTest)
#include "test_planes.moc"
