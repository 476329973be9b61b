// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Cube_Window.h"

#include "Accessibility.h"
#include "Application.h"
#include "Clipbrd.h"
#include "Control_Panel.h"
#include "Cube_View.h"
#include "Explorer.h"
#include "Graph2d.h"
#include "PngImage.h"

#include <algorithm>
#include <cmath>

// Runs the window that shows the cube and the link that feeds it from the drawing window. Each
// section drawn goes to TCubeLink, which remembers it and passes it on once the window exists; the
// window keeps it in section_, and CubePaint hands it with view_ and the drawing window's bitmap
// to DrawCubeView. Keys and drags change only view_, by way of SetView. The commands are actions
// bound to handlers by name, partly shared with the drawing window. ControlPanel has to exist
// before the window is created, and Draw2D before the link is.
TCubeWindow* CubeWindow = nullptr;

namespace {

// The turning keys, in the order of their Tags. Each turns the cube the way its caption
// says, as a drag that way does: the side facing the viewer moves left, right, up or down.
struct TurnKey {
    const char* caption;
    TShortCut shortCut;
    double azimuth, elevation;  // what the view's angles change by, in steps
};
// The index of an entry is the Tag that Turn reads back. The signs are those of the view's angles:
// Turn left adds one TurnStep, so azimuth 30 becomes 45, and Turn up lowers the elevation by as
// much.
constexpr TurnKey turnKeys[] = {
    {QT_TRANSLATE_NOOP("TCubeWindow", "Turn left"), ShortCut(VK_LEFT, 0), 1, 0},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Turn right"), ShortCut(VK_RIGHT, 0), -1, 0},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Turn up"), ShortCut(VK_UP, ssShift), 0, -1},
    {QT_TRANSLATE_NOOP("TCubeWindow", "Turn down"), ShortCut(VK_DOWN, ssShift), 0, 1},
};

// The window's size, each way, where the screen has room for it.
constexpr int preferredSide = 480;
// Between the drawing window's frame and the cube window's.
constexpr int gap = 8;

}  // namespace

TAction* TCubeWindow::AddAction(const String& Caption, const TShortCuts& ShortCuts, const char* Handler, int Tag)
{
    auto* action = new TAction(this, Caption, ShortCuts, MethodOf<TNotifyEvent>(this, Handler));
    action->SetTag(Tag);
    ActionList()->Add(action);
    return action;
}

void TCubeWindow::FormCreate(TObject*)
{
    //: What screen readers call the cube window's picture.
    Cube->SetHint(tr("The RGB cube with the section in it"));
    Cube->SetOnMouseDown(MethodOf<TMouseEvent>(this, "CubeMouseDown"));
    Cube->SetOnMouseMove(MethodOf<TMouseEvent>(this, "CubeMouseMove"));
    Cube->SetOnMouseUp(MethodOf<TMouseEvent>(this, "CubeMouseUp"));
    auto* menu = new TPopupMenu(this);
    for (int turn = 0; turn < int(std::size(turnKeys)); ++turn) {
        TAction* action = AddAction(tr(turnKeys[turn].caption), {turnKeys[turn].shortCut}, "Turn", turn);
        action->SetAutoRepeat(true);
        menu->Add(action);
    }
    menu->Add(AddAction(tr("Default view"), {ShortCut('V', 0), ShortCut('V', ssShift)}, "ResetView"));
    facesAction_ = AddAction(tr("Translucent faces"), {ShortCut('F', 0), ShortCut('F', ssShift)}, "ShowOrHideFaces");
    facesAction_->SetCheckItem(true);
    menu->Add(facesAction_);
    menu->Add(AddAction(tr("Copy"), {ShortCut('C', ssCtrl), ShortCut(VK_INSERT, ssCtrl)}, "CopyView"));
    menu->Add(AddAction(tr("Save picture…"), {ShortCut('S', ssCtrl)}, "SaveView"));
    //: The command that opens the picture's menu, as screen readers list it with its key.
    AddAction(tr("Menu"), {ShortCut(VK_APPS, 0), ShortCut(VK_F10, ssShift)}, "ShowMenu");
    // The drawing window's own keys mean here what they mean there.
    if (ControlPanel->Explorer) {
        // These are the drawing window's own action objects, not copies, so a check mark or
        // caption changed on one changes in both windows.
        for (TAction* action : ControlPanel->Explorer->Actions())
            ActionList()->Add(action);
        TPopupMenu* cuts = ControlPanel->Explorer->AddCutMenu(menu);
        cuts->Add(AddAction(tr("Across the view"), TExplorer::DigitKeys(0), "CutAcrossTheView"));
        menu->Add(ControlPanel->Explorer->PlayAction);
    }
    if (ControlPanel->Cube)
        ActionList()->Add(ControlPanel->Cube->ShowCubeAction);
    Cube->SetPopupMenu(menu);
}

