// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The cube window, headless: opened and closed with C, beside the drawing window; the
// drawing window's section in it exactly as the cube's picture has it, after Start, a step
// and an axis key alike, and a tilted plane's; turned by the keys and by dragging the same
// way; the drawing window's hint over the section; Copy of the view; what screen readers are
// told.

#include "Cube_View.h"
#include "Cube_Window.h"
#include "Explorer.h"
#include "Program.h"

#include <QClipboard>
#include <algorithm>
#include <QToolTip>

Q_DECLARE_METATYPE(TView)

namespace {

QWidget* cubeWidget()
{
    return CubeWindow->Cube->Widget();
}

void openCube()
{
    QTest::keyClick(Draw2D->Widget(), Qt::Key_C);
    QVERIFY(CubeWindow && CubeWindow->Visible());
    QVERIFY(QTest::qWaitForWindowExposed(CubeWindow->Widget()));
}

// The cube's picture as the files draw it, for the window's size and view, with the
// drawing window's picture as the section given.
QImage expectedCubeCut(const TCut& section)
{
    TBitmap expected;
    DrawCubeView(expected, CubeWindow->View(), CubeWindow->Cube->Width(), CubeWindow->Cube->Height(), 1, section,
                 Draw2D->Image1->Picture()->Bitmap());
    return expected.Image().convertToFormat(QImage::Format_RGB32);
}

QImage expectedCube(TSection section)
{
    return expectedCubeCut(section);
}

QImage cubeOnScreen()
{
    return onScreen(cubeWidget());
}

// A drag with the left button from one point of the cube to another.
void drag(QPoint from, QPoint to)
{
    QTest::mousePress(cubeWidget(), Qt::LeftButton, {}, from);
    QTest::mouseMove(cubeWidget(), to);
    QTest::mouseRelease(cubeWidget(), Qt::LeftButton, {}, to);
}

}  // namespace

class CubeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cOpensAndClosesTheCube();
    void standsBesideTheDrawingWindow();
    void showsTheDrawnSectionExactly_data();
    void showsTheDrawnSectionExactly();
    void followsTheDrawingWindowOntoAPlane_data();
    void followsTheDrawingWindowOntoAPlane();
    void hintOverAPlaneIsTheDrawingWindows();
    void drawingWindowsKeysWorkInTheCube();
    void keysAndDragTurnTheSameWay();
    void hintOverTheSectionIsTheDrawingWindows();
    void fShowsTheFacesTranslucent();
    void copyGivesTheViewAsShown();
    void screenReadersHearTheViewAndTheKeys();
};

void CubeWindowTest::init()
{
    createProgram();
    start(Axis::Red, "128");
}

void CubeWindowTest::cleanup()
{
    QToolTip::hideText();
    Application->DestroyForms();
}

void CubeWindowTest::cOpensAndClosesTheCube()
{
    QVERIFY(!CubeWindow);  // made only when first asked for
    TAction* showCube = ControlPanel->Cube->ShowCubeAction;
    QVERIFY(showCube->CheckItem());
    const QList<TMenuItem*>& items = Draw2D->PopupMenu1->Items();
    QVERIFY(std::any_of(items.begin(), items.end(), [showCube](TMenuItem* item) { return item->Action() == showCube; }));
    openCube();
    QCOMPARE(CubeWindow->Caption(), "RGB cube");
    QVERIFY(showCube->Checked());
    QTest::keyClick(cubeWidget(), Qt::Key_C);  // C is the same command in the cube window
    QVERIFY(!CubeWindow->Visible());
    QVERIFY(!showCube->Checked());
    openCube();
    CubeWindow->Close();  // its close box hides it; the menu's check mark follows
    QVERIFY(!CubeWindow->Visible());
    showCube->Update();
    QVERIFY(!showCube->Checked());
    QVERIFY(ControlPanel->Visible() && Draw2D->Visible());
}

