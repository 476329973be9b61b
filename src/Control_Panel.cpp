// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Control_Panel.h"

#include "Accessibility.h"
#include "Application.h"
#include "Graph2d.h"

#include <algorithm>
#include <optional>

TControlPanel* ControlPanel = nullptr;

String SectionName(const String& Axis, Byte c)
{
    return Axis + u'-' + IntToStr(c).rightJustified(3, u'0');
}

TRadioButton* TControlPanel::AxisButton(qsizetype axis) const
{
    const std::array buttons{RedButton, GreenButton, BlueButton};
    return buttons.at(axis);
}

String TControlPanel::CheckedAxis() const
{
    for (qsizetype axis = 0; axis < qsizetype(AxisNames.size()); ++axis)
        if (AxisButton(axis)->Checked())
            return AxisNames[axis];
    return {};
}

void TControlPanel::Choose(const String& Axis, const String& Coordinate)
{
    const auto named = std::find(AxisNames.begin(), AxisNames.end(), Axis);
    if (named == AxisNames.end())
        throw Exception(tr("There is no axis named \"%1\".").arg(Axis));
    AxisButton(named - AxisNames.begin())->SetChecked(true);
    EditCoor->SetText(Coordinate);
}

void TControlPanel::SetDraw2D(TObject*)
{
    PlayTimer = new TTimer(this);
    PlayTimer->SetOnTimer(MethodOf<TNotifyEvent>(this, "PlayStep"));
    Application->CreateForm(Draw2D);
    Draw2D->SetCaption(tr("Cut of RGB Box"));
    Draw2D->Image1->SetHint(tr("Section of the RGB cube"));  // what screen readers call the image
    //: Read by screen readers as the drawing window's description.
    Draw2D->SetHint(tr("Up and Down step the coordinate by 1, Page Up and Page Down by 16, Home and End go to "
                       "0 and 255; R, G and B choose the axis; Space plays through the cube; Ctrl+plus and "
                       "Ctrl+minus zoom."));
    Draw2D->SetClientWidth(256);
    Draw2D->SetClientHeight(256);
    Draw2D->InitImage(256, 256);
    Draw2D->FillImage(255, 255, 255);
    Draw2D->SetVisible(true);
    Draw2D->OnPictureKeyDown = MethodOf<TKeyEvent>(this, "DrawingKeyDown");
    Draw2D->SetOnMouseWheel(MethodOf<TMouseWheelEvent>(this, "DrawingMouseWheel"));
    Draw2D->PlayItem->SetOnClick(MethodOf<TNotifyEvent>(this, "PlayOrStop"));
}

// The chosen component is the coordinate; the other two run with the column across
// and the row down. The radio buttons are asked for every pixel, and the section
// reaches the screen in bands: after rows 0, 16, ..., 240 and at the end.
void TControlPanel::Rez_RGB(TObject*)
{
    if (!Draw2D)  // its creation failed, and that was reported
        throw Exception(tr("There is no drawing window to draw on."));
    StopPlaying();
    const Byte c = Coordinate();
    Byte R = 0, G = 0, B = 0;
    Byte y = 0;
    do {
        Byte x = 0;
        do {
            const TPoint P{x, y};
            if (RedButton->Checked()) {
                R = c;
                G = x;
                B = y;
            }
            if (GreenButton->Checked()) {
                R = x;
                G = c;
                B = y;
            }
            if (BlueButton->Checked()) {
                R = x;
                G = y;
                B = c;
            }
            Draw2D->PutPixel(P, R, G, B);
        } while (++x != 0);
        if (y % 16 == 0)
            Draw2D->Image1->Repaint();
    } while (++y != 0);
    Draw2D->Image1->Repaint();
    NamePicture(c);
    DescribeSection(c);
}

// What Save proposes: the section drawn last, whatever the panel shows now.
void TControlPanel::NamePicture(Byte c)
{
    Draw2D->SetPictureName("rgbcut-" + SectionName(CheckedAxis(), c));
}

// What screen readers say the picture shows, and say at once: asked as the pixels ask.
void TControlPanel::DescribeSection(Byte c)
{
    String shown;
    if (RedButton->Checked())
        //: Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.
        shown = tr("Red section at %1");
    if (GreenButton->Checked())
        //: Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.
        shown = tr("Green section at %1");
    if (BlueButton->Checked())
        //: Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.
        shown = tr("Blue section at %1");
    if (!shown.isEmpty())
        DescribeShown(Draw2D->Image1, shown.arg(IntToStr(c)));
}

Byte TControlPanel::Coordinate() const
{
    int stoppedAt;  // where the conversion stopped: any text gives a coordinate
    return static_cast<Byte>(Val(EditCoor->Text(), stoppedAt));
}

