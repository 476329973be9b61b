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
    void Update();

    QAction* const item_;
    QPointer<TAction> action_;
};

// A menu that opens where it is asked to, over its window.
class TPopupMenu : public TObject {
    Q_OBJECT
public:
    // The window is the menu's parent (a transient parent on Wayland); the menu dies with
    // it, or with Owner if Owner goes first.
    TPopupMenu(QObject* Owner, QWidget* Window);
    ~TPopupMenu() override;
    // Adds an item for the action at the end of the menu; it lives as long as the menu.
    TMenuItem* Add(TAction* Action);
    const QList<TMenuItem*>& Items() const { return items_; }
    // Opens the menu with its corner at (X, Y) on the screen, in the screen's logical pixels.
    void Popup(int X, int Y);

private:
    QPointer<QMenu> menu_;
    QList<TMenuItem*> items_;
};
