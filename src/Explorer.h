// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Exploring the cube from the drawing window: keys and the wheel step the coordinate or
// choose the axis, and Play sweeps through the cube a section a frame. Each step draws the
// whole section in one repaint, and the control panel follows.

#include "ActnList.h"
#include "ExtCtrls.h"

#include <optional>

class TControlPanel;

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

    // The steps, the axes, Play and Stop, in that order.
    const QList<TAction*>& Actions() const { return actions_; }
    TAction* PlayAction = nullptr;  // Play, or Stop while playing
    TAction* StopAction = nullptr;  // only while playing

    // The Tag of the action that sent a command, if it is one below Count.
    static std::optional<int> TagOf(TObject* Sender, int Count);

public slots:
    // A step key: up or down by 1 or 16, or to 0 or 255 (the action's Tag names which).
    void Step(TObject* Sender);
    // An axis key: the axis of the action's Tag, the coordinate kept.
    void ChooseAxis(TObject* Sender);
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
    void ShowPlaying(bool Playing);

    TControlPanel* const panel_;
    TTimer* const playTimer_;
    QList<TAction*> actions_;
    int wheelTurned_ = 0;  // the part of a notch not stepped yet
};
