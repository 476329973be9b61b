// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Pop-up menus and their items, each item showing an action.

#include "ActnList.h"

#include <QList>

class QAction;
class QMenu;
class QWidget;

// One entry of a menu: its action's caption, first key and enabled state, kept as the
// action changes. Choosing it runs the action once the menu has closed; the keys are the
// action's to take.
class TMenuItem : public TObject {
    Q_OBJECT
public:
    TMenuItem(QMenu* menu, TAction* Action);
    TAction* Action() const { return action_; }
    String Caption() const;
    bool Enabled() const;
    // The key shown beside the caption, in the user's language.
    String ShortCutText() const;
    // Chooses the item as the user does: the action runs when the event loop next runs.
    void Click();

private:
    void ShowAction();

    QAction* const item_;
    QPointer<TAction> action_;
};

// A menu that opens where it is asked to, over its window. Its actions are brought up to
// date as it opens.
class TPopupMenu : public TObject {
    Q_OBJECT
public:
    explicit TPopupMenu(QObject* Owner);
    ~TPopupMenu() override;
    // The window the menu belongs to (a transient parent on Wayland), as a control that
    // takes the menu sets it; the menu and its items are gone with the window.
    void SetWindow(QWidget* Window);
    // Adds an item for the action at the end of the menu; it lives as long as the menu.
    TMenuItem* Add(TAction* Action);
    // Adds a submenu with that caption at the end of the menu; it lives as long as the menu.
    TPopupMenu* AddSubmenu(const String& Caption);
    // Empty once the menu has gone with its window.
    const QList<TMenuItem*>& Items() const { return items_; }
    // Opens the menu with its corner at (X, Y) on the screen, in the screen's logical pixels.
    void Popup(int X, int Y);

private:
    TPopupMenu(QObject* Owner, QMenu* Menu);

    QPointer<QMenu> menu_;
    QList<TMenuItem*> items_;
};
