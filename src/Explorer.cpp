// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Explorer.h"

#include "Accessibility.h"
#include "Application.h"
#include "Control_Panel.h"
#include "Graph2d.h"

#include <algorithm>

namespace {

// The step keys, in the order of their Tags: each names where it goes from `at`, before
// the step stops at the ends of the range, 0 and 255 or a plane's.
struct StepKey {
    const char* caption;
    Word key;
    int (*to)(int at, int least, int greatest);
};
constexpr StepKey stepKeys[] = {
    {QT_TRANSLATE_NOOP("TExplorer", "Up by 1"), VK_UP, [](int at, int, int) { return at + 1; }},
    {QT_TRANSLATE_NOOP("TExplorer", "Down by 1"), VK_DOWN, [](int at, int, int) { return at - 1; }},
    {QT_TRANSLATE_NOOP("TExplorer", "Up by 16"), VK_PRIOR, [](int at, int, int) { return at + 16; }},
    {QT_TRANSLATE_NOOP("TExplorer", "Down by 16"), VK_NEXT, [](int at, int, int) { return at - 16; }},
    {QT_TRANSLATE_NOOP("TExplorer", "To 0"), VK_HOME, [](int, int least, int) { return least; }},
    {QT_TRANSLATE_NOOP("TExplorer", "To 255"), VK_END, [](int, int, int greatest) { return greatest; }},
};
constexpr int toFirst = 4, toLast = 5;  // the Tags of Home and End

// The axis keys, in the order of the axes; with Shift too, as a user may type them.
struct AxisKey {
    const char* caption;
    Word key;
};
constexpr AxisKey axisKeys[] = {
    {QT_TRANSLATE_NOOP("TExplorer", "Red axis"), 'R'},
    {QT_TRANSLATE_NOOP("TExplorer", "Green axis"), 'G'},
    {QT_TRANSLATE_NOOP("TExplorer", "Blue axis"), 'B'},
};

// The cuts across the axes, in the order of their Tags.
struct CutKey {
    const char* caption;
    int digit;
    TPlaneNormal normal;
};
constexpr CutKey cutKeys[] = {
    {QT_TRANSLATE_NOOP("TExplorer", "Across the grey axis (R + G + B)"), 1, {1, 1, 1}},
    {QT_TRANSLATE_NOOP("TExplorer", "Red against green (R − G)"), 2, {1, -1, 0}},
    {QT_TRANSLATE_NOOP("TExplorer", "Red with green (R + G)"), 3, {1, 1, 0}},
    {QT_TRANSLATE_NOOP("TExplorer", "Green against blue (G − B)"), 4, {0, 1, -1}},
    {QT_TRANSLATE_NOOP("TExplorer", "Green with blue (G + B)"), 5, {0, 1, 1}},
    {QT_TRANSLATE_NOOP("TExplorer", "Red against blue (R − B)"), 6, {1, 0, -1}},
    {QT_TRANSLATE_NOOP("TExplorer", "Red with blue (R + B)"), 7, {1, 0, 1}},
};

constexpr int axisSide = 256;

// A section's shape, as screen readers name it, from its corners in order around it.
String ShapeOf(const std::vector<TViewPoint>& corners)
{
    switch (corners.size()) {
    case 1:
        //: The shape of a plane's section that meets the cube in one colour alone.
        return TExplorer::tr("a single colour");
    case 2:
        //: The shape of a plane's section that meets the cube along one edge.
        return TExplorer::tr("a line");
    case 3:
        return TExplorer::tr("a triangle");
    case 4:
        break;
    case 5:
        return TExplorer::tr("a pentagon");
    default:
        return TExplorer::tr("a hexagon");
    }
    const auto side = [&](int i) {
        const TViewPoint a = corners[i % 4], b = corners[(i + 1) % 4];
        return TViewPoint{b.X - a.X, b.Y - a.Y};
    };
    const auto squared = [](TViewPoint v) { return v.X * v.X + v.Y * v.Y; };
    bool square = true, rectangle = true;
    for (int i = 0; i < 4; ++i) {
        const TViewPoint a = side(i), b = side(i + 1);
        rectangle = rectangle && std::abs(a.X * b.X + a.Y * b.Y) < 1e-6 * squared(a);
        square = square && std::abs(squared(a) - squared(b)) < 1e-6 * squared(a);
    }
    return rectangle && square ? TExplorer::tr("a square")
           : rectangle         ? TExplorer::tr("a rectangle")
                               : TExplorer::tr("a quadrilateral");
}

}  // namespace

