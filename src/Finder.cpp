// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Finder.h"

#include "Accessibility.h"
#include "Control_Panel.h"
#include "Cube_Geometry.h"
#include "Explorer.h"
#include "Graph2d.h"

#include <array>

namespace {

Byte Component(TRgb colour, int index)
{
    const std::array components{colour.R, colour.G, colour.B};
    return components.at(index);
}

// Spoken after a colour is found: where it is, in the words of a section's description.
constexpr const char* foundTexts[] = {
    //: Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.
    QT_TRANSLATE_NOOP("TColourFinder", "%1 is at x %2, y %3 of the Red section at %4"),
    //: Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.
    QT_TRANSLATE_NOOP("TColourFinder", "%1 is at x %2, y %3 of the Green section at %4"),
    //: Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.
    QT_TRANSLATE_NOOP("TColourFinder", "%1 is at x %2, y %3 of the Blue section at %4"),
};

constexpr int fieldMargin = 4;

}  // namespace

Byte CoordinateOf(TRgb Colour, qsizetype Axis)
{
    return Component(Colour, int(Axis));
}

TPoint PixelOf(TRgb Colour, qsizetype Axis)
{
    const auto [across, down] = SectionAxes(int(Axis));
    return {Component(Colour, across), Component(Colour, down)};
}

TColourField::TColourField(QWidget* parent)
    : TPanel(parent), Edit(new TEdit(Widget())), Message(new TStaticText(Widget())), Keys(new TActionList(this))
{
    setObjectName("ColourField");
    Edit->setObjectName("ColourBox");
    Message->setObjectName("ColourMessage");
    Edit->SetAutoSize(true);
    Message->SetWordWrap(true);
    Message->SetVisible(false);
}

void TColourField::Place(int Width)
{
    const int inside = std::max(Width - 2 * fieldMargin, 1);
    Edit->SetLeft(fieldMargin);
    Edit->SetTop(fieldMargin);
    Edit->SetWidth(inside);
    int bottom = Edit->Top() + Edit->Height();
    if (Message->Visible()) {
        Message->SetLeft(fieldMargin);
        Message->SetTop(bottom + fieldMargin);
        Message->SetWidth(inside);
        bottom = Message->Top() + Message->Height();
    }
    SetLeft(0);
    SetTop(0);
    SetWidth(Width);
    SetHeight(bottom + fieldMargin);
}

bool TColourField::IsShortCut(TShortCut ShortCut, bool Repeated)
{
    return Keys->ExecuteShortCut(ShortCut, Repeated);
}

TColourFinder::TColourFinder(TControlPanel* Panel) : TObject(Panel), panel_(Panel)
{
    //: The command that asks for a colour and shows it.
    FindAction = new TAction(this, tr("Find a colour…"), {ShortCut('F', ssCtrl)}, MethodOf<TNotifyEvent>(this, "Find"));
    Draw2D->ActionList()->Add(FindAction);
    Draw2D->PopupMenu1->Add(FindAction);
}

// Made when first asked for, so that a window where no colour is sought is as it was.
void TColourFinder::MakeField()
{
    Field = new TColourField(Draw2D->Panel1->Widget());
    //: What the field that asks for a colour to find is called by screen readers.
    Field->Edit->SetSpokenName(tr("Colour to find"));
    //: Shown in the empty field that asks for a colour to find.
    Field->Edit->SetTextHint(tr("A colour: #8025C8, darkorchid…"));
    const TNotifyEvent showTyped = MethodOf<TNotifyEvent>(this, "ShowTyped");
    const TNotifyEvent closeField = MethodOf<TNotifyEvent>(this, "CloseField");
    //: What Return does in the field that asks for a colour.
    Field->Keys->Add(new TAction(this, tr("Show the colour"), {ShortCut(VK_RETURN, 0)}, showTyped));
    //: What Escape does in the field that asks for a colour.
    Field->Keys->Add(new TAction(this, tr("Close"), {ShortCut(VK_ESCAPE, 0)}, closeField));
    Draw2D->Panel1->SetOnResize(MethodOf<TNotifyEvent>(this, "PanelResize"));
}

void TColourFinder::PanelResize(TObject*)
{
    if (Field->Visible())
        Field->Place(Draw2D->Panel1->Width());
}

void TColourFinder::Find(TObject*)
{
    if (!Field)
        MakeField();
    Field->SetVisible(true);
    Field->Place(Draw2D->Panel1->Width());
    Field->Edit->SetFocus();
    Field->Edit->SelectAll();
    // Screen readers hear the field's own keys, as they hear a window's.
    DescribeShown(Field->Edit, Field->Keys->KeysDescription());
}

void TColourFinder::ShowTyped(TObject*)
{
    const std::optional<TRgb> colour = ReadColour(Field->Edit->Text());
    if (!colour) {
        //: Said in place when the field to find a colour holds no colour.
        Field->Message->SetCaption(
            tr("Not a colour. Type #RRGGBB, #RGB, rgb(R, G, B) with 0 to 255 or percentages, R, G, B, or a CSS "
               "name such as darkorchid."));
        Field->Message->SetVisible(true);
        Field->Place(Draw2D->Panel1->Width());
        Field->Edit->SelectAll();
        DescribeShown(Field->Edit, Field->Message->Caption());
        return;
    }
    CloseField(this);
    ShowColour(*colour);
}

void TColourFinder::CloseField(TObject*)
{
    Field->Message->SetVisible(false);
    Field->SetVisible(false);
    Draw2D->SetFocus();
}

void TColourFinder::ShowColour(TRgb Colour)
{
    const qsizetype axis = panel_->AxisIndex();
    const Byte c = CoordinateOf(Colour, axis);
    const TPoint pixel = PixelOf(Colour, axis);
    panel_->Explorer->StopPlaying();
    panel_->Explorer->ShowSection(
        c, tr(foundTexts[axis]).arg(HexOf(Colour), IntToStr(pixel.X), IntToStr(pixel.Y), IntToStr(c)), pixel);
}

void TColourFinder::MarkColour(TRgb Colour)
{
    Draw2D->SetMark(PixelOf(Colour, panel_->AxisIndex()));
}
