// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

TMenuItem::TMenuItem(QMenu* menu, TAction* Action) : TObject(menu), item_(menu->addAction(QString())), action_(Action)
{
    // The item's key only shows: the action takes its keys through its window.
    item_->setShortcutVisibleInContextMenu(true);
    // Run once the menu has closed and its event is handled, and by the application: the
    // action may free the window, and the menu and this item with it.
    connect(item_, &QAction::triggered, this, [this] {
        if (action_)  // the check mark is the action's to set, not the menu's to toggle
            ShowAction();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [action = action_] {
                if (action)
                    action->Execute();
            },
            Qt::QueuedConnection);
    });
    connect(Action, &TAction::Changed, this, &TMenuItem::ShowAction);
    ShowAction();
}

String TMenuItem::Caption() const
{
    return item_->text();
}

bool TMenuItem::Enabled() const
{
    return item_->isEnabled();
}

String TMenuItem::ShortCutText() const
{
    return item_->shortcut().toString(QKeySequence::NativeText);
}

void TMenuItem::Click()
{
    item_->trigger();
}

void TMenuItem::ShowAction()
{
    item_->setText(action_->Caption());
    item_->setShortcut(KeySequenceOf(action_->ShortCut()));
    item_->setEnabled(action_->Enabled());
    item_->setCheckable(action_->CheckItem());
    item_->setChecked(action_->Checked());
}

TPopupMenu::TPopupMenu(QObject* Owner) : TPopupMenu(Owner, new QMenu) {}

TPopupMenu::TPopupMenu(QObject* Owner, QMenu* Menu) : TObject(Owner), menu_(Menu)
{
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        for (const TMenuItem* item : items_)
            if (item->Action())
                item->Action()->Update();
    });
    connect(menu_, &QObject::destroyed, this, [this] { items_.clear(); });
}

TPopupMenu::~TPopupMenu()
{
    delete menu_;  // unless its window took it first
}

void TPopupMenu::SetWindow(QWidget* Window)
{
    if (menu_)
        menu_->setParent(Window, menu_->windowFlags());
}

TMenuItem* TPopupMenu::Add(TAction* Action)
{
    if (!menu_)
        return nullptr;
    items_.append(new TMenuItem(menu_, Action));
    return items_.last();
}

TPopupMenu* TPopupMenu::AddSubmenu(const String& Caption)
{
    // The submenu's own menu belongs to this one's and goes with it.
    return new TPopupMenu(this, menu_ ? menu_->addMenu(Caption) : new QMenu);
}

void TPopupMenu::Popup(int X, int Y)
{
    if (menu_)
        menu_->popup(QPoint(X, Y));
}