TExplorer::TExplorer(TControlPanel* Panel) : TObject(Panel), panel_(Panel), playTimer_(new TTimer(this))
{
    playTimer_->SetOnTimer(MethodOf<TNotifyEvent>(this, "PlayStep"));
    for (int step = 0; step < int(std::size(stepKeys)); ++step)
        AddAction(tr(stepKeys[step].caption), {ShortCut(stepKeys[step].key, 0)}, "Step", step)->SetAutoRepeat(true);
    for (int axis = 0; axis < int(std::size(axisKeys)); ++axis) {
        const Word key = axisKeys[axis].key;
        axisActions_.append(
            AddAction(tr(axisKeys[axis].caption), {ShortCut(key, 0), ShortCut(key, ssShift)}, "ChooseAxis", axis));
    }
    PlayAction = AddAction({}, {ShortCut(VK_SPACE, 0)}, "PlayOrStop");
    StopAction = AddAction(tr("Stop"), {ShortCut(VK_ESCAPE, 0)}, "Stop");
    for (int cut = 0; cut < int(std::size(cutKeys)); ++cut)
        cutActions_.append(AddAction(tr(cutKeys[cut].caption), DigitKeys(cutKeys[cut].digit), "ChooseCut", cut));
    ShowPlaying(false);
    CutMenu = AddCutMenu(Draw2D->PopupMenu1);
    Draw2D->PopupMenu1->Add(PlayAction);
    Draw2D->SetOnMouseWheel(MethodOf<TMouseWheelEvent>(this, "MouseWheel"));
}

TAction* TExplorer::AddAction(const String& Caption, const TShortCuts& ShortCuts, const char* Handler, int Tag)
{
    auto* action = new TAction(this, Caption, ShortCuts, MethodOf<TNotifyEvent>(this, Handler));
    action->SetTag(Tag);
    Draw2D->ActionList()->Add(action);
    actions_.append(action);
    return action;
}

TShortCuts TExplorer::DigitKeys(int Digit)
{
    const Word key = Word('0' + Digit);
    return {ShortCut(key, 0), ShortCut(key, ssShift), ShortCut(Word(VK_NUMPAD0 + Digit), 0)};
}

std::optional<int> TExplorer::TagOf(TObject* Sender, int Count)
{
    const auto* action = qobject_cast<TAction*>(Sender);
    if (!action || action->Tag() < 0 || action->Tag() >= Count)
        return std::nullopt;
    return action->Tag();
}

TPopupMenu* TExplorer::AddCutMenu(TPopupMenu* Menu) const
{
    //: The submenu of the sections' planes: the axes, and the planes across them.
    TPopupMenu* cuts = Menu->AddSubmenu(tr("Cut"));
    for (TAction* action : axisActions_ + cutActions_)
        cuts->Add(action);
    return cuts;
}

std::optional<TPlaneNormal> TExplorer::Plane() const
{
    if (!plane_)
        return std::nullopt;
    return plane_->Grid().Normal();
}

std::pair<int, int> TExplorer::Range() const
{
    return plane_ ? OffsetRange(plane_->Grid().Normal()) : std::pair(0, axisSide - 1);
}

void TExplorer::Step(TObject* Sender)
{
    const std::optional<int> step = TagOf(Sender, int(std::size(stepKeys)));
    if (!step)
        return;
    StopPlaying();
    const auto [least, greatest] = Range();
    if (plane_)
        ShowPlane(plane_->Grid().Normal(), stepKeys[*step].to(offset_, least, greatest));
    else
        ShowSection(stepKeys[*step].to(panel_->Coordinate(), least, greatest));
}

