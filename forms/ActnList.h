// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Commands: each one object with its caption, its keys, whether it can be used now and what
// it does. Menus show actions and forms take keys through them, so what a menu shows is
// what the keys do.

#include "Classes.h"

#include <QKeySequence>
#include <QList>

// A key with the Shift, Ctrl and Alt it is pressed with: the virtual key in the low byte.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

using TShortCuts = QList<TShortCut>;

constexpr TShortCut ShortCut(Word Key, TShiftState Shift)
{
    return TShortCut(Key | (Shift & ssShift ? scShift : 0) | (Shift & ssCtrl ? scCtrl : 0) |
                     (Shift & ssAlt ? scAlt : 0));
}

// The toolkit's key sequence of a shortcut, empty for a key it has no name for.
QKeySequence KeySequenceOf(TShortCut ShortCut);
// A shortcut as menus show it, in the user's language: "Ctrl+S".
String ShortCutToText(TShortCut ShortCut);

class TAction : public TObject {
    Q_OBJECT
public:
    explicit TAction(QObject* Owner, const String& Caption = {}, const TNotifyEvent& OnExecute = {});
    TAction(QObject* Owner, const String& Caption, const TShortCuts& ShortCuts, const TNotifyEvent& OnExecute);

    // Running a key's action happens within the key's event: a handler that frees the
    // window the key was pressed in must leave that to the event loop. From a menu the
    // action runs once the menu has closed.

    String Caption() const { return caption_; }
    void SetCaption(const String& Caption);
    // The keys that run the action; a menu shows the first.
    const TShortCuts& ShortCuts() const { return shortCuts_; }
    void SetShortCuts(const TShortCuts& ShortCuts);
    TShortCut ShortCut() const { return shortCuts_.value(0); }
    // A disabled action does nothing, and its menu entries are greyed.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Enabled);
    // A check item shows whether something is on: its menu entries carry a check mark,
    // ticked while Checked. The handler keeps Checked true to what it turns on and off.
    bool CheckItem() const { return checkItem_; }
    void SetCheckItem(bool CheckItem);
    bool Checked() const { return checked_; }
    void SetChecked(bool Checked);
    // Whether a held key runs the action again with each repeat, as a step does; an action
    // that toggles something runs once a press, as is the default.
    bool AutoRepeat() const { return autoRepeat_; }
    void SetAutoRepeat(bool AutoRepeat) { autoRepeat_ = AutoRepeat; }
    // A number for the handler to tell its actions apart by.
    int Tag() const { return tag_; }
    void SetTag(int Tag) { tag_ = Tag; }
    TNotifyEvent OnExecute() const { return onExecute_; }
    void SetOnExecute(const TNotifyEvent& OnExecute) { onExecute_ = OnExecute; }
    // Where set, asked to bring the action up to date (its Enabled, say) before its key is
    // looked up and before a menu shows it: for a state that follows what the action
    // cannot watch, such as the screen a window stands on.
    TNotifyEvent OnUpdate() const { return onUpdate_; }
    void SetOnUpdate(const TNotifyEvent& OnUpdate) { onUpdate_ = OnUpdate; }
    void Update() { onUpdate_(this); }

    // Runs the handler, the action as its sender, if the action is enabled; true when it ran.
    bool Execute();

signals:
    // The caption, the keys, the enabled or the checked state changed.
    void Changed();

private:
    String caption_;
    TShortCuts shortCuts_;
    bool enabled_ = true;
    bool autoRepeat_ = false;
    bool checkItem_ = false;
    bool checked_ = false;
    int tag_ = 0;
    TNotifyEvent onExecute_;
    TNotifyEvent onUpdate_;
};

// The actions a window offers. An action may stand in several lists, and lives as long as
// its owner; a list forgets an action that is gone.
class TActionList : public TObject {
    Q_OBJECT
public:
    using TObject::TObject;

    void Add(TAction* Action);
    QList<TAction*> Actions() const;
    // The action a key runs, or null: among those with that key, the first enabled one.
    TAction* ActionOf(TShortCut ShortCut) const;
    // Runs the action a key runs. A repeat of a held key runs only an action that repeats,
    // and is taken by one that does not. True when the key was taken.
    bool ExecuteShortCut(TShortCut ShortCut, bool Repeated);
    // What screen readers say of the keys: each action with a key as "Caption: key", in the
    // list's order, separated by semicolons.
    String KeysDescription() const;

signals:
    // An action was added, changed or gone.
    void Changed();

private:
    QList<QPointer<TAction>> actions_;
};