void CubeWindowTest::standsBesideTheDrawingWindow()
{
    openCube();
    QVERIFY(CubeWindow->Left() >= Draw2D->Left() + Draw2D->Width() || CubeWindow->Left() + CubeWindow->Width() >=
                                                                           CubeWindow->WorkArea().right());
    QCOMPARE(CubeWindow->Cube->Width(), CubeWindow->ClientWidth());
    QVERIFY(CubeWindow->WorkArea().contains(QRect(CubeWindow->Left(), CubeWindow->Top(), CubeWindow->Width(),
                                                  CubeWindow->Height())));
}

void CubeWindowTest::showsTheDrawnSectionExactly_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("c");
    QTest::addColumn<TView>("view");
    QTest::newRow("red 128, the default view") << Axis::Red << 128 << TCubeWindow::DefaultView;
    QTest::newRow("green 0, from below") << Axis::Green << 0 << TView{200, -35};
    QTest::newRow("blue 255, down the grey axis") << Axis::Blue << 255 << TView{0, 90};
}

// Each shown after Start, and after a step taken in the drawing window.
void CubeWindowTest::showsTheDrawnSectionExactly()
{
    QFETCH(Axis, axis);
    QFETCH(int, c);
    QFETCH(TView, view);
    openCube();
    CubeWindow->SetView(view);
    start(axis, QString::number(c));
    const TSection section{int(axis), Byte(c)};
    COMPARE_IMAGES(cubeOnScreen(), expectedCube(section));
    QTest::keyClick(Draw2D->Widget(), c == 255 ? Qt::Key_Down : Qt::Key_Up);
    const TSection stepped{int(axis), Byte(c == 255 ? 254 : c + 1)};
    COMPARE_IMAGES(bitmapImage(), expectedSection(axis, stepped.Coordinate));
    COMPARE_IMAGES(cubeOnScreen(), expectedCube(stepped));
}

void CubeWindowTest::followsTheDrawingWindowOntoAPlane_data()
{
    QTest::addColumn<bool>("openFirst");
    QTest::newRow("the cube open first") << true;
    QTest::newRow("the plane drawn first") << false;
}

// A cut key in the drawing window, whether the cube is open or opened after, shows its plane
// in the cube and names it to screen readers; a step moves it, and an axis key goes back.
void CubeWindowTest::followsTheDrawingWindowOntoAPlane()
{
    QFETCH(bool, openFirst);
    if (openFirst)
        openCube();
    QTest::keyClick(Draw2D->Widget(), Qt::Key_1);
    if (!openFirst)
        openCube();
    COMPARE_IMAGES(cubeOnScreen(), expectedCubeCut(TPlaneSection{{1, 1, 1}, 382}));
    QVERIFY(cubeOnScreen() != expectedCubeCut(TPlaneSection{{1, 1, 1}, 383}));
    QCOMPARE(cubeWidget()->accessibleDescription(),
             "Section R + G + B = 382, a hexagon, seen from above White, azimuth 15°, elevation 60°");
    QTest::keyClick(Draw2D->Widget(), Qt::Key_Up);
    COMPARE_IMAGES(cubeOnScreen(), expectedCubeCut(TPlaneSection{{1, 1, 1}, 383}));
    QCOMPARE(cubeWidget()->accessibleDescription(),
             "Section R + G + B = 383, a hexagon, seen from above White, azimuth 15°, elevation 60°");
    QTest::keyClick(Draw2D->Widget(), Qt::Key_R);
    COMPARE_IMAGES(cubeOnScreen(), expectedCube({0, 128}));
    QCOMPARE(cubeWidget()->accessibleDescription(), "Red section at 128, seen from above White, azimuth 15°, elevation 60°");
}

