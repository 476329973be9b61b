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

public slots:
    // Creates the drawing window, titled, sized and white.
    void SetDraw2D(TObject* Sender);
    // Start: draws the section of the colour cube at the chosen axis and coordinate.
    void Rez_RGB(TObject* Sender);
    // Exit: hides the drawing window and ends the program.
    void Finish(TObject* Sender);

    // The keys of the drawing window: Up and Down step the coordinate by 1, Page Up and Page
    // Down by 16, Home and End go to 0 and 255, R, G and B choose the axis; Space plays or
    // stops, Escape stops. True for a key taken.
    bool DrawingKeyDown(TObject* Sender, Word Key, TShiftState Shift);
    // The wheel over the drawing window steps the coordinate by 1 a notch, up away from the user.
    bool DrawingMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta);
    // Play: steps the coordinate up once a frame of the screen, from 255 on to 0, until stopped.
    void PlayOrStop(TObject* Sender);
    void PlayStep(TObject* Sender);

private:
    TRadioButton* AxisButton(qsizetype axis) const;
    String CheckedAxis() const;
    // The coordinate the box's text gives, as Start reads it.
    Byte Coordinate() const;
    // Draws the section at c on the chosen axis in one repaint, after the box shows c.
    void StepTo(int c);
    // Writes the section at c, row by row, and repaints once.
    void DrawStep(Byte c);
    void NamePicture(Byte c);
    // Tells screen readers which section the picture shows; a sweep's frames go untold.
    void DescribeSection(Byte c);
    // The axis button a key chooses, or null.
    TRadioButton* AxisButtonOf(Word Key) const;
    void ChooseAxis(TRadioButton* Button);
    void StopPlaying();

    TTimer* PlayTimer = nullptr;
    int wheelTurned_ = 0;  // the part of a notch not stepped yet
};

extern TControlPanel* ControlPanel;