void TCubeWindow::SetView(TView View)
{
    view_ = Normalised(View);
    Cube->Repaint();
}

void TCubeWindow::ShowSection(std::optional<TSection> Section)
{
    // Points into section_ itself, so it is good only until section_ is assigned below.
    const TSection* before = section_ ? std::get_if<TSection>(&*section_) : nullptr;
    // StepParts answers only for a step along one axis. A hidden window, no earlier section, a
    // plane before, no section now or another axis all take the whole redraw instead.
    if (!Visible() || !before || !Section || before->Axis != Section->Axis) {
        ShowCut(Section);
        return;
    }
    // Only where either section lies does the picture change.
    const std::vector<TRect> parts = StepParts(view_, Cube->Width(), Cube->Height(), Cube->Scale(), *before, *Section);
    // Has to come after StepParts: from here on, the old section can no longer be read through
    // before.
    section_ = Section;
    SetDescription(Cube, Description());
    Cube->RepaintParts(parts);
}

void TCubeWindow::ShowPlane(TPlaneNormal Normal, int K)
{
    ShowCut(TPlaneSection{Normal, K});
}

void TCubeWindow::ShowCut(std::optional<TCut> Section)
{
    section_ = std::move(Section);
    SetDescription(Cube, Description());
    // A hidden window is only marked as out of date, which spares drawing while the sections
    // change; a visible one is redrawn at once.
    if (!Visible())
        Cube->Invalidate();
    else
        Cube->Repaint();
}

void TCubeWindow::CubePaint(TObject*)
{
    // Without a drawing window there is no section picture, so the section is left out too and the
    // cube is drawn alone.
    TBitmap* drawn = Draw2D ? Draw2D->Image1->Picture()->Bitmap() : nullptr;
    for (const TRect& part : Cube->StaleParts())
        DrawCubeView(*Cube->Bitmap(), view_, Cube->Width(), Cube->Height(), Cube->Scale(),
                     drawn ? section_ : std::nullopt, drawn, nullptr, Faces(), part);
}

String TCubeWindow::CubeHintAt(TObject*, int X, int Y)
{
    if (!section_ || !Draw2D)
        return {};
    const double scale = Cube->Scale();
    const TProjection projection(view_, Cube->Width(), Cube->Height());
    // X and Y are device pixels, while the projection works in logical ones. The half aims at the
    // pixel's centre: at scale 2, X = 101 gives 50.75.
    const std::optional<TPoint> pixel = CutPixelAt(projection, *section_, {(X + 0.5) / scale, (Y + 0.5) / scale});
    return pixel ? Draw2D->Image1HintAt(Draw2D->Image1, pixel->X, pixel->Y) : String();
}

String TCubeWindow::Description() const
{
    const String corner = tr(NearestCorner(view_).Name);
    // Rounding comes before the remainder, so that 359.6 is read as 0 and not as 360.
    const String azimuth = IntToStr(int(std::lround(view_.Azimuth)) % 360);
    const String elevation = IntToStr(int(std::lround(view_.Elevation)));
    if (!section_)
        //: The cube window before any section is drawn; %1 is the corner nearest the viewer, %2 and %3 angles in degrees.
        return tr("The cube, seen from above %1, azimuth %2°, elevation %3°").arg(corner, azimuth, elevation);
    //: %1 is the section, as "Red section at 128"; %2 the corner nearest the viewer; %3 and %4 angles in degrees.
    return tr("%1, seen from above %2, azimuth %3°, elevation %4°").arg(SectionDescription(), corner, azimuth, elevation);
}

