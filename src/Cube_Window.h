// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The cube window: the cube in three dimensions with the drawing window's section in it, at
// its place and in its exact colours, turned by the keys and by dragging.

#include "ActnList.h"
#include "Cube_View.h"
#include "ExtCtrls.h"
#include "Forms.h"

#include <optional>

class TControlPanel;

class TCubeWindow : public TForm {
    Q_OBJECT
    FORM_FIELD(TPaintBox, Cube)
public:
    using TForm::TForm;

    // The view of the default: the grey axis upright, White on top, the three faces at White seen.
    static constexpr TView DefaultView{};
    // Degrees a turning key turns, and a dragged logical pixel.
    static constexpr double TurnStep = 15;
    static constexpr double DragTurn = 0.5;

    TView View() const { return view_; }
    // Turns the cube to the view, taken as Normalised does, and shows it now.
    void SetView(TView View);
    // The drawing window's picture, the section given, shows in the cube now: it is drawn
    // again and shown without waiting for the event loop, in the frame the drawing window's is.
    // None: the cube alone.
    void ShowSection(std::optional<TSection> Section);
    // The same for the drawing window's section by the plane of the normal at K.
    void ShowPlane(TPlaneNormal Normal, int K);
    // The same for either kind of section, the picture drawn again whole.
    void ShowCut(std::optional<TCut> Section);
    // Whether the faces show translucent in their colours, under the section.
    bool Faces() const { return facesAction_->Checked(); }
    // What screen readers are told the window shows: the section and where it is seen from.
    String Description() const;

public slots:
    // Makes the window's commands and its menu; the drawing window's keys go along.
    void FormCreate(TObject* Sender);
    void CubePaint(TObject* Sender);
    // Over the section, the drawing window's hint for the pixel shown there.
    String CubeHintAt(TObject* Sender, int X, int Y);
    // A turning key: the action's Tag names which way.
    void Turn(TObject* Sender);
    void ResetView(TObject* Sender);
    // Shows in the drawing window the section across the direction of view, through the
    // cube's middle: of the planes that can be drawn, the one nearest square to it.
    void CutAcrossTheView(TObject* Sender);
    // Shows the faces translucent, or not.
    void ShowOrHideFaces(TObject* Sender);
    // Copies the view as shown to the clipboard, or saves it as a PNG file.
    void CopyView(TObject* Sender);
    void SaveView(TObject* Sender);
    void ShowMenu(TObject* Sender);
    // Dragging with the left button turns the cube as if the pointer held it.
    void CubeMouseDown(TObject* Sender, TShiftState Shift, int X, int Y);
    void CubeMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void CubeMouseUp(TObject* Sender, TShiftState Shift, int X, int Y);

private:
    TAction* AddAction(const String& Caption, const TShortCuts& ShortCuts, const char* Handler, int Tag = 0);
    void Describe();
    // What screen readers call the section shown: "Red section at 128".
    String SectionDescription() const;
    // What the name Save proposes says of the section: "-red-128", or none without one.
    String SectionFileName() const;

    TView view_ = DefaultView;
    TAction* facesAction_ = nullptr;
    std::optional<TCut> section_;
    // Where a drag began, and the view then.
    std::optional<TPoint> dragFrom_;
    TView dragView_;
};

extern TCubeWindow* CubeWindow;

// Links the cube window to the drawing window: its Show the cube command, and the sections
// drawn there shown in the cube as well.
class TCubeLink : public TObject {
    Q_OBJECT
public:
    // Gives the drawing window (Draw2D) the command, its key and its menu entry.
    explicit TCubeLink(TControlPanel* Panel);

    // Opens the cube window, making it the first time, beside the drawing window and seen
    // from the first view.
    void ShowCube();
    void SetFirstView(TView View) { firstView_ = View; }
    // The drawing window now shows the section at c on the chosen axis.
    void SectionDrawn(Byte c);
    // The drawing window now shows the section by the plane it names (TExplorer::Plane).
    void PlaneDrawn();

    TAction* ShowCubeAction = nullptr;

public slots:
    void ShowOrHideCube(TObject* Sender);
    // The check mark follows the window, which its close box hides too.
    void ShowCubeUpdate(TObject* Sender);

private:
    void PlaceBesideDrawing();

    TControlPanel* const panel_;
    std::optional<TCut> drawn_;
    TView firstView_ = TCubeWindow::DefaultView;  // the section the drawing window shows, once one is drawn
};
