// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The base of every control: position, size, alignment, tab order, font, visibility.

#include "Graphics.h"
#include "Menus.h"

#include <QPointF>
#include <optional>

class PointerHint;
class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Declares a form's field for the control of that name in its description, with the
// property through which the reader fills it. Leaves the declarations public.
#define FORM_FIELD(ControlClass, Name)                                                                                 \
    Q_PROPERTY(ControlClass* Name MEMBER Name)                                                                         \
public:                                                                                                                \
    ControlClass* Name = nullptr;

namespace Align {
Q_NAMESPACE
enum TAlign { alNone, alClient };
Q_ENUM_NS(TAlign)
}  // namespace Align
using Align::TAlign;
using enum Align::TAlign;

class TControl : public TObject {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Align::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(String Hint READ Hint WRITE SetHint)
    Q_PROPERTY(THintAtEvent OnHintAt READ OnHintAt WRITE SetOnHintAt)
    Q_PROPERTY(TMouseWheelEvent OnMouseWheel READ OnMouseWheel WRITE SetOnMouseWheel)
    Q_PROPERTY(TNotifyEvent OnResize READ OnResize WRITE SetOnResize)
public:
    int Left() const;
    void SetLeft(int Left);
    int Top() const;
    void SetTop(int Top);
    virtual int Width() const;
    virtual void SetWidth(int Width);
    virtual int Height() const;
    virtual void SetHeight(int Height);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign Align);
    virtual bool Visible() const;
    virtual void SetVisible(bool Visible);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int TabOrder) { tabOrder_ = TabOrder; }
    bool TabStop() const;
    void SetTabStop(bool TabStop);
    TFont* Font() { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool ParentFont);
    String Hint() const;
    // Screen readers read the hint as what the control is; a control that shows no
    // text of its own (an image, a panel) goes by it as its name.
    void SetHint(const String& Hint);
    // What screen readers call the control: the words alone, without the blanks that
    // place a caption on screen, which a braille display would show too. Of a translation's
    // length variants (longest first, which Qt draws the first of that fits) the first.
    void SetSpokenName(const String& Name);
    // Where set, gives the tooltip for the pixel under the pointer: asked when the pointer
    // rests on the control and again as it moves, an empty hint showing none; whether or
    // not the window is active.
    THintAtEvent OnHintAt() const { return onHintAt_; }
    void SetOnHintAt(const THintAtEvent& OnHintAt);
    // Asks again for the hint on the screen, if it is this control's: what the control
    // shows under the resting pointer changed.
    void RefreshHint();
    // The control's pixel that the screen shows where the pointer is, the pointer's place
    // given as its window's events give it (logical, exact); none off the control. The
    // pointer stands on one device pixel, and that pixel shows the control's pixel
    // PixelShownAt names; on an enlarged control, the control's own pixel (PixelSize).
    std::optional<QPoint> PixelAt(QPointF InWindow) const;

    // Where set, asked with each turn of the wheel over the control that no control within it took.
    TMouseWheelEvent OnMouseWheel() const { return onMouseWheel_; }
    void SetOnMouseWheel(const TMouseWheelEvent& OnMouseWheel) { onMouseWheel_ = OnMouseWheel; }
    // Where set, told of the mouse's buttons pressed and released, and of its moves, over the
    // control; a control under the pointer that takes the mouse itself keeps them.
    TMouseEvent OnMouseDown() const { return onMouseDown_; }
    void SetOnMouseDown(const TMouseEvent& OnMouseDown) { onMouseDown_ = OnMouseDown; }
    TMouseEvent OnMouseMove() const { return onMouseMove_; }
    void SetOnMouseMove(const TMouseEvent& OnMouseMove);
    TMouseEvent OnMouseUp() const { return onMouseUp_; }
    void SetOnMouseUp(const TMouseEvent& OnMouseUp) { onMouseUp_ = OnMouseUp; }
    // Where set, told each time the control's size has changed, after the controls aligned
    // to it have followed.
    TNotifyEvent OnResize() const { return onResize_; }
    void SetOnResize(const TNotifyEvent& OnResize) { onResize_ = OnResize; }
    // Opened by a right click on the control, and by ShowPopupMenu; null for none. It
    // becomes a menu of the control's window.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* PopupMenu);
    // Opens the pop-up menu in the middle of the control, as keys that ask for it do.
    void ShowPopupMenu();
    // Gives the control the keyboard, within its window.
    void SetFocus();

    QWidget* Widget() const { return widget_; }
    // The control of that name anywhere within this one, or null.
    TControl* FindComponent(const String& Name) const;
    // The control a widget shows, or null; a form is not found from its window.
    static TControl* Of(const QWidget* widget);
    // The controls on a widget, by TabOrder. A widget, because a form is not found
    // from its window's children.
    static QList<TControl*> ControlsOn(const QWidget* parent);
    // The widgets Tab visits among this control's descendants: by TabOrder, each
    // container before its own children.
    void AppendTabStops(QList<QWidget*>& stops) const;

protected:
    // A control lives as a child object of its widget, and dies with it.
    explicit TControl(QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // How many logical pixels, each way, one of the control's own pixels covers: 1, unless
    // the control shows its content enlarged. The pixels its hints are asked for are its own.
    virtual int PixelSize() const { return 1; }
    // Whether the control's own pixels are the screen's device pixels, as a control that
    // draws at the screen's scale has them; its hints are then asked for device pixels.
    virtual bool DevicePixels() const { return false; }
    // Runs the command that a key pressed within the control, and taken by no control
    // within it, belongs to; true when the key was taken. Repeated for a held key's
    // repeats. The Menu key comes here too, though the toolkit asks for a menu with it.
    virtual bool IsShortCut(TShortCut, bool /*Repeated*/) { return false; }
    void SetBounds(QPoint topLeft, QSize size);

private:
    void AlignControls();
    void ApplyFont();
    bool KeyDown(const QKeyEvent& event);
    bool ContextMenu(const QContextMenuEvent& event);
    void Mouse(const TMouseEvent& handler, const QMouseEvent& event);
    void OpenPopupMenu(QPoint global);

    QWidget* const widget_;
    TAlign align_ = alNone;
    int tabOrder_ = 0;
    TFont font_;
    bool parentFont_ = true;
    THintAtEvent onHintAt_;
    PointerHint* pointerHint_ = nullptr;  // while OnHintAt is set
    TMouseWheelEvent onMouseWheel_;
    TNotifyEvent onResize_;
    TMouseEvent onMouseDown_, onMouseMove_, onMouseUp_;
    QPointer<TPopupMenu> popupMenu_;
};
