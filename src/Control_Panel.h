// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The control panel: Start and Exit, the axis and the coordinate of the cut, and the
// cut itself.

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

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

public slots:
    // Creates the drawing window, titled, sized and white.
    void SetDraw2D(TObject* Sender);
    // Start: draws the section of the colour cube at the chosen axis and coordinate.
    void Rez_RGB(TObject* Sender);
    // Exit: hides the drawing window and ends the program.
    void Finish(TObject* Sender);
};

extern TControlPanel* ControlPanel;