// Needs a section: section_ is dereferenced without a test, and Description returns before calling
// this when there is none.
String TCubeWindow::SectionDescription() const
{
    if (const TSection* section = std::get_if<TSection>(&*section_))
        return TControlPanel::SectionDescription(section->Axis, section->Coordinate);
    const TPlaneSection& plane = std::get<TPlaneSection>(*section_);
    return TExplorer::PlaneDescription(plane.Normal, plane.K);
}

// SetView leaves the description as it was, so the commands that turn the cube call this after it.
// A drag calls it once, at its end, and not at each move.
void TCubeWindow::Describe()
{
    DescribeShown(Cube, Description());
}

void TCubeWindow::Turn(TObject* Sender)
{
    const std::optional<int> tag = TExplorer::TagOf(Sender, int(std::size(turnKeys)));
    if (!tag)
        return;
    const TurnKey& turn = turnKeys[*tag];
    SetView({view_.Azimuth + TurnStep * turn.azimuth, view_.Elevation + TurnStep * turn.elevation});
    Describe();
}

// Explorer is used without a test because FormCreate adds this command only where there is one. Of
// the projection only the direction towards the viewer is asked for.
void TCubeWindow::CutAcrossTheView(TObject*)
{
    const TPlaneNormal normal = NearestNormal(TProjection(view_, 1, 1).Towards());
    ControlPanel->Explorer->StopPlaying();
    ControlPanel->Explorer->ShowPlane(normal, MiddleOffset(normal));
}

void TCubeWindow::ResetView(TObject*)
{
    SetView(DefaultView);
    Describe();
}

void TCubeWindow::ShowOrHideFaces(TObject*)
{
    // The mark is the only record of whether the faces show. It has to change before the repaint,
    // since CubePaint reads it through Faces.
    facesAction_->SetChecked(!facesAction_->Checked());
    Cube->Repaint();
}

void TCubeWindow::CopyView(TObject*)
{
    Clipboard()->Assign(Cube->Bitmap());
}

void TCubeWindow::SaveView(TObject*)
{
    if (!Draw2D)
        return;
    TPngImage picture;
    picture.Assign(Cube->Bitmap());
    Draw2D->AskAndSave(picture, "rgbcut-cube" + SectionFileName());
}

String TCubeWindow::SectionFileName() const
{
    if (!section_)
        return {};
    if (const TSection* section = std::get_if<TSection>(&*section_))
        return u'-' + SectionName(AxisNames[section->Axis], section->Coordinate);
    const TPlaneSection& plane = std::get<TPlaneSection>(*section_);
    return u'-' + FileNameOf(plane.Normal) + u'_' + IntToStr(plane.K);
}

void TCubeWindow::ShowMenu(TObject*)
{
    Cube->ShowPopupMenu();
}

void TCubeWindow::CubeMouseDown(TObject*, TShiftState Shift, int X, int Y)
{
    if (Shift & ssLeft) {
        dragFrom_ = TPoint{X, Y};
        // The view at the press stays fixed for the whole drag, and every move is reckoned from
        // it.
        dragView_ = view_;
    }
}

// Dragging right turns the cube's near side right, as Turn right does; down, down.
void TCubeWindow::CubeMouseMove(TObject*, TShiftState Shift, int X, int Y)
{
    if (!dragFrom_ || !(Shift & ssLeft))
        return;
    // Uses the whole distance from the press, not the step since the last move, so returning the
    // pointer to where it began gives back the first view. Moving 40 right and 10 down takes 20
    // degrees off the azimuth and adds 5 to the elevation.
    SetView({dragView_.Azimuth - DragTurn * (X - dragFrom_->X), dragView_.Elevation + DragTurn * (Y - dragFrom_->Y)});
}

void TCubeWindow::CubeMouseUp(TObject*, TShiftState Shift, int, int)
{
    if (!dragFrom_ || !(Shift & ssLeft))
        return;
    dragFrom_.reset();
    Describe();
}

