// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Forms: the top-level windows the application object creates.

#include "Controls.h"

class QShortcut;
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
    Q_PROPERTY(TNotifyEvent OnCopy READ OnCopy WRITE SetOnCopy)
public:
    explicit TForm(TApplication* Owner);
    ~TForm() override;

    String Caption() const;
    void SetCaption(const String& Caption);
    int ClientWidth() const { return Width(); }
    void SetClientWidth(int ClientWidth) { SetWidth(ClientWidth); }
    int ClientHeight() const { return Height(); }
    void SetClientHeight(int ClientHeight) { SetHeight(ClientHeight); }
    TColor Color() const { return color_; }
    void SetColor(TColor Color);
    bool Visible() const override;
    void SetVisible(bool Visible) override;
    // Asks the window to close, as its close box does.
    void Close();
    // Raised by the desktop's Copy keys (Ctrl+C, Ctrl+Insert) while the form is active,
    // unless a text box with the focus takes them.
    TNotifyEvent OnCopy() const { return onCopy_; }
    void SetOnCopy(const TNotifyEvent& OnCopy);

private:
    friend class TApplication;
    friend class FormWindow;
    // Reads the description, runs OnCreate, then shows the form if it is Visible.
    void Construct();
    void Closed();

    TColor color_;
    TNotifyEvent onCreate_;
    TNotifyEvent onCopy_;
    QShortcut* copyKeys_ = nullptr;
    bool constructing_ = false;
    bool visibleAfterConstruction_ = false;
};
