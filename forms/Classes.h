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