void TExplorer::ChooseCut(TObject* Sender)
{
    const std::optional<int> cut = TagOf(Sender, int(std::size(cutKeys)));
    if (!cut)
        return;
    StopPlaying();
    ShowPlane(cutKeys[*cut].normal, MiddleOffset(cutKeys[*cut].normal));
}

void TExplorer::ChooseAxis(TObject* Sender)
{
    const std::optional<int> axis = TagOf(Sender, int(std::size(axisKeys)));
    if (!axis)
        return;
    StopPlaying();
    panel_->ChooseAxis(*axis);
    ShowSection(panel_->Coordinate());
}

// A wheel that turns in finer steps than notches (a touchpad's) steps once a notch's worth.
bool TExplorer::MouseWheel(TObject*, TShiftState Shift, int WheelDelta)
{
    if (Shift != 0)
        return false;
    wheelTurned_ += WheelDelta;
    const int notches = wheelTurned_ / WHEEL_DELTA;
    wheelTurned_ -= notches * WHEEL_DELTA;
    if (notches != 0) {
        StopPlaying();
        if (plane_)
            ShowPlane(plane_->Grid().Normal(), offset_ + notches);
        else
            ShowSection(panel_->Coordinate() + notches);
    }
    return true;
}

// The picture goes first: it is on its way to the display while the box and screen
// readers follow.
void TExplorer::ShowSection(int c, const String& Description, std::optional<TPoint> Mark)
{
    LeavePlane();
    const Byte coordinate = static_cast<Byte>(std::clamp(c, 0, 255));
    DrawSection(coordinate, Mark);
    panel_->ShowCoordinate(coordinate);
    if (Description.isEmpty())
        panel_->DescribeSection(coordinate);
    else
        DescribeShown(Draw2D->Image1, Description);
}

// A step is not a Start: it reads the axis once and writes whole rows, several times
// quicker than a call a pixel, so that it costs little more than showing the section.
// Of a pixel's blue, green and red, two are the same on every row: the column and the
// coordinate; the row is written into the third. So each row is one pattern with the row
// in the bytes a mask marks: whole bytes in order, which the compiler does 16 at a time.
void TExplorer::DrawSection(Byte c, std::optional<TPoint> Mark)
{
    constexpr int side = axisSide;
    constexpr int rowBytes = 3 * side;
    if (!Draw2D)  // its creation failed, and that was reported
        throw Exception(tr("There is no drawing window to draw on."));
    const TBitmap* bitmap = Draw2D->Image1->Picture()->Bitmap();
    if (bitmap->Width() != side || bitmap->Height() != side)
        throw Exception(tr("The picture is not 256 by 256 pixels."));
    const qsizetype axis = panel_->AxisIndex();
    const bool red = axis == 0, green = axis == 1;
    const int rowByte = red || green ? 0 : 1;  // blue, but green on the blue axis
    Byte pattern[rowBytes], rowMask[rowBytes] = {};
    for (int x = 0; x < side; ++x) {
        Byte* bgr = pattern + 3 * x;
        bgr[0] = red || green ? 0 : c;
        bgr[1] = red ? Byte(x) : green ? c : 0;
        bgr[2] = red ? c : Byte(x);
        rowMask[3 * x + rowByte] = 0xFF;
    }
    Draw2D->SetMark(Mark);
    for (int y = 0; y < side; ++y) {
        Byte* row = Draw2D->Row(y);
        for (int i = 0; i < rowBytes; ++i)
            row[i] = pattern[i] | (rowMask[i] & Byte(y));
    }
    Draw2D->Image1->Repaint();
    panel_->SectionDrawn(c);
}

void TExplorer::ShowPlane(TPlaneNormal Normal, int K)
{
    if (!Draw2D)  // its creation failed, and that was reported
        throw Exception(tr("There is no drawing window to draw on."));
    if (!plane_ || plane_->Grid().Normal() != Normal) {
        plane_.emplace(Normal);
        Draw2D->SetImageSize(plane_->Grid().Width(), plane_->Grid().Height());
        ShowStepCaptions();
    }
    const auto [least, greatest] = OffsetRange(Normal);
    DrawPlane(std::clamp(K, least, greatest));
    DescribeShown(Draw2D->Image1, PlaneDescription(plane_->Grid(), offset_));
}

