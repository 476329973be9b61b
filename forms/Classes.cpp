#include "Classes.h"

#include "Forms.h"

TBoundMethod::TBoundMethod(QObject* receiver, const QMetaMethod& method)
    : receiver_(receiver), method_(method)
{
}

void TBoundMethod::Call(TObject* Sender, QGenericReturnArgument result, QGenericArgument a0, QGenericArgument a1,
                        QGenericArgument a2) const
{
    if (receiver_.isNull())
        return;
    try {
        method_.invoke(receiver_.data(), Qt::DirectConnection, result, a0, a1, a2);
    } catch (...) {
        Application->HandleException(Sender);
    }
}

bool TNotifyEvent::Fits(const QMetaMethod& method)
{
    return method.parameterCount() == 1 && method.parameterMetaType(0) == QMetaType::fromType<TObject*>();
}

void TNotifyEvent::operator()(TObject* Sender) const
{
    Call(Sender, QGenericReturnArgument(), Q_ARG(TObject*, Sender));
}

bool THintAtEvent::Fits(const QMetaMethod& method)
{
    return method.returnMetaType() == QMetaType::fromType<String>() && method.parameterCount() == 3 &&
           method.parameterMetaType(0) == QMetaType::fromType<TObject*>() &&
           method.parameterMetaType(1) == QMetaType::fromType<int>() &&
           method.parameterMetaType(2) == QMetaType::fromType<int>();
}

String THintAtEvent::operator()(TObject* Sender, int X, int Y) const
{
    String hint;
    Call(Sender, Q_RETURN_ARG(String, hint), Q_ARG(TObject*, Sender), Q_ARG(int, X), Q_ARG(int, Y));
    return hint;
}
