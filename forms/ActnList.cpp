// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "ActnList.h"

#include <QStringList>

// Turns shortcut words into key sequences, keeps an action's state, and finds and runs the action
// for a pressed key. A change made through an action's setters emits Changed, which a list holding
// it passes on, so a listener can watch the list alone. A key press goes from ExecuteShortCut to
// ActionOf, which updates an action before judging it, and then to Execute.
QKeySequence KeySequenceOf(TShortCut ShortCut)
{
    // The low byte is the key and the high bits the modifiers: 0x4053 is key 0x53 with scCtrl.
    const int key = QtKeyOf(Word(ShortCut & 0xFF));
    if (!key)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (ShortCut & scShift)
        modifiers |= Qt::ShiftModifier;
    if (ShortCut & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (ShortCut & scAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

String ShortCutToText(TShortCut ShortCut)
{
    return KeySequenceOf(ShortCut).toString(QKeySequence::NativeText);
}

TAction::TAction(QObject* Owner, const String& Caption, const TNotifyEvent& OnExecute)
    : TObject(Owner), caption_(Caption), onExecute_(OnExecute)
{
}

TAction::TAction(QObject* Owner, const String& Caption, const TShortCuts& ShortCuts, const TNotifyEvent& OnExecute)
    : TObject(Owner), caption_(Caption), shortCuts_(ShortCuts), onExecute_(OnExecute)
{
}

void TAction::SetCaption(const String& Caption)
{
    if (caption_ == Caption)
        return;
    caption_ = Caption;
    emit Changed();
}

// Emits Changed even for an equal list, as nothing is compared here.
void TAction::SetShortCuts(const TShortCuts& ShortCuts)
{
    shortCuts_ = ShortCuts;
    emit Changed();
}

void TAction::SetEnabled(bool Enabled)
{
    if (enabled_ == Enabled)
        return;
    enabled_ = Enabled;
    emit Changed();
}

void TAction::SetCheckItem(bool CheckItem)
{
    if (checkItem_ == CheckItem)
        return;
    checkItem_ = CheckItem;
    emit Changed();
}

void TAction::SetChecked(bool Checked)
{
    if (checked_ == Checked)
        return;
    checked_ = Checked;
    emit Changed();
}

bool TAction::Execute()
{
    if (!enabled_)
        return false;
    onExecute_(this);
    return true;
}

void TActionList::Add(TAction* Action)
{
    actions_.append(Action);
    connect(Action, &TAction::Changed, this, &TActionList::Changed);
    // Queued, so that listeners hear of it from the event loop, after the action's destructor has
    // finished.
    connect(Action, &QObject::destroyed, this, &TActionList::Changed, Qt::QueuedConnection);
    emit Changed();
}

QList<TAction*> TActionList::Actions() const
{
    // Entries of destroyed actions stay in actions_ as null pointers and are skipped here.
    QList<TAction*> living;
    for (const QPointer<TAction>& action : actions_)
        if (action)
            living.append(action);
    return living;
}

TAction* TActionList::ActionOf(TShortCut ShortCut) const
{
    for (TAction* action : Actions()) {
        if (!action->ShortCuts().contains(ShortCut))
            continue;
        // Enabled is read after this, since the handler may change it. A disabled match lets a
        // later action with the same key have it.
        action->Update();
        if (action->Enabled())
            return action;
    }
    return nullptr;
}

bool TActionList::ExecuteShortCut(TShortCut ShortCut, bool Repeated)
{
    TAction* action = ActionOf(ShortCut);
    if (!action)
        return false;
    // A swallowed repeat still returns true below, so the caller sees the key as taken.
    if (!Repeated || action->AutoRepeat())
        action->Execute();
    return true;
}

String TActionList::KeysDescription() const
{
    QStringList keys;
    // The caption loses a closing ellipsis: "Save as…" on Ctrl+S reads "Save as: Ctrl+S".
    for (const TAction* action : Actions())
        if (action->ShortCut())
            keys.append(action->Caption().chopped(action->Caption().endsWith(u'…') ? 1 : 0).trimmed() + ": " +
                        ShortCutToText(action->ShortCut()));
    return keys.join("; ");
}
