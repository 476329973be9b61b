// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Menus.h"

#include <QAction>
#include <QMenu>

namespace {

QKeySequence keySequenceOf(TShortCut shortCut)
{
    const int key = QtKeyOf(Word(shortCut & 0xFF));
    if (!key)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & scShift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

}  // namespace

TMenuItem::TMenuItem(QMenu* menu, const String& Caption, TShortCut ShortCut, const TNotifyEvent& OnClick)
    : TObject(menu), action_(menu->addAction(Caption)), shortCut_(ShortCut), onClick_(OnClick)
{
    // The action belongs to the menu alone, so its shortcut works only while the menu is
    // open and never competes with the window's own handling of the same keys.
    action_->setShortcut(keySequenceOf(ShortCut));
    action_->setShortcutVisibleInContextMenu(true);
    connect(action_, &QAction::triggered, this, [this] { onClick_(this); });
}

String TMenuItem::Caption() const
{
    return action_->text();
}

void TMenuItem::SetCaption(const String& Caption)
{
    action_->setText(Caption);
}

void TMenuItem::Click()
{
    action_->trigger();
}

TPopupMenu::TPopupMenu(QObject* Owner) : TObject(Owner), menu_(new QMenu)
{
}

TPopupMenu::~TPopupMenu()
{
    delete menu_;
}

TMenuItem* TPopupMenu::Add(const String& Caption, TShortCut ShortCut, const TNotifyEvent& OnClick)
{
    items_.append(new TMenuItem(menu_, Caption, ShortCut, OnClick));
    return items_.last();
}

void TPopupMenu::Popup(int X, int Y)
{
    menu_->popup(QPoint(X, Y));
}