// A step is not a Start: it reads the axis once and writes whole rows, several times
// quicker than a call a pixel, so that it costs little more than showing the section.
// Of a pixel's blue, green and red, two are the same on every row: the column and the
// coordinate; the row is written into the third. So each row is one pattern with the row
// in the bytes a mask marks: whole bytes in order, which the compiler does 16 at a time.
void TControlPanel::DrawStep(Byte c)
{
    constexpr int rowBytes = 3 * 256;
    const bool red = RedButton->Checked(), green = GreenButton->Checked();
    const int rowByte = red || green ? 0 : 1;  // blue, but green on the blue axis
    Byte pattern[rowBytes], rowMask[rowBytes] = {};
    for (int x = 0; x < 256; ++x) {
        Byte* bgr = pattern + 3 * x;
        bgr[0] = red || green ? 0 : c;
        bgr[1] = red ? Byte(x) : green ? c : 0;
        bgr[2] = red ? c : Byte(x);
        rowMask[3 * x + rowByte] = 0xFF;
    }
    for (int y = 0; y < 256; ++y) {
        Byte* row = Draw2D->Row(y);
        for (int i = 0; i < rowBytes; ++i)
            row[i] = pattern[i] | (rowMask[i] & Byte(y));
    }
    Draw2D->Image1->Repaint();
    NamePicture(c);
}

void TControlPanel::Finish(TObject*)
{
    if (Draw2D)
        Draw2D->SetVisible(false);
    Halt();
}

namespace {

// Where a step key goes from c, before stopping at 0 and 255.
std::optional<int> SteppedTo(Word Key, int c)
{
    switch (Key) {
    case VK_UP:
        return c + 1;
    case VK_DOWN:
        return c - 1;
    case VK_PRIOR:
        return c + 16;
    case VK_NEXT:
        return c - 16;
    case VK_HOME:
        return 0;
    case VK_END:
        return 255;
    default:
        return std::nullopt;
    }
}

}  // namespace

TRadioButton* TControlPanel::AxisButtonOf(Word Key) const
{
    switch (Key) {
    case 'R':
        return RedButton;
    case 'G':
        return GreenButton;
    case 'B':
        return BlueButton;
    default:
        return nullptr;
    }
}

// Steps stop at 0 and 255. The picture goes first: it is on its way to the display
// while the box and screen readers follow.
void TControlPanel::StepTo(int c)
{
    const Byte coordinate = static_cast<Byte>(std::clamp(c, 0, 255));
    DrawStep(coordinate);
    EditCoor->SetText(IntToStr(coordinate));
    DescribeSection(coordinate);
}

void TControlPanel::ChooseAxis(TRadioButton* Button)
{
    Button->SetChecked(true);
    StepTo(Coordinate());
}

bool TControlPanel::DrawingKeyDown(TObject*, Word Key, TShiftState Shift)
{
    if (Shift != 0)
        return false;
    if (Key == VK_SPACE) {
        PlayOrStop(this);
        return true;
    }
    if (Key == VK_ESCAPE) {
        if (!PlayTimer->Enabled())
            return false;
        PlayOrStop(this);
        return true;
    }
    if (const std::optional<int> target = SteppedTo(Key, Coordinate())) {
        StopPlaying();
        StepTo(*target);
        return true;
    }
    if (TRadioButton* axis = AxisButtonOf(Key)) {
        StopPlaying();
        ChooseAxis(axis);
        return true;
    }
    return false;
}

// A wheel that turns in finer steps than notches (a touchpad's) steps once a notch's worth.
bool TControlPanel::DrawingMouseWheel(TObject*, TShiftState Shift, int WheelDelta)
{
    if (Shift != 0)
        return false;
    wheelTurned_ += WheelDelta;
    const int notches = wheelTurned_ / WHEEL_DELTA;
    wheelTurned_ -= notches * WHEEL_DELTA;
    if (notches != 0) {
        StopPlaying();
        StepTo(Coordinate() + notches);
    }
    return true;
}

// Stopped, the picture is the section the box names, whatever was typed or chosen meanwhile.
void TControlPanel::PlayOrStop(TObject*)
{
    if (PlayTimer->Enabled()) {
        StopPlaying();
        const Byte c = Coordinate();
        DrawStep(c);
        DescribeSection(c);
        return;
    }
    PlayTimer->SetInterval(1000 / RefreshRate(Draw2D));
    PlayTimer->SetEnabled(true);
    Draw2D->ShowPlaying(true);
}

void TControlPanel::PlayStep(TObject*)
{
    if (Application->Terminated()) {  // the drawing window closed: nothing more is drawn
        StopPlaying();
        return;
    }
    const int c = Coordinate();
    EditCoor->SetText(IntToStr((c + 1) % 256));
    DrawStep(Byte(c + 1));
}

void TControlPanel::StopPlaying()
{
    if (!PlayTimer->Enabled())
        return;
    PlayTimer->SetEnabled(false);
    Draw2D->ShowPlaying(false);
}
