// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Controls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <algorithm>

// Shows a control's hint for the pixel under the pointer once the pointer has rested, and
// again after each move while it shows. It follows the pointer through the events of the
// control's window, whose positions are exact: Qt 6.4 hands widgets, and the tooltip requests
// it makes, the pointer's position rounded to whole logical pixels, the global position
// too, and makes none where the rounded position leaves the window (the last device column
// and row at 2x and 3x).
class PointerHint : public QObject {
public:
    explicit PointerHint(TControl& control) : QObject(&control), control_(control)
    {
        rest_.setSingleShot(true);
        connect(&rest_, &QTimer::timeout, this, &PointerHint::Show);
        // The window is made only when it is first shown; its events pass here.
        qApp->installEventFilter(this);
    }

    // What the control shows changed: a tip on the screen names what is there now.
    void Refresh()
    {
        if (Showing())
            Show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::MouseMove && type != QEvent::Leave) ||
            watched != control_.Widget()->window()->windowHandle())
            return false;
        if (type == QEvent::MouseMove)
            Moved(static_cast<const QMouseEvent&>(*event));
        else
            Left();
        return false;
    }

private:
    void Moved(const QMouseEvent& move)
    {
        if (move.buttons() != Qt::NoButton) {  // a press hides the tip; a drag shows none
            rest_.stop();
            return;
        }
        at_ = move.position();
        // While the tip shows it follows at once, but only after Qt has handled this move:
        // a move from one widget onto another ends with Qt hiding the tip.
        rest_.start(Showing() ? 0 : control_.Widget()->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    }

    void Left()
    {
        at_.reset();
        rest_.stop();
        Hide();
    }

    // Whether another control lies over the control's own where the pointer is, such as a
    // field shown over a picture.
    bool Covered() const
    {
        const QWidget* widget = control_.Widget();
        const QWidget* under = widget->window()->childAt(at_->toPoint());
        return under && under != widget && !widget->isAncestorOf(under) && !under->isAncestorOf(widget);
    }

    void Show()
    {
        const std::optional<QPoint> pixel = at_ && !Covered() ? control_.PixelAt(*at_) : std::nullopt;
        const String hint = pixel ? control_.OnHintAt()(&control_, pixel->x(), pixel->y()) : String();
        if (hint.isEmpty()) {
            Hide();
            return;
        }
        QWidget* widget = control_.Widget();
        const QPoint global = widget->window()->mapToGlobal(at_->toPoint());
        // With the control's rectangle Qt keeps the tip up where the rounded position lies
        // outside it, though the tip is unchanged; it does not hide the tip there itself,
        // since the moves there go to the window.
        QToolTip::showText(global, hint, widget, widget->rect());
        shown_ = true;
    }

    void Hide()
    {
        if (Showing())
            QToolTip::hideText();
        shown_ = false;
    }

    bool Showing() const { return shown_ && QToolTip::isVisible(); }

    TControl& control_;
    QTimer rest_;
    std::optional<QPointF> at_;  // in the window, while the pointer is on it
    bool shown_ = false;         // the tip on screen, if any, is this one's
};

namespace {

// The key let go last, and when. The X server repeats a held key as a release and a press
// with one timestamp, and Qt's X11 platform marks the press as a repeat only where it is
// queued already as the release is handled: often it is not (seen about half the time).
struct KeyReleased {
    int key = 0;
    quint64 at = 0;
};
KeyReleased lastRelease;

bool IsRepeat(const QKeyEvent& press)
{
    return press.isAutoRepeat() ||
           (press.timestamp() != 0 && press.key() == lastRelease.key && press.timestamp() == lastRelease.at);
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ssShift : 0) | (modifiers & Qt::ControlModifier ? ssCtrl : 0) |
           (modifiers & Qt::AltModifier ? ssAlt : 0);
}

