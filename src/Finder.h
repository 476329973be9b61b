// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Finding a colour from the drawing window: a field at the window's top takes the colour,
// and the window shows the section through it on the chosen axis with its pixel ringed.

#include "Colours.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

class TControlPanel;

// Where a colour lies: the coordinate of its section on an axis (0 red, 1 green, 2 blue),
// and its pixel there, as the section's rule puts it.
Byte CoordinateOf(TRgb Colour, qsizetype Axis);
TPoint PixelOf(TRgb Colour, qsizetype Axis);

// The field that asks for the colour: the box, a line below it that says what the box
// takes when it held no colour, and the keys that act on it.
class TColourField : public TPanel {
    Q_OBJECT
public:
    explicit TColourField(QWidget* parent);

    TEdit* const Edit;
    TStaticText* const Message;
    TActionList* const Keys;

    // Spans Width along the top of its parent, as tall as the box and the message need.
    void Place(int Width);

protected:
    bool IsShortCut(TShortCut ShortCut, bool Repeated) override;
};

class TColourFinder : public TObject {
    Q_OBJECT
public:
    // Gives the drawing window (Draw2D) the Find command, its key and menu entry.
    explicit TColourFinder(TControlPanel* Panel);

    // Shows the section through the colour on the chosen axis at once, as a step does (the
    // panel follows), rings its pixel, and tells screen readers where it is.
    void ShowColour(TRgb Colour);
    // Rings the colour's pixel in the section shown, which must be the colour's.
    void MarkColour(TRgb Colour);

    TAction* FindAction = nullptr;
    TColourField* Field = nullptr;  // once Find has been asked for

public slots:
    // Opens the field, or gives it the keyboard again, its text selected.
    void Find(TObject* Sender);
    // Return in the field: shows the colour and closes the field, or says in place what
    // the field takes.
    void ShowTyped(TObject* Sender);
    // Escape in the field: closes it, leaving all else as it was.
    void CloseField(TObject* Sender);
    // The field spans the picture's panel, whatever its size.
    void PanelResize(TObject* Sender);

private:
    void MakeField();

    TControlPanel* const panel_;
};
