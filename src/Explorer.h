// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Exploring the cube from the drawing window: keys and the wheel step the coordinate or
// choose the axis, and Play sweeps through the cube a section a frame. Each step draws the
// whole section in one repaint, and the control panel follows.

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Plane_Geometry.h"

#include <optional>

class TControlPanel;
class TPopupMenu;

class TExplorer : public TObject {
    Q_OBJECT
public:
    // Gives the drawing window (Draw2D) the commands: the steps, the axes, Play and Stop,
    // with their keys, Play in its menu, and the wheel. The panel's box and axis buttons
    // follow each step.
    explicit TExplorer(TControlPanel* Panel);

    bool Playing() const { return playTimer_->Enabled(); }
    // Ends a sweep where it stands.
    void StopPlaying();
    // Draws the section at c on the chosen axis, clamped to 0 to 255, in one repaint, with
    // the pixel Mark ringed if given, then the box shows c. Screen readers are told
    // Description, or which section it is.
    void ShowSection(int c, const String& Description = {}, std::optional<TPoint> Mark = {});

    // Draws the section by the plane of the normal at K, clamped to the normal's
    // OffsetRange, in one repaint: the window takes the size of the normal's grid, and
    // shows the background where a pixel's centre lies outside the cube. The steps, the
    // wheel and Play then move K, until an axis is chosen again or Start draws one.
    void ShowPlane(TPlaneNormal Normal, int K);
    // Back to the axes' sections, the picture 256 by 256, from a plane's.
    void LeavePlane();
    // The plane drawn last, if the drawing window shows one, and its K.
    std::optional<TPlaneNormal> Plane() const;
    int Offset() const { return offset_; }
    // What screen readers call the section at K: "Section R + G + B = 382, a hexagon".
    static String PlaneDescription(TPlaneNormal Normal, int K);
    static String PlaneDescription(const TPlaneGrid& Grid, int K);

    // The steps, the axes, Play and Stop, and the cuts across the axes, in that order.
    const QList<TAction*>& Actions() const { return actions_; }
    // Adds the Cut submenu to a menu: the three axes, then the cuts across them.
    TPopupMenu* AddCutMenu(TPopupMenu* Menu) const;
    TAction* PlayAction = nullptr;  // Play, or Stop while playing
    TAction* StopAction = nullptr;  // only while playing
    TPopupMenu* CutMenu = nullptr;  // in the drawing window's menu

    // The Tag of the action that sent a command, if it is one below Count.
    static std::optional<int> TagOf(TObject* Sender, int Count);
    // A digit's keys: on the main keys, with Shift too (the digits are shifted on some
    // keyboards, French ones), and on the number pad.
    static TShortCuts DigitKeys(int Digit);

public slots:
    // A step key: up or down by 1 or 16, or to 0 or 255 (the action's Tag names which).
    void Step(TObject* Sender);
    // An axis key: the axis of the action's Tag, the coordinate kept.
    void ChooseAxis(TObject* Sender);
    // A cut key: the plane of the action's Tag, through the middle of its range.
    void ChooseCut(TObject* Sender);
    // The wheel steps the coordinate by 1 a notch, up away from the user.
    bool MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta);
    // Play: steps the coordinate up once a frame of the screen, from 255 on to 0, until
    // stopped; stopped, the picture is the section the box names.
    void PlayOrStop(TObject* Sender);
    void Stop(TObject* Sender);
    void PlayStep(TObject* Sender);

private:
    TAction* AddAction(const String& Caption, const TShortCuts& ShortCuts, const char* Handler, int Tag = 0);
    // Writes the section at c, row by row, and repaints once, with the pixel Mark ringed if given.
    void DrawSection(Byte c, std::optional<TPoint> Mark = {});
    // Writes the plane's section at K, row by row, and the background where the section
    // drawn before has left it, and repaints once.
    void DrawPlane(int K);
    // The steps' and Play's reach: 0 to 255, or the plane's range.
    std::pair<int, int> Range() const;
    void ShowPlaying(bool Playing);
    void ShowStepCaptions();

    TControlPanel* const panel_;
    TTimer* const playTimer_;
    QList<TAction*> actions_;
    QList<TAction*> axisActions_, cutActions_;
    std::optional<TPlaneColours> plane_;  // while the drawing window shows a plane's section
    int offset_ = 0;                      // its K
    int wheelTurned_ = 0;  // the part of a notch not stepped yet
};
