// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Explorer.h"

#include "Accessibility.h"
#include "Application.h"
#include "Control_Panel.h"
#include "Graph2d.h"

#include <algorithm>

namespace {

// The step keys, in the order of their Tags: each names where it goes from c, before the
// step stops at 0 and 255.
struct StepKey {
    const char* caption;
    Word key;
    int (*to)(int c);
};
constexpr StepKey stepKeys[] = {
    {QT_TRANSLATE_NOOP("TExplorer", "Up by 1"), VK_UP, [](int c) { return c + 1; }},
    {QT_TRANSLATE_NOOP("TExplorer", "Down by 1"), VK_DOWN, [](int c) { return c - 1; }},
    {QT_TRANSLATE_NOOP("TExplorer", "Up by 16"), VK_PRIOR, [](int c) { return c + 16; }},
    {QT_TRANSLATE_NOOP("TExplorer", "Down by 16"), VK_NEXT, [](int c) { return c - 16; }},
    {QT_TRANSLATE_NOOP("TExplorer", "To 0"), VK_HOME, [](int) { return 0; }},
    {QT_TRANSLATE_NOOP("TExplorer", "To 255"), VK_END, [](int) { return 255; }},
};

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

}  // namespace

TExplorer::TExplorer(TControlPanel* Panel) : TObject(Panel), panel_(Panel), playTimer_(new TTimer(this))
{
    playTimer_->SetOnTimer(MethodOf<TNotifyEvent>(this, "PlayStep"));
    for (int step = 0; step < int(std::size(stepKeys)); ++step)
        AddAction(tr(stepKeys[step].caption), {ShortCut(stepKeys[step].key, 0)}, "Step", step)->SetAutoRepeat(true);
    for (int axis = 0; axis < int(std::size(axisKeys)); ++axis) {
        const Word key = axisKeys[axis].key;
        AddAction(tr(axisKeys[axis].caption), {ShortCut(key, 0), ShortCut(key, ssShift)}, "ChooseAxis", axis);
    }
    PlayAction = AddAction({}, {ShortCut(VK_SPACE, 0)}, "PlayOrStop");
    StopAction = AddAction(tr("Stop"), {ShortCut(VK_ESCAPE, 0)}, "Stop");
    ShowPlaying(false);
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

std::optional<int> TExplorer::TagOf(TObject* Sender, int Count)
{
    const auto* action = qobject_cast<TAction*>(Sender);
    if (!action || action->Tag() < 0 || action->Tag() >= Count)
        return std::nullopt;
    return action->Tag();
}

void TExplorer::Step(TObject* Sender)
{
    const std::optional<int> step = TagOf(Sender, int(std::size(stepKeys)));
    if (!step)
        return;
    StopPlaying();
    ShowSection(stepKeys[*step].to(panel_->Coordinate()));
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
        ShowSection(panel_->Coordinate() + notches);
    }
    return true;
}

// The picture goes first: it is on its way to the display while the box and screen
// readers follow.
void TExplorer::ShowSection(int c, const String& Description, std::optional<TPoint> Mark)
{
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
    constexpr int side = 256;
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

// Stopped, the picture is the section the box names, whatever was typed or chosen meanwhile.
void TExplorer::Stop(TObject*)
{
    StopPlaying();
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