// The background is the same for every K: only the pixels the section drawn before covered
// and this one does not need it.
void TExplorer::DrawPlane(int K)
{
    offset_ = K;
    const TPlaneGrid& grid = plane_->Grid();
    // Outside the spans the picture shows, it holds the background already; a new size
    // forgets them, and then the whole row needs it.
    const std::vector<TPixelSpan>& before = Draw2D->ShownSpans();
    const bool sectionDrawn = int(before.size()) == grid.Height();
    std::vector<TPixelSpan> spans(grid.Height());
    Draw2D->SetMark(std::nullopt);
    for (int y = 0; y < grid.Height(); ++y) {
        spans[y] = grid.ShownSpan(K, y);
        Byte* row = Draw2D->Row(y);
        TDraw2D::WriteBackground(row, y, sectionDrawn ? before[y] : TPixelSpan{0, grid.Width()}, spans[y]);
        plane_->WriteRow(K, y, spans[y], row + 3 * spans[y].First);
    }
    Draw2D->SetShownSpans(std::move(spans));
    Draw2D->Image1->Repaint();
    Draw2D->SetPictureName("rgbcut-" + FileNameOf(grid.Normal()) + "_" + IntToStr(K));
    panel_->PlaneDrawn();
}

void TExplorer::LeavePlane()
{
    if (!plane_)
        return;
    plane_.reset();
    Draw2D->SetShownSpans({});
    Draw2D->SetImageSize(axisSide, axisSide);
    ShowStepCaptions();
}

String TExplorer::PlaneDescription(TPlaneNormal Normal, int K)
{
    return PlaneDescription(TPlaneGrid(Normal), K);
}

String TExplorer::PlaneDescription(const TPlaneGrid& Grid, int K)
{
    //: Spoken by screen readers after a cut by a plane: %1 its equation's left side, as
    //: "R + G + B", %2 its whole number, %3 the section's shape, as "a hexagon".
    return tr("Section %1 = %2, %3").arg(EquationOf(Grid.Normal()), IntToStr(K), ShapeOf(Grid.ColoursOutline(K)));
}

void TExplorer::ShowStepCaptions()
{
    actions_[toFirst]->SetCaption(plane_ ? tr("To the first section") : tr(stepKeys[toFirst].caption));
    actions_[toLast]->SetCaption(plane_ ? tr("To the last section") : tr(stepKeys[toLast].caption));
}

void TExplorer::PlayOrStop(TObject* Sender)
{
    if (Playing()) {
        Stop(Sender);
        return;
    }
    if (!Draw2D)
        return;
    playTimer_->SetInterval(1000 / RefreshRate(Draw2D));
    playTimer_->SetEnabled(true);
    ShowPlaying(true);
}

// Stopped, the picture is the section the box names, or the plane's where the sweep stood,
// whatever was typed or chosen meanwhile.
void TExplorer::Stop(TObject*)
{
    StopPlaying();
    if (plane_) {
        ShowPlane(plane_->Grid().Normal(), offset_);
        return;
    }
    const Byte c = panel_->Coordinate();
    DrawSection(c);
    panel_->DescribeSection(c);
}

void TExplorer::PlayStep(TObject*)
{
    if (Application->Terminated() || !Draw2D) {  // the drawing window closed: nothing more is drawn
        StopPlaying();
        return;
    }
    if (plane_) {
        const auto [least, greatest] = Range();
        DrawPlane(offset_ < greatest ? offset_ + 1 : least);
        return;
    }
    const Byte next = Byte(panel_->Coordinate() + 1);
    panel_->ShowCoordinate(next);
    DrawSection(next);
}

void TExplorer::StopPlaying()
{
    if (!Playing())
        return;
    playTimer_->SetEnabled(false);
    ShowPlaying(false);
}

void TExplorer::ShowPlaying(bool Playing)
{
    PlayAction->SetCaption(Playing ? tr("Stop") : tr("Play"));
    StopAction->SetEnabled(Playing);
}