// Draw2D is used here without a test, unlike in PlaceBesideDrawing, so the drawing window must be
// there first.
TCubeLink::TCubeLink(TControlPanel* Panel) : TObject(Panel), panel_(Panel)
{
    ShowCubeAction = new TAction(this, tr("Show the cube"), {ShortCut('C', 0), ShortCut('C', ssShift)},
                                 MethodOf<TNotifyEvent>(this, "ShowOrHideCube"));
    ShowCubeAction->SetCheckItem(true);
    ShowCubeAction->SetOnUpdate(MethodOf<TNotifyEvent>(this, "ShowCubeUpdate"));
    Draw2D->ActionList()->Add(ShowCubeAction);
    Draw2D->PopupMenu1->Add(ShowCubeAction);
}

void TCubeLink::ShowOrHideCube(TObject*)
{
    if (CubeWindow && CubeWindow->Visible()) {
        CubeWindow->SetVisible(false);
        ShowCubeUpdate(this);
    } else {
        ShowCube();
    }
}

void TCubeLink::ShowCubeUpdate(TObject*)
{
    // The mark is worked out from the window's state and not flipped, so it comes out right
    // however the window was shown or hidden.
    ShowCubeAction->SetChecked(CubeWindow && CubeWindow->Visible());
}

void TCubeLink::ShowCube()
{
    if (!CubeWindow) {
        Application->CreateForm(CubeWindow);
        // Place, view and section are all set while the window is still to be shown, so it first
        // appears complete. This happens once; showing it again later keeps the place and view it
        // had.
        PlaceBesideDrawing();
        CubeWindow->SetView(firstView_);
        // A section drawn before the window existed reached only drawn_, and is caught up with
        // here.
        if (drawn_)
            CubeWindow->ShowCut(*drawn_);
    }
    CubeWindow->SetVisible(true);
    ShowCubeUpdate(this);
}

void TCubeLink::SectionDrawn(Byte c)
{
    const TSection section{int(panel_->AxisIndex()), c};
    drawn_ = section;
    if (CubeWindow)
        CubeWindow->ShowSection(section);
}

void TCubeLink::PlaneDrawn()
{
    const std::optional<TPlaneNormal> normal = panel_->Explorer->Plane();
    // With no plane named, drawn_ keeps the section it had and the cube window is not touched.
    if (!normal)
        return;
    const TPlaneSection plane{*normal, panel_->Explorer->Offset()};
    drawn_ = plane;
    if (CubeWindow)
        CubeWindow->ShowPlane(plane.Normal, plane.K);
}

// To the right of the drawing window, as large as the work area leaves room for there.
void TCubeLink::PlaceBesideDrawing()
{
    const QRect area = CubeWindow->WorkArea();
    // The side found below is that of the client area, so what the frame adds has to be taken off
    // the room.
    const int frameWidth = CubeWindow->Width() - CubeWindow->ClientWidth();
    const int frameHeight = CubeWindow->Height() - CubeWindow->ClientHeight();
    const int left = Draw2D ? Draw2D->Left() + Draw2D->Width() + gap : CubeWindow->Left();
    const int top = Draw2D ? Draw2D->Top() : CubeWindow->Top();
    // QRect's right and bottom are the last pixels inside, hence the + 1. With right at 1919, left
    // at 1500 and a frame 16 wide, 404 remain across.
    const int room = std::min(area.right() + 1 - left - frameWidth, area.bottom() + 1 - top - frameHeight);
    // The smaller room counts for both ways, which keeps the picture square. It is held between
    // 240 and 480: a room of 404 stays, one of 150 becomes 240 and overruns the work area.
    const int side = std::clamp(room, preferredSide / 2, preferredSide);
    CubeWindow->SetLeft(left);
    CubeWindow->SetTop(top);
    CubeWindow->SetClientWidth(side);
    CubeWindow->SetClientHeight(side);
    // Comes last because it needs the final size, and it brings back a window that the least side
    // has pushed over the edge.
    CubeWindow->KeepInWorkArea();
}
