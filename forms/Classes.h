#pragma once
// The root of the layer's classes and the event type handlers are bound through.

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

using String = QString;
using Byte = std::uint8_t;

class TObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    String Name() const { return objectName(); }
};

// A handler bound by name: a method of a form that takes the sending object.
// Calling it never lets an exception escape: errors go to Application->HandleException.
class TNotifyEvent {
public:
    TNotifyEvent() = default;
    TNotifyEvent(QObject* receiver, const QMetaMethod& method);
    explicit operator bool() const { return !receiver_.isNull(); }
    void operator()(TObject* Sender) const;
    friend bool operator==(const TNotifyEvent& a, const TNotifyEvent& b)
    {
        return a.receiver_ == b.receiver_ && a.method_ == b.method_;
    }

private:
    QPointer<QObject> receiver_;
    QMetaMethod method_;
};
