#include "Classes.h"

#include "Forms.h"

TBoundMethod::TBoundMethod(QObject* receiver, const QMetaMethod& method)
    : receiver_(receiver), method_(method)
{
}

// Out of line: the header cannot see the application object.
void TBoundMethod::ReportException(TObject* Sender)
{
    Application->HandleException(Sender);
}

bool TNotifyEvent::Fits(const QMetaMethod& method)
{
    return method.parameterCount() == 1 && method.parameterMetaType(0) == QMetaType::fromType<TObject*>();
}

void TNotifyEvent::operator()(TObject* Sender) const
{
    Call(Sender, Q_ARG(TObject*, Sender));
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
