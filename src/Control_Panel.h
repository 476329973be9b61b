#pragma once
// The control panel: Start and Exit, the axis and the coordinate of the cut, and the
// cut itself.

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TControlPanel : public TForm {
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)
    Q_PROPERTY(TButton* Button2 MEMBER Button2)
    Q_PROPERTY(TStaticText* StaticText1 MEMBER StaticText1)
    Q_PROPERTY(TRadioButton* RedButton MEMBER RedButton)
    Q_PROPERTY(TRadioButton* GreenButton MEMBER GreenButton)
    Q_PROPERTY(TRadioButton* BlueButton MEMBER BlueButton)
    Q_PROPERTY(TStaticText* StaticText2 MEMBER StaticText2)
    Q_PROPERTY(TEdit* EditCoor MEMBER EditCoor)
    Q_PROPERTY(TStaticText* StaticText3 MEMBER StaticText3)
    Q_PROPERTY(TStaticText* StaticText4 MEMBER StaticText4)
    Q_PROPERTY(TStaticText* StaticText5 MEMBER StaticText5)
public:
    using TForm::TForm;

    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TRadioButton* RedButton = nullptr;
    TRadioButton* GreenButton = nullptr;
    TRadioButton* BlueButton = nullptr;
    TStaticText* StaticText2 = nullptr;
    TEdit* EditCoor = nullptr;
    TStaticText* StaticText3 = nullptr;
    TStaticText* StaticText4 = nullptr;
    TStaticText* StaticText5 = nullptr;

public slots:
    // Creates the drawing window, titled, sized and white.
    void SetDraw2D(TObject* Sender);
    // Start: draws the section of the colour cube at the chosen axis and coordinate.
    void Rez_RGB(TObject* Sender);
    // Exit: hides the drawing window and ends the program.
    void Finish(TObject* Sender);
};

extern TControlPanel* ControlPanel;
