// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Classes.h"

#include <QtGlobal>
#include <exception>

namespace {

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

TExceptionReporter exceptionReporter = LogException;

}  // namespace

void SetExceptionReporter(TExceptionReporter Reporter)
{
    exceptionReporter = Reporter ? Reporter : LogException;
}

TBoundMethod::TBoundMethod(QObject* receiver, const QMetaMethod& method)
    : receiver_(receiver), method_(method)
{
}

void TBoundMethod::ReportException(TObject* Sender)
{
    exceptionReporter(Sender);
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
