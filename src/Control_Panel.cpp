// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Control_Panel.h"

#include "Accessibility.h"
#include "Application.h"
#include "Cube_Window.h"
#include "Explorer.h"
#include "Finder.h"
#include "Graph2d.h"

#include <algorithm>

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

qsizetype TControlPanel::AxisIndex() const
{
    for (qsizetype axis = 0; axis < qsizetype(AxisNames.size()); ++axis)
        if (AxisButton(axis)->Checked())
            return axis;
    return 0;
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
    Application->CreateForm(Draw2D);
    Draw2D->SetCaption(tr("Cut of RGB Box"));
    Draw2D->Image1->SetHint(tr("Section of the RGB cube"));  // what screen readers call the image
    Draw2D->SetClientWidth(256);
    Draw2D->SetClientHeight(256);
    Draw2D->InitImage(256, 256);
    Draw2D->FillImage(255, 255, 255);
    Draw2D->SetVisible(true);
    Explorer = new TExplorer(this);
    Finder = new TColourFinder(this);
    Cube = new TCubeLink(this);
}

// The chosen component is the coordinate; the other two run with the column across
// and the row down. The radio buttons are asked for every pixel, and the section
// reaches the screen in bands: after rows 0, 16, ..., 240 and at the end.
void TControlPanel::Rez_RGB(TObject*)
{
    if (!Draw2D)  // its creation failed, and that was reported
        throw Exception(tr("There is no drawing window to draw on."));
    if (Explorer) {
        Explorer->StopPlaying();
        Explorer->LeavePlane();
    }
    Draw2D->SetMark(std::nullopt);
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
    SectionDrawn(c);
    DescribeSection(c);
}

// What Save proposes: the section drawn last, whatever the panel shows now.
void TControlPanel::SectionDrawn(Byte c)
{
    Draw2D->SetPictureName("rgbcut-" + SectionName(AxisNames[AxisIndex()], c));
    if (Cube)
        Cube->SectionDrawn(c);
}

void TControlPanel::PlaneDrawn()
{
    if (Cube)
        Cube->PlaneDrawn();
}

String TControlPanel::SectionDescription(qsizetype Axis, Byte c)
{
    const std::array sections{
        //: Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.
        tr("Red section at %1"),
        //: Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.
        tr("Green section at %1"),
        //: Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.
        tr("Blue section at %1"),
    };
    return sections.at(Axis).arg(IntToStr(c));
}

// What screen readers say the picture shows, and say at once: asked as the pixels ask.
void TControlPanel::DescribeSection(Byte c)
{
    for (qsizetype axis = 0; axis < qsizetype(AxisNames.size()); ++axis)
        if (AxisButton(axis)->Checked())
            DescribeShown(Draw2D->Image1, SectionDescription(axis, c));
}

Byte TControlPanel::Coordinate() const
{
    int stoppedAt;  // where the conversion stopped: any text gives a coordinate
    return static_cast<Byte>(Val(EditCoor->Text(), stoppedAt));
}

void TControlPanel::ShowCoordinate(Byte c)
{
    EditCoor->SetText(IntToStr(c));
}

void TControlPanel::ChooseAxis(qsizetype Axis)
{
    AxisButton(Axis)->SetChecked(true);
}

void TControlPanel::Finish(TObject*)
{
    if (Draw2D)
        Draw2D->SetVisible(false);
    Halt();
}
