// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QRadioButton>
#include <QVersionNumber>
#include <algorithm>

// Off unless asked for (QT_LOGGING_RULES="rgbcut.accessibility.info=true"), but for warnings.
Q_LOGGING_CATEGORY(lcAccessibility, "rgbcut.accessibility", QtWarningMsg)

namespace {

// Stands for the radio group of its parent widget, which has no widget of its own. As
// a child object of that parent it lives as long as the buttons, and Qt drops its
// accessible interface when it goes.
class RadioGroupObject : public QObject {
    Q_OBJECT
public:
    explicit RadioGroupObject(QWidget* parent) : QObject(parent) {}
    QWidget* Parent() const { return static_cast<QWidget*>(parent()); }
};

// The group object of the radio buttons on `parent`, made when first asked for; none
// where fewer than two buttons make no choice.
RadioGroupObject* radioGroupOn(QWidget* parent)
{
    if (TRadioButton::ButtonsOn(parent).size() < 2)
        return nullptr;
    if (auto* group = parent->findChild<RadioGroupObject*>(QString(), Qt::FindDirectChildrenOnly))
        return group;
    return new RadioGroupObject(parent);
}

// Set on the window of every form.
const char* const formWindowMark = "rgbcutFormWindow";

QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Forms and panels: their controls in tab order, a radio group standing where its
// first button would.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(Children().indexOf(child));
    }

private:
    QList<QAccessibleInterface*> Children() const
    {
        RadioGroupObject* group = radioGroupOn(widget());
        QList<QAccessibleInterface*> children;
        for (TControl* control : TControl::ControlsOn(widget())) {
            QObject* shown = group && qobject_cast<TRadioButton*>(control) ? static_cast<QObject*>(group)
                                                                             : control->Widget();
            QAccessibleInterface* accessible = accessibleOf(shown);
            if (accessible && !children.contains(accessible))
                children.append(accessible);
        }
        return children;
    }
};

// A panel goes by its caption, unless a hint names it.
class PanelAccessible : public ContainerAccessible {
public:
    PanelAccessible(QWidget* widget, const TPanel* panel) : ContainerAccessible(widget, QAccessible::Pane), panel_(panel)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString text = ContainerAccessible::text(t);
        return t == QAccessible::Name && text.isEmpty() ? panel_->Caption().trimmed() : text;
    }

private:
    const TPanel* const panel_;
};

// The texts beside a radio group on its rows, left of it then right of it, by position.
struct GroupLabels {
    QList<QLabel*> left;
    QList<QLabel*> right;
};

GroupLabels labelsBeside(const QWidget* parent, const QList<TRadioButton*>& buttons)
{
    QRect area;
    for (const TRadioButton* button : buttons)
        area |= button->Widget()->geometry();
    GroupLabels labels;
    for (TControl* control : TControl::ControlsOn(parent)) {
        auto* text = qobject_cast<TStaticText*>(control);
        const QRect at = control->Widget()->geometry();
        // A text that labels another control is that control's name, not the group's.
        if (!text || text->FocusControl() || at.bottom() < area.top() || at.top() > area.bottom())
            continue;
        auto* label = static_cast<QLabel*>(control->Widget());
        if (at.right() < area.left())
            labels.left.append(label);
        else if (at.left() > area.right())
            labels.right.append(label);
    }
    const auto byLeft = [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); };
    std::stable_sort(labels.left.begin(), labels.left.end(), byLeft);
    std::stable_sort(labels.right.begin(), labels.right.end(), byLeft);
    return labels;
}

QString joinedCaptions(const QList<QLabel*>& labels)
{
    QStringList captions;
    for (const QLabel* label : labels)
        if (!label->accessibleName().isEmpty())  // the caption's words, as the text gives them
            captions.append(label->accessibleName());
    return captions.join(' ');
}

