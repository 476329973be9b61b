// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Forms: the top-level windows the application object creates.

#include "Controls.h"

#include <optional>

class TApplication;
class TForm;

// Told when a form's window has closed. The application object sets it, since closing
// the main form ends the application; until then closing a form only hides it.
using TFormClosedHandler = void (*)(TForm* Form);
void SetFormClosedHandler(TFormClosedHandler Handler);

// A top-level window. Its layout comes from the form description named after its
// class, read when the application creates it.
class TForm : public TControl {
    Q_OBJECT
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER onCreate_)
public:
    explicit TForm(TApplication* Owner);
    ~TForm() override;

    // Forms made visible from now until the event loop next runs are shown when it runs,
    // each mapped once with its final title, size and place: window managers place a
    // window when it is mapped, and each reads changes after that its own way. Where the
    // window manager estimates its frame, they wait in the event loop for its answer, asked
    // now (a second at most). The application object holds them from its start; Visible
    // reads as set meanwhile.
    static void HoldShowingUntilEventLoop();

    String Caption() const;
    void SetCaption(const String& Caption);
    // Left, Top, Width and Height are the outer frame's, whatever frame the window
    // manager draws: a size given so keeps the frame's, the client area taking what the
    // frame leaves; a client size given (ClientWidth, ClientHeight) stays as given.
    int Width() const override;
    void SetWidth(int Width) override;
    int Height() const override;
    void SetHeight(int Height) override;
    int ClientWidth() const { return TControl::Width(); }
    void SetClientWidth(int ClientWidth);
    int ClientHeight() const { return TControl::Height(); }
    void SetClientHeight(int ClientHeight);
    TColor Color() const { return color_; }
    void SetColor(TColor Color);
    bool Visible() const override;
    void SetVisible(bool Visible) override;
    // Asks the window to close, as its close box does.
    void Close();
    // The form's commands. A key pressed in the form that no control within it takes runs
    // the action it belongs to; screen readers read the actions and their keys as the
    // window's description.
    TActionList* ActionList() const { return actionList_; }
    // The area of the screen the window stands on that windows may take, without the
    // desktop's panels, in the screen's logical pixels.
    QRect WorkArea() const;
    // Moves the window, frame and all, as little as need be to stand inside the work area,
    // its top-left corner first where it is larger.
    void KeepInWorkArea();

protected:
    bool IsShortCut(TShortCut ShortCut, bool Repeated) override;

private:
    friend class TApplication;
    friend class FormWindow;
    // Reads the description, runs OnCreate, then shows the form if it is Visible.
    void Construct();
    void Closed();
    static void ShowHeldForms(std::optional<QMargins> frame);
    void Hold();
    void Release();
    // Shows the form, fitted to the frame the window manager said it will draw, if it did.
    void ShowHeld(bool activate, std::optional<QMargins> frame);
    // Sizes the client area for the frame the window manager draws.
    void FitToFrame(QMargins frame);
    // Listens for the window manager to tell the frame it drew, then fits to it.
    void WatchFrame();

    TColor color_;
    TNotifyEvent onCreate_;
    TActionList* const actionList_;
    bool constructing_ = false;
    bool visibleAfterConstruction_ = false;
    bool held_ = false;
    QMargins frame_;
    std::optional<int> outerWidth_;  // where the size was given for the frame
    std::optional<int> outerHeight_;
};
