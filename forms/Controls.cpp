// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Controls.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QtMath>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <algorithm>

TControl::TControl(QWidget* widget) : widget_(widget)
{
    if (!widget_->isWindow())
        setParent(widget_);
    widget_->installEventFilter(this);
    connect(&font_, &TFont::Changed, this, [this] {
        parentFont_ = false;
        ApplyFont();
    });
}

int TControl::Left() const
{
    return widget_->isWindow() ? widget_->frameGeometry().left() : widget_->x();
}

void TControl::SetLeft(int Left)
{
    SetBounds({Left, Top()}, widget_->size());
}

int TControl::Top() const
{
    return widget_->isWindow() ? widget_->frameGeometry().top() : widget_->y();
}

void TControl::SetTop(int Top)
{
    SetBounds({Left(), Top}, widget_->size());
}

int TControl::Width() const
{
    return widget_->width();
}

void TControl::SetWidth(int Width)
{
    SetBounds({Left(), Top()}, {Width, widget_->height()});
    AlignControls();
}

int TControl::Height() const
{
    return widget_->height();
}

void TControl::SetHeight(int Height)
{
    SetBounds({Left(), Top()}, {widget_->width(), Height});
    AlignControls();
}

// A window's Left and Top are its frame's. QWidget::move means that too, but once the
// window is on the screen Qt can apply it only when it knows the frame: until the window
// manager has told it, a move or resize sends the frame's position as the client area's
// and switches the window to StaticGravity, so a reparenting window manager sets the
// client area there. QWindow::setFramePosition asks for NorthWestGravity at that
// position, which puts the frame's corner there whenever the manager adds its frame.
void TControl::SetBounds(QPoint topLeft, QSize size)
{
    widget_->resize(size);
    widget_->move(topLeft);
    if (widget_->isWindow() && widget_->isVisible())
        widget_->windowHandle()->setFramePosition(topLeft);
}

void TControl::SetAlign(TAlign Align)
{
    align_ = Align;
    if (align_ == alClient && widget_->parentWidget())
        widget_->setGeometry(widget_->parentWidget()->rect());
    AlignControls();
}

bool TControl::Visible() const
{
    return widget_->isVisibleTo(widget_->parentWidget() ? widget_->parentWidget() : widget_);
}

void TControl::SetVisible(bool Visible)
{
    widget_->setVisible(Visible);
}

bool TControl::TabStop() const
{
    return widget_->focusPolicy() & Qt::TabFocus;
}

void TControl::SetTabStop(bool TabStop)
{
    const int policy = widget_->focusPolicy();
    widget_->setFocusPolicy(Qt::FocusPolicy(TabStop ? policy | Qt::StrongFocus : policy & ~Qt::TabFocus));
}

void TControl::SetParentFont(bool ParentFont)
{
    parentFont_ = ParentFont;
    ApplyFont();
}

String TControl::Hint() const
{
    return widget_->accessibleDescription();
}

void TControl::SetHint(const String& Hint)
{
    widget_->setAccessibleDescription(Hint);
    if (!widget_->isWindow() && widget_->metaObject()->indexOfProperty("text") < 0)
        SetSpokenName(Hint);
}

void TControl::SetSpokenName(const String& Name)
{
    const QChar nextLengthVariant(0x9c);
    widget_->setAccessibleName(Name.section(nextLengthVariant, 0, 0).trimmed());
}

TControl* TControl::FindComponent(const String& Name) const
{
    return widget_->findChild<TControl*>(Name);
}

TControl* TControl::Of(const QWidget* widget)
{
    return widget->findChild<TControl*>(QString(), Qt::FindDirectChildrenOnly);
}

QList<TControl*> TControl::ControlsOn(const QWidget* parent)
{
    QList<TControl*> controls;
    for (QObject* child : parent->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget && !childWidget->isWindow())
            if (TControl* control = Of(childWidget))
                controls.append(control);
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return controls;
}

void TControl::AppendTabStops(QList<QWidget*>& stops) const
{
    for (TControl* control : ControlsOn(widget_)) {
        QWidget* widget = control->Widget();
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (control->TabStop())
            stops.append(widget);
        control->AppendTabStops(stops);
    }
}

bool TControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    if (event->type() == QEvent::Resize)
        AlignControls();
    if (onHintAt_)
        return FollowPointer(event);
    return false;
}

// Children aligned to the client area follow its size, also while the window is
// hidden and Qt holds its resize events back.
void TControl::AlignControls()
{
    for (TControl* control : ControlsOn(widget_))
        if (control->Align() == alClient)
            control->Widget()->setGeometry(widget_->rect());
}

void TControl::ApplyFont()
{
    if (parentFont_) {
        widget_->setFont(QFont());
        return;
    }
    widget_->setFont(font_.ToQFont(widget_->parentWidget() ? widget_->parentWidget()->font() : QFont()));
    if (font_.Color() == clWindowText)
        return;
    QPalette palette = widget_->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, ColorToQColor(font_.Color()));
    widget_->setPalette(palette);
}

void TControl::SetOnHintAt(const THintAtEvent& OnHintAt)
{
    onHintAt_ = OnHintAt;
    if (!OnHintAt)
        return;
    // Where exactly the pointer is, which the tooltip's own request rounds.
    widget_->setMouseTracking(true);
    // A value is looked up while working in another window, such as the one that drew it.
    widget_->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
}

// Qt 6.4 hands a widget the pointer's position rounded to whole logical pixels; the
// global position is exact.
bool TControl::FollowPointer(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        pointer_ = widget_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition());
        return false;
    case QEvent::Leave:
        pointer_.reset();
        return false;
    case QEvent::ToolTip:
        ShowHintAt(static_cast<QHelpEvent&>(*event));
        return true;
    default:
        return false;
    }
}

// The tip stays up while the pointer is on the control; each move asks again.
void TControl::ShowHintAt(const QHelpEvent& event)
{
    const QPoint at = PointerAt(event);
    const String hint = onHintAt_(this, at.x(), at.y());
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event.globalPos(), hint, widget_, widget_->rect());
}

// The pixel the pointer is on. On a scaled screen the pointer lies between whole
// pixels, and the request's rounded position would often name the next pixel.
QPoint TControl::PointerAt(const QHelpEvent& event) const
{
    if (!pointer_ || pointer_->toPoint() != event.pos())  // a request not from the last move
        return event.pos();
    // A scaled picture shows at each device pixel the pixel under that device pixel's
    // centre, or the first of two where the centre falls on the border between them.
    const qreal ratio = widget_->devicePixelRatioF();
    const auto shownAt = [ratio](qreal logical) { return qCeil((qRound(logical * ratio) + 0.5) / ratio) - 1; };
    return {shownAt(pointer_->x()), shownAt(pointer_->y())};
}
