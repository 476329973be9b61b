// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The control panel: Start and Exit, the axis and the coordinate of the cut, and the
// cut itself.

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <array>

// The axes by the names the command line and the files give them, in the order of their buttons.
inline const std::array<String, 3> AxisNames{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")};

// A section's name: its axis and its coordinate in three digits, as "red-007".
String SectionName(const String& Axis, Byte c);

class TColourFinder;
class TCubeLink;
class TExplorer;

class TControlPanel : public TForm {
    Q_OBJECT
    FORM_FIELD(TButton, Button1)
    FORM_FIELD(TButton, Button2)
    FORM_FIELD(TStaticText, StaticText1)
    FORM_FIELD(TRadioButton, RedButton)
    FORM_FIELD(TRadioButton, GreenButton)
    FORM_FIELD(TRadioButton, BlueButton)
    FORM_FIELD(TStaticText, StaticText2)
    FORM_FIELD(TEdit, EditCoor)
    FORM_FIELD(TStaticText, StaticText3)
    FORM_FIELD(TStaticText, StaticText4)
    FORM_FIELD(TStaticText, StaticText5)
public:
    using TForm::TForm;

    // Checks the axis named (one of AxisNames) and puts the text in the coordinate box,
    // as the user would.
    void Choose(const String& Axis, const String& Coordinate);
    // The coordinate the box's text gives, as Start reads it.
    Byte Coordinate() const;
    // Puts the coordinate in the box.
    void ShowCoordinate(Byte c);
    // Checks the axis of that index in AxisNames.
    void ChooseAxis(qsizetype Axis);
    // The index in AxisNames of the axis checked; none is checked only before the form is read.
    qsizetype AxisIndex() const;
    // The drawing window shows the section at c on the chosen axis: names the picture after
    // it, for Save to propose, and shows it in the cube window.
    void SectionDrawn(Byte c);
    // The drawing window now shows a plane's section, not an axis's.
    void PlaneDrawn();
    // Tells screen readers which section the picture shows.
    void DescribeSection(Byte c);
    // What screen readers call the section at c on the axis of that index in AxisNames.
    static String SectionDescription(qsizetype Axis, Byte c);

    // The steps, the sweep and the wheel in the drawing window, once it is made.
    TExplorer* Explorer = nullptr;
    // Finding a colour in the drawing window, once it is made.
    TColourFinder* Finder = nullptr;
    // The cube window's link to the drawing window, once that is made.
    TCubeLink* Cube = nullptr;

public slots:
    // Creates the drawing window, titled, sized and white, with the ways to explore.
    void SetDraw2D(TObject* Sender);
    // Start: draws the section of the colour cube at the chosen axis and coordinate.
    void Rez_RGB(TObject* Sender);
    // Exit: hides the drawing window and ends the program.
    void Finish(TObject* Sender);

private:
    TRadioButton* AxisButton(qsizetype axis) const;
};

extern TControlPanel* ControlPanel;