// The radio buttons of one parent as a group of their own. Its name reads the texts
// beside it with an ellipsis where the choice goes: "Cut is perpendicular to … axis".
// Screen readers speak that name on entering the group. Qt 6.4 maps the role to a
// panel: its bridge has no grouping role to give.
class GroupAccessible : public QAccessibleObject {
public:
    explicit GroupAccessible(RadioGroupObject* group) : QAccessibleObject(group) {}

    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        const QList<TRadioButton*> buttons = Buttons();
        QAccessible::State state;
        state.invisible = std::none_of(buttons.cbegin(), buttons.cend(),
                                       [](const TRadioButton* button) { return button->Widget()->isVisible(); });
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        const GroupLabels labels = labelsBeside(Parent(), Buttons());
        const QString left = joinedCaptions(labels.left);
        const QString right = joinedCaptions(labels.right);
        if (left.isEmpty() || right.isEmpty())
            return left + right;
        return left + QStringLiteral(" … ") + right;
    }
    QRect rect() const override
    {
        QRect area;
        for (const TRadioButton* button : Buttons())
            if (QAccessibleInterface* accessible = accessibleOf(button->Widget()))
                area |= accessible->rect();
        return area;
    }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return accessibleOf(Parent()); }
    int childCount() const override { return static_cast<int>(Buttons().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<TRadioButton*> buttons = Buttons();
        return index >= 0 && index < buttons.size() ? accessibleOf(buttons[index]->Widget()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QList<TRadioButton*> buttons = Buttons();
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (child && child->object() == buttons[i]->Widget())
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        for (const TRadioButton* button : Buttons())
            if (button->Widget()->hasFocus())
                return accessibleOf(button->Widget());
        return nullptr;
    }
    // No label relation: Orca speaks the first relation's label before any name not made
    // of its words, which said the sentence's start twice.

private:
    QWidget* Parent() const { return static_cast<RadioGroupObject*>(object())->Parent(); }
    QList<TRadioButton*> Buttons() const { return TRadioButton::ButtonsOn(Parent()); }
};

// Qt's own radio button, but a child of its group, and toggled at once rather than
// after the animated press.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QAccessibleInterface* parent() const override
    {
        RadioGroupObject* group = radioGroupOn(widget()->parentWidget());
        return group ? accessibleOf(group) : QAccessibleWidget::parent();
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

// A passing message of a window, such as what a command did: no widget, but a
// notification that screen readers speak when it shows. Qt 6.4 sends a changed name or
// description with the object in place of the text, which Orca cannot speak.
class NoticeObject : public QObject {
    Q_OBJECT
public:
    explicit NoticeObject(QWidget* window) : QObject(window) {}
    QWidget* Window() const { return static_cast<QWidget*>(parent()); }

    String text;
};

class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(NoticeObject* notice) : QAccessibleObject(notice) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = Notice()->text.isEmpty();
        return state;
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Notice()->text : QString(); }
    QRect rect() const override { return {}; }
    QWindow* window() const override { return Notice()->Window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return accessibleOf(Notice()->Window()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    NoticeObject* Notice() const { return static_cast<NoticeObject*>(object()); }
};

// Qt's own edit box, but reporting its text as one run of (no) attributes. Qt 6.4's
// reports an empty run at each offset, from which Orca drops the value's last character
// on focus ("12" for 128).
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.selectable = true;
        state.selected = Edit()->hasSelectedText();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            Edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // Text
    QString text(int startOffset, int endOffset) const override
    {
        return startOffset <= endOffset ? Edit()->text().mid(startOffset, endOffset - startOffset) : QString();
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QFontMetrics metrics(Edit()->font());
        const QString before = Edit()->text().left(offset);
        const QRect area = Edit()->contentsRect();
        const QRect shown(area.left() + metrics.horizontalAdvance(before), area.top(),
                          metrics.horizontalAdvance(Edit()->text().at(offset)), area.height());
        return shown.translated(Edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    // Editing
    void deleteText(int startOffset, int endOffset) override
    {
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { Edit()->setText(Edit()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

template <class Control>
Control* controlOf(QWidget* widget)
{
    return qobject_cast<Control*>(TControl::Of(widget));
}

QAccessibleInterface* layerAccessible(const QString&, QObject* object)
{
    if (auto* group = qobject_cast<RadioGroupObject*>(object))
        return new GroupAccessible(group);
    if (auto* notice = qobject_cast<NoticeObject*>(object))
        return new NoticeAccessible(notice);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Qt calls a bare top-level widget a client area; the layer's forms are windows.
    if (widget->property(formWindowMark).toBool())
        return new ContainerAccessible(widget, QAccessible::Window);
    if (const TPanel* panel = controlOf<TPanel>(widget))
        return new PanelAccessible(widget, panel);
    // Screen readers announce the image as a graphic rather than a bare widget.
    if (controlOf<TImage>(widget) || controlOf<TPaintBox>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (auto* button = qobject_cast<QRadioButton*>(widget); button && controlOf<TRadioButton>(widget))
        return new RadioAccessible(button);
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && controlOf<TEdit>(widget))
        return new EditAccessible(edit);
    return nullptr;
}

// A screen reader started after the program turns accessibility on through the
// org.a11y.Status properties on the session bus. Qt before 6.9 reads them only when the
// program starts or the accessibility bus appears, and never after: its private
// connection object DBusConnection does so in its slot serviceRegistered(). (From 6.9
// on, that object follows the properties itself.) Nothing public reaches it, made
// without a parent, so it is caught being made, by the child it takes, and the slot is
// called again whenever the status turns on.
//
// On an X11 desktop the bus launcher also leaves the bus's address on the root window.
// Finding it there, the connection connects at once and takes itself for enabled, but
// says so from its constructor, before Qt's bridge listens; serviceRegistered() then
// sees nothing change. So where the connection already has its bus, the signal the
// bridge missed is sent again.
//
// It is made with Qt's accessibility bridge, at the first question about accessibility,
// so this must be the first to ask: made any later, it catches nothing, and says so.
class AccessibilityStatus : public QObject {
    Q_OBJECT
public:
    explicit AccessibilityStatus(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        QAccessible::isActive();  // makes the platform's bridge, with its connection, now
        qApp->removeEventFilter(this);
        if (!qtConnection_) {
            ReportNothingCaught();
            return;
        }
        QDBusConnection::sessionBus().connect(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("PropertiesChanged"), this,
                                              SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && qstrcmp(watched->metaObject()->className(), "DBusConnection") == 0 &&
            watched->metaObject()->indexOfSlot("serviceRegistered()") >= 0 &&
            watched->metaObject()->indexOfSignal("enabledChanged(bool)") >= 0)
            qtConnection_ = watched;
        return false;
    }

private slots:
    void PropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
    {
        const bool turnedOn = changed.value(QStringLiteral("IsEnabled")).toBool() ||
                              changed.value(QStringLiteral("ScreenReaderEnabled")).toBool();
        if (interface != QLatin1String("org.a11y.Status") || !turnedOn || !qtConnection_ || QAccessible::isActive())
            return;
        QMetaObject::invokeMethod(qtConnection_, "serviceRegistered");
        // Connected, it would have told the bridge at once, unless it was enabled already.
        if (!QAccessible::isActive() && QDBusConnection(QStringLiteral("a11y")).isConnected())
            QMetaObject::invokeMethod(qtConnection_, "enabledChanged", Q_ARG(bool, true));
    }

private:
    // Where a screen reader could come (a desktop platform with a session bus), missing
    // the connection means it would not find the program.
    static void ReportNothingCaught()
    {
        const QString platform = QGuiApplication::platformName();
        if ((platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) &&
            QDBusConnection::sessionBus().isConnected())
            qCWarning(lcAccessibility) << "Qt's AT-SPI connection was not caught, so a screen reader started later"
                                          " will not find the program: accessibility was asked about before"
                                          " InstallAccessibility(), or this Qt's internals differ.";
        else
            qCInfo(lcAccessibility) << "No AT-SPI connection on platform" << platform;
    }

    QPointer<QObject> qtConnection_;
};

// By the Qt the program runs on, not the one it was built with: on a later one, this would
// follow the status beside Qt, or, where Qt's connection object has changed, catch nothing
// and warn that a screen reader would not find the program when it would.
void FollowAccessibilityStatus()
{
    if (QtFollowsAccessibilityStatus(QLibraryInfo::version()))
        return;
    if (qApp && !qApp->findChild<AccessibilityStatus*>(QString(), Qt::FindDirectChildrenOnly))
        new AccessibilityStatus(qApp);
}

}  // namespace

bool QtFollowsAccessibilityStatus(const QVersionNumber& Version)
{
    return Version >= QVersionNumber(6, 9);
}

void MarkFormWindow(QWidget* window)
{
    window->setProperty(formWindowMark, true);
}

void InstallAccessibility()
{
    static const bool installed = (QAccessible::installFactory(layerAccessible), true);
    Q_UNUSED(installed)
    FollowAccessibilityStatus();
}

void SetDescription(TControl* Control, const String& Description)
{
    Control->Widget()->setAccessibleDescription(Description);
}

void DescribeShown(TControl* Control, const String& Description)
{
    SetDescription(Control, Description);
    // A window with no control that takes the focus, as the drawing window, has the
    // keyboard itself: it is the active window, with no focus widget.
    QWidget* focused = QApplication::focusWidget();
    QWidget* window = focused ? focused->window() : QApplication::activeWindow();
    if (!window)
        return;
    auto* notice = window->findChild<NoticeObject*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new NoticeObject(window);
    notice->text = Description;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#include "Accessibility.moc"
