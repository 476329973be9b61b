// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Classes.h"

#include <QtGlobal>
#include <exception>

namespace {

// Works only while a catch block is running: the bare throw raises the exception being handled
// again so that its type can be told. With none in flight it would end the program through
// std::terminate.
void LogException(TObject*)
{
    try {
        throw;
    } catch (const std::exception& error) {
        qCritical("Unhandled error in a handler: %s", error.what());
    } catch (...) {
        qCritical("Unhandled error of no standard type in a handler");
    }
}

// Never null, since SetExceptionReporter puts LogException back when given null; ReportException
// calls it unchecked.
TExceptionReporter exceptionReporter = LogException;

}  // namespace

void SetExceptionReporter(TExceptionReporter Reporter)
{
    exceptionReporter = Reporter ? Reporter : LogException;
}

namespace {

struct KeyPair {
    int qtKey;
    Word key;
};

// Keys without a character code of their own; letters and digits map by their code.
constexpr KeyPair namedKeys[] = {
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},       {Qt::Key_Home, VK_HOME},   {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},   {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Menu, VK_APPS},     {Qt::Key_F10, VK_F10},
    {Qt::Key_Plus, VK_OEM_PLUS}, {Qt::Key_Equal, VK_OEM_PLUS}, {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
};

}  // namespace

Word VirtualKeyOf(int QtKey, bool Keypad)
{
    // Keypad keys not caught here fall through to the common lookup, so the keypad's Enter gives
    // VK_RETURN and its arrows the plain arrow codes.
    if (Keypad) {
        if (QtKey == Qt::Key_Plus)
            return VK_ADD;
        if (QtKey == Qt::Key_Minus)
            return VK_SUBTRACT;
        // The keypad's 7 becomes 0x60 + 7 = 0x67, apart from the main row's 7, which stays 0x37.
        if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)
            return Word(VK_NUMPAD0 + QtKey - Qt::Key_0);
    }
    if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9))
        return Word(QtKey);  // Qt's codes for these are their ASCII codes too
    for (const KeyPair& pair : namedKeys)
        if (pair.qtKey == QtKey)
            return pair.key;
    return 0;
}

int QtKeyOf(Word Key)
{
    if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9'))
        return Key;
    if (Key == VK_ADD)
        return Qt::Key_Plus;
    if (Key == VK_SUBTRACT)
        return Qt::Key_Minus;
    // The first match wins, so the order of namedKeys matters where two toolkit keys share a code:
    // VK_OEM_PLUS gives Key_Plus, not Key_Equal, and VK_RETURN gives Key_Return, not Key_Enter.
    for (const KeyPair& pair : namedKeys)
        if (pair.key == Key)
            return pair.qtKey;
    return 0;
}

TBoundMethod::TBoundMethod(QObject* receiver, const QMetaMethod& method)
    : receiver_(receiver), method_(method)
{
}

// Call runs this inside its catch block, so the reporter can still rethrow the exception.
void TBoundMethod::ReportException(TObject* Sender)
{
    exceptionReporter(Sender);
}

namespace {

// Whether the method takes exactly Parameters, in this order.
template <class... Parameters>
bool TakesExactly(const QMetaMethod& method)
{
    int index = 0;
    // The count is compared first, so index stays within the method's parameters; the fold over &&
    // then runs left to right, pairing each type with its position.
    return method.parameterCount() == int(sizeof...(Parameters)) &&
           (... && (method.parameterMetaType(index++) == QMetaType::fromType<Parameters>()));
}

template <class Return, class... Parameters>
bool HasSignature(const QMetaMethod& method)
{
    return method.returnMetaType() == QMetaType::fromType<Return>() && TakesExactly<Parameters...>(method);
}

}  // namespace

bool TNotifyEvent::Fits(const QMetaMethod& method)
{
    // The return type is left unchecked, as the call asks for no result.
    return TakesExactly<TObject*>(method);
}

void TNotifyEvent::operator()(TObject* Sender) const
{
    Call(Sender, Q_ARG(TObject*, Sender));
}

bool THintAtEvent::Fits(const QMetaMethod& method)
{
    return HasSignature<String, TObject*, int, int>(method);
}

String THintAtEvent::operator()(TObject* Sender, int X, int Y) const
{
    String hint;
    Call(Sender, Q_RETURN_ARG(String, hint), Q_ARG(TObject*, Sender), Q_ARG(int, X), Q_ARG(int, Y));
    return hint;
}

bool TMouseEvent::Fits(const QMetaMethod& method)
{
    // TShiftState is an alias of int, so a handler declared with three plain ints after the sender
    // fits too.
    return TakesExactly<TObject*, TShiftState, int, int>(method);
}

void TMouseEvent::operator()(TObject* Sender, TShiftState Shift, int X, int Y) const
{
    Call(Sender, Q_ARG(TObject*, Sender), Q_ARG(TShiftState, Shift), Q_ARG(int, X), Q_ARG(int, Y));
}

bool TMouseWheelEvent::Fits(const QMetaMethod& method)
{
    return HasSignature<bool, TObject*, TShiftState, int>(method);
}

bool TMouseWheelEvent::operator()(TObject* Sender, TShiftState Shift, int WheelDelta) const
{
    // Stays false when no handler is bound or it throws, so the turn counts as not taken.
    bool taken = false;
    Call(Sender, Q_RETURN_ARG(bool, taken), Q_ARG(TObject*, Sender), Q_ARG(TShiftState, Shift), Q_ARG(int, WheelDelta));
    return taken;
}
