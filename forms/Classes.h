// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The root of the layer's classes and the event type handlers are bound through.

#include "SysUtils.h"

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <utility>

class TObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    String Name() const { return objectName(); }
};

// Reports the exception being handled; called from inside a catch block, it finds the
// exception itself. The application object sets one when it starts; until then the
// message goes to the log.
using TExceptionReporter = void (*)(TObject* Sender);
void SetExceptionReporter(TExceptionReporter Reporter);

// A method of a form bound by name to an event. Calling it never lets an exception
// escape: errors go to the exception reporter.
class TBoundMethod {
public:
    TBoundMethod() = default;
    TBoundMethod(QObject* receiver, const QMetaMethod& method);
    explicit operator bool() const { return !receiver_.isNull(); }
    friend bool operator==(const TBoundMethod& a, const TBoundMethod& b)
    {
        return a.receiver_ == b.receiver_ && a.method_ == b.method_;
    }

protected:
    // Calls the method with Q_ARG and Q_RETURN_ARG arguments.
    template <class... Arguments>
    void Call(TObject* Sender, Arguments&&... arguments) const
    {
        if (receiver_.isNull())
            return;
        try {
            method_.invoke(receiver_.data(), Qt::DirectConnection, std::forward<Arguments>(arguments)...);
        } catch (...) {
            ReportException(Sender);
        }
    }

private:
    static void ReportException(TObject* Sender);

    QPointer<QObject> receiver_;
    QMetaMethod method_;
};

// Which of Shift, Alt and Ctrl were held, as bits.
using TShiftState = int;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
// And, for the mouse, which of its buttons.
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;

// Virtual key codes: a letter's or digit's is its upper-case ASCII code.
constexpr Word VK_RETURN = 0x0D;  // Return, and Enter on the keypad
constexpr Word VK_ESCAPE = 0x1B;
constexpr Word VK_SPACE = 0x20;
constexpr Word VK_PRIOR = 0x21;  // Page Up
constexpr Word VK_NEXT = 0x22;   // Page Down
constexpr Word VK_END = 0x23;
constexpr Word VK_HOME = 0x24;
constexpr Word VK_LEFT = 0x25;
constexpr Word VK_UP = 0x26;
constexpr Word VK_RIGHT = 0x27;
constexpr Word VK_DOWN = 0x28;
constexpr Word VK_INSERT = 0x2D;
constexpr Word VK_APPS = 0x5D;  // the Menu key
constexpr Word VK_NUMPAD0 = 0x60;
constexpr Word VK_ADD = 0x6B;       // + on the keypad
constexpr Word VK_SUBTRACT = 0x6D;  // - on the keypad
constexpr Word VK_F10 = 0x79;
constexpr Word VK_OEM_PLUS = 0xBB;   // the = and + key
constexpr Word VK_OEM_MINUS = 0xBD;  // the - key

// The virtual key of a toolkit key (a Qt::Key; keypad true for the keypad's), 0 for none.
Word VirtualKeyOf(int QtKey, bool Keypad);
// The toolkit key of a virtual key, 0 for none.
int QtKeyOf(Word Key);

// A handler that takes the sending object: void Handler(TObject* Sender).
class TNotifyEvent : public TBoundMethod {
public:
    using TBoundMethod::TBoundMethod;
    static bool Fits(const QMetaMethod& method);
    static String Signature(const String& name) { return name + "(TObject*)"; }
    void operator()(TObject* Sender) const;
};

// A handler that gives the hint for a point of a control, empty for none:
// String Handler(TObject* Sender, int X, int Y).
class THintAtEvent : public TBoundMethod {
public:
    using TBoundMethod::TBoundMethod;
    static bool Fits(const QMetaMethod& method);
    static String Signature(const String& name) { return "String " + name + "(TObject*, int, int)"; }
    // Empty too when the handler failed.
    String operator()(TObject* Sender, int X, int Y) const;
};

// A handler for the mouse wheel turned, true when it took the turn: bool Handler(TObject*
// Sender, TShiftState Shift, int WheelDelta). A notch is WHEEL_DELTA, away from the user positive.
class TMouseWheelEvent : public TBoundMethod {
public:
    using TBoundMethod::TBoundMethod;
    static bool Fits(const QMetaMethod& method);
    static String Signature(const String& name) { return "bool " + name + "(TObject*, TShiftState, int)"; }
    bool operator()(TObject* Sender, TShiftState Shift, int WheelDelta) const;
};
constexpr int WHEEL_DELTA = 120;

// A handler for a mouse button pressed or released, or the mouse moved, over a control:
// void Handler(TObject* Sender, TShiftState Shift, int X, int Y), at (X, Y) of the control's
// logical pixels. Shift holds the keys, and the button pressed or released, or while moving
// the buttons held.
class TMouseEvent : public TBoundMethod {
public:
    using TBoundMethod::TBoundMethod;
    static bool Fits(const QMetaMethod& method);
    static String Signature(const String& name) { return name + "(TObject*, TShiftState, int, int)"; }
    void operator()(TObject* Sender, TShiftState Shift, int X, int Y) const;
};

// The receiver's method of that name that fits the event, bound to it; unbound where
// the receiver has none.
template <class Event>
Event MethodOf(QObject* Receiver, const String& Name)
{
    const QMetaObject* meta = Receiver->metaObject();
    const QByteArray name = Name.toUtf8();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == name && Event::Fits(method))
            return Event(Receiver, method);
    }
    return {};
}
