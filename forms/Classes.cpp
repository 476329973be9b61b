#include "Classes.h"

#include "Forms.h"

TNotifyEvent::TNotifyEvent(QObject* receiver, const QMetaMethod& method)
    : receiver_(receiver), method_(method)
{
}

void TNotifyEvent::operator()(TObject* Sender) const
{
    if (receiver_.isNull())
        return;
    try {
        method_.invoke(receiver_.data(), Qt::DirectConnection, Q_ARG(TObject*, Sender));
    } catch (...) {
        Application->HandleException(Sender);
    }
}