// Over a plane, the hint names the pixel of the drawing window's picture shown there, and
// nothing where that pixel shows no colour.
void CubeWindowTest::hintOverAPlaneIsTheDrawingWindows()
{
    openCube();
    QTest::keyClick(Draw2D->Widget(), Qt::Key_1);
    const TPlaneSection plane{{1, 1, 1}, 382};
    const TPlaneGrid grid(plane.Normal);
    const TProjection projection(CubeWindow->View(), CubeWindow->Cube->Width(), CubeWindow->Cube->Height());
    // Where a pixel's centre lands, given whether the drawing window shows a colour in it.
    const auto hintWhere = [&](QPoint pixel, bool shows) {
        QCOMPARE(grid.ShownSpan(plane.K, pixel.y()).Contains(pixel.x()), shows);
        const TViewPoint at = projection.Project(grid.CentreOf(plane.K, pixel.x(), pixel.y()) + TVector{0.5, 0.5, 0.5});
        const QPoint device(int(at.X), int(at.Y));
        const std::optional<TPoint> shown = CutPixelAt(projection, plane, {device.x() + 0.5, device.y() + 0.5});
        QVERIFY(shown && std::abs(shown->X - pixel.x()) <= 2 && std::abs(shown->Y - pixel.y()) <= 2);
        const QString hint = CubeWindow->CubeHintAt(nullptr, device.x(), device.y());
        QCOMPARE(hint.isEmpty(), !shows);
        QCOMPARE(hint, Draw2D->Image1HintAt(nullptr, shown->X, shown->Y));
    };
    for (const auto& [pixel, shows] : {std::pair{QPoint(150, 100), true}, std::pair{QPoint(209, 181), true},
                                       std::pair{QPoint(300, 250), true}, std::pair{QPoint(1, 1), false}}) {
        hintWhere(pixel, shows);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(CubeWindow->CubeHintAt(nullptr, 0, 0), QString());  // beside the cube
}

// Steps, axis keys and Play, pressed in the cube window, act as in the drawing window.
void CubeWindowTest::drawingWindowsKeysWorkInTheCube()
{
    openCube();
    QTest::keyClick(cubeWidget(), Qt::Key_PageUp);
    QCOMPARE(ControlPanel->EditCoor->Text(), "144");
    QTest::keyClick(cubeWidget(), Qt::Key_B);
    QVERIFY(button(Axis::Blue)->Checked());
    COMPARE_IMAGES(bitmapImage(), expectedSection(Axis::Blue, 144));
    COMPARE_IMAGES(cubeOnScreen(), expectedCube({2, 144}));
    QTest::keyClick(cubeWidget(), Qt::Key_Space);
    QVERIFY(ControlPanel->Explorer->Playing());
    QTest::keyClick(cubeWidget(), Qt::Key_Escape);
    QVERIFY(!ControlPanel->Explorer->Playing());
}

// Right and a drag to the right turn the near side right, Shift+Down and a drag down turn it
// down: each the same way, by TurnStep for the key and DragTurn a pixel for the drag.
void CubeWindowTest::keysAndDragTurnTheSameWay()
{
    openCube();
    const TView start = CubeWindow->View();
    const int pixels = int(TCubeWindow::TurnStep / TCubeWindow::DragTurn);
    QTest::keyClick(cubeWidget(), Qt::Key_Right);
    const TView turned = CubeWindow->View();
    QCOMPARE(turned.Azimuth, start.Azimuth - TCubeWindow::TurnStep);
    QTest::keyClick(cubeWidget(), Qt::Key_Left);
    drag({100, 100}, {100 + pixels, 100});
    QCOMPARE(CubeWindow->View().Azimuth, turned.Azimuth);
    COMPARE_IMAGES(cubeOnScreen(), expectedCube({0, 128}));

    QTest::keyClick(cubeWidget(), Qt::Key_V);
    QTest::keyClick(cubeWidget(), Qt::Key_Down, Qt::ShiftModifier);
    const double tilted = CubeWindow->View().Elevation;
    QCOMPARE(tilted, start.Elevation + TCubeWindow::TurnStep);
    QTest::keyClick(cubeWidget(), Qt::Key_V);
    drag({100, 100}, {100, 100 + pixels});
    QCOMPARE(CubeWindow->View().Elevation, tilted);
    drag({100, 100}, {100, 100 + 1000});  // no further than straight down the grey axis
    QCOMPARE(CubeWindow->View().Elevation, 90.0);

    QTest::keyClick(cubeWidget(), Qt::Key_V);
    QCOMPARE(CubeWindow->View().Azimuth, start.Azimuth);
    QCOMPARE(CubeWindow->View().Elevation, start.Elevation);
}

void CubeWindowTest::hintOverTheSectionIsTheDrawingWindows()
{
    openCube();
    const TSection section{0, 128};
    const TProjection projection(CubeWindow->View(), CubeWindow->Cube->Width(), CubeWindow->Cube->Height());
    // The device pixels on which the centres of a few of the section's pixels land show these
    // or their neighbours: the window shows the section smaller than the drawing window.
    for (const QPoint pixel : {QPoint(1, 1), QPoint(37, 200), QPoint(254, 254)}) {
        const TViewPoint at = projection.Project(SectionPoint(section, pixel.x() + 0.5, pixel.y() + 0.5));
        const QPoint device(int(at.X), int(at.Y));
        const std::optional<TPoint> shown = SectionPixelAt(projection, section, {device.x() + 0.5, device.y() + 0.5});
        QVERIFY(shown && std::abs(shown->X - pixel.x()) <= 2 && std::abs(shown->Y - pixel.y()) <= 2);
        QCOMPARE(CubeWindow->CubeHintAt(nullptr, device.x(), device.y()),
                 Draw2D->Image1HintAt(nullptr, shown->X, shown->Y));
    }
    QCOMPARE(CubeWindow->CubeHintAt(nullptr, 0, 0), QString());  // beside the cube
}

void CubeWindowTest::fShowsTheFacesTranslucent()
{
    openCube();
    QTest::keyClick(cubeWidget(), Qt::Key_F);
    QVERIFY(CubeWindow->Faces());
    TBitmap expected;
    DrawCubeView(expected, CubeWindow->View(), CubeWindow->Cube->Width(), CubeWindow->Cube->Height(), 1,
                 TSection{0, 128}, Draw2D->Image1->Picture()->Bitmap(), nullptr, true);
    COMPARE_IMAGES(cubeOnScreen(), expected.Image().convertToFormat(QImage::Format_RGB32));
    QTest::keyClick(cubeWidget(), Qt::Key_F);
    QVERIFY(!CubeWindow->Faces());
    COMPARE_IMAGES(cubeOnScreen(), expectedCube({0, 128}));
}

void CubeWindowTest::copyGivesTheViewAsShown()
{
    openCube();
    QTest::keyClick(cubeWidget(), Qt::Key_C, Qt::ControlModifier);
    COMPARE_IMAGES(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), cubeOnScreen());
}

void CubeWindowTest::screenReadersHearTheViewAndTheKeys()
{
    openCube();
    QCOMPARE(cubeWidget()->accessibleDescription(), "Red section at 128, seen from above White, azimuth 15°, elevation 60°");
    QTest::keyClick(cubeWidget(), Qt::Key_Right);
    QTest::keyClick(cubeWidget(), Qt::Key_Up);
    QCOMPARE(cubeWidget()->accessibleDescription(), "Red section at 129, seen from above White, azimuth 0°, elevation 60°");
    const QString keys = CubeWindow->ActionList()->KeysDescription();
    for (const char* key : {"Turn left: Left", "Turn up: Shift+Up", "Default view: V", "Translucent faces: F",
                            "Up by 1: Up", "Show the cube: C"})
        QVERIFY2(keys.contains(key), qPrintable(keys));
}

QTEST_MAIN(CubeWindowTest)
#include "test_cube_window.moc"
