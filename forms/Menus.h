// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Pop-up menus, their items, and the shortcuts the items show.

#include "Classes.h"

#include <QList>

class QAction;
class QMenu;

// A key with the Shift, Ctrl and Alt it is pressed with: the virtual key in the low byte.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

constexpr TShortCut ShortCut(Word Key, TShiftState Shift)
{
    return TShortCut(Key | (Shift & ssShift ? scShift : 0) | (Shift & ssCtrl ? scCtrl : 0) |
                     (Shift & ssAlt ? scAlt : 0));
}

// One entry of a menu. Its shortcut is shown beside the caption, in the user's language;
// the keys themselves are the window's to handle.
class TMenuItem : public TObject {
    Q_OBJECT
public:
    TMenuItem(QMenu* menu, const String& Caption, TShortCut ShortCut, const TNotifyEvent& OnClick);
    String Caption() const;
    void SetCaption(const String& Caption);
    TShortCut ShortCut() const { return shortCut_; }
    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(const TNotifyEvent& OnClick) { onClick_ = OnClick; }
    // Presses the item as choosing it from the menu does.
    void Click();

private:
    QAction* const action_;
    const TShortCut shortCut_;
    TNotifyEvent onClick_;
};

// A menu that opens where it is asked to, over whatever window is active.
class TPopupMenu : public TObject {
    Q_OBJECT
public:
    explicit TPopupMenu(QObject* Owner);
    ~TPopupMenu() override;
    // Adds an item at the end of the menu; it lives as long as the menu.
    TMenuItem* Add(const String& Caption, TShortCut ShortCut, const TNotifyEvent& OnClick = {});
    const QList<TMenuItem*>& Items() const { return items_; }
    // Opens the menu with its corner at (X, Y) on the screen, in the screen's logical pixels.
    void Popup(int X, int Y);

private:
    QMenu* const menu_;
    QList<TMenuItem*> items_;
};