TShiftState ShiftStateOf(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? ssLeft : 0) | (buttons & Qt::RightButton ? ssRight : 0) |
           (buttons & Qt::MiddleButton ? ssMiddle : 0);
}

}  // namespace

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
//
// A shown window that only changes its size keeps its place. Qt sends its position along
// with the size, as the frame's if the frame's was the last asked for, though it means the
// client area's: the frame steps down by its title bar until the move below puts it back,
// and a window manager that reports the step in between (kwin) makes that the place read
// for the next resize. Asking for the client area's position first makes Qt send that.
void TControl::SetBounds(QPoint topLeft, QSize size)
{
    QWindow* const shownWindow = widget_->isWindow() && widget_->isVisible() ? widget_->windowHandle() : nullptr;
    if (shownWindow && topLeft == QPoint(Left(), Top())) {
        shownWindow->setPosition(shownWindow->position());
        widget_->resize(size);
        return;
    }
    widget_->resize(size);
    widget_->move(topLeft);
    if (shownWindow)
        shownWindow->setFramePosition(topLeft);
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
    switch (event->type()) {
    case QEvent::Resize:
        AlignControls();
        onResize_(this);
        break;
    case QEvent::KeyPress:
        return KeyDown(static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease: {
        const auto& release = static_cast<QKeyEvent&>(*event);
        lastRelease = {release.key(), release.timestamp()};
        break;
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(*event);
        return onMouseWheel_ && onMouseWheel_(this, ShiftStateOf(wheel.modifiers()), wheel.angleDelta().y());
    }
    case QEvent::ContextMenu:
        return ContextMenu(static_cast<QContextMenuEvent&>(*event));
    case QEvent::MouseButtonPress:
        Mouse(onMouseDown_, static_cast<QMouseEvent&>(*event));
        break;
    case QEvent::MouseMove:
        Mouse(onMouseMove_, static_cast<QMouseEvent&>(*event));
        break;
    case QEvent::MouseButtonRelease:
        Mouse(onMouseUp_, static_cast<QMouseEvent&>(*event));
        break;
    default:
        break;
    }
    return false;
}

bool TControl::KeyDown(const QKeyEvent& event)
{
    const Word key = VirtualKeyOf(event.key(), event.modifiers() & Qt::KeypadModifier);
    return key && IsShortCut(ShortCut(key, ShiftStateOf(event.modifiers())), IsRepeat(event));
}

void TControl::SetPopupMenu(TPopupMenu* PopupMenu)
{
    popupMenu_ = PopupMenu;
    if (PopupMenu)
        PopupMenu->SetWindow(widget_->window());
}

// On X11 the toolkit asks for a menu as the Menu key goes down, before the key itself
// arrives, which then goes to the menu: the request is the key, for the commands.
bool TControl::ContextMenu(const QContextMenuEvent& event)
{
    if (event.reason() == QContextMenuEvent::Keyboard)
        return IsShortCut(ShortCut(VK_APPS, 0), false);
    if (!popupMenu_)
        return false;
    OpenPopupMenu(event.globalPos());
    return true;
}

void TControl::ShowPopupMenu()
{
    if (popupMenu_)
        OpenPopupMenu(widget_->mapToGlobal(widget_->rect().center()));
}

void TControl::SetFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::OpenPopupMenu(QPoint global)
{
    popupMenu_->Popup(global.x(), global.y());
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
    delete pointerHint_;
    pointerHint_ = OnHintAt ? new PointerHint(*this) : nullptr;
}

void TControl::RefreshHint()
{
    if (pointerHint_)
        pointerHint_->Refresh();
}

// A press or release names its button, a move the buttons held. The handler only looks on:
// the toolkit goes on with the event (a right press still opens the menu).
void TControl::Mouse(const TMouseEvent& handler, const QMouseEvent& event)
{
    if (!handler)
        return;
    const Qt::MouseButtons buttons = event.type() == QEvent::MouseMove ? event.buttons() : event.button();
    const QPoint at = event.position().toPoint();
    handler(this, ShiftStateOf(event.modifiers()) | ShiftStateOf(buttons), at.x(), at.y());
}

void TControl::SetOnMouseMove(const TMouseEvent& OnMouseMove)
{
    onMouseMove_ = OnMouseMove;
    widget_->setMouseTracking(bool(OnMouseMove));
}

std::optional<QPoint> TControl::PixelAt(QPointF InWindow) const
{
    const qreal scale = widget_->devicePixelRatioF();
    // The device pixel's corner, divided by the scale and multiplied back, may fall a
    // rounding error short of it.
    const auto devicePixel = [scale](qreal logical) { return qFloor(logical * scale + 1.0 / 1024); };
    const QPoint corner = widget_->mapTo(widget_->window(), QPoint(0, 0));
    const QPoint pixel(PixelShownAt(devicePixel(InWindow.x()), scale) - corner.x(),
                       PixelShownAt(devicePixel(InWindow.y()), scale) - corner.y());
    if (!widget_->rect().contains(pixel))
        return std::nullopt;
    if (DevicePixels())
        return QPoint(devicePixel(InWindow.x()) - qRound(corner.x() * scale),
                      devicePixel(InWindow.y()) - qRound(corner.y() * scale));
    // An enlarged control is drawn in one scaling of PixelSize times the screen's, and the
    // block a logical pixel lies in is the one that scaling shows there: with the same
    // nearest-pixel rule, flooring the logical pixel by the block's size names it exactly.
    const int size = PixelSize();
    return QPoint(pixel.x() / size, pixel.y() / size);
}
