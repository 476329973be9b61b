// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "StdCtrls.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <limits>

namespace {

// The desktop's style for a radio button, with its circle fitted to the button's height: the
// designed buttons are 13 and 14 pixels tall, and a style's circle can be taller (Fusion's
// is 14 at 96 dots per inch and 21 at 144, adwaita-qt's 22), which the button would cut
// off, and push the caption out of the button. The circle and the gap after it shrink
// together, so that the caption keeps its share of the width; the buttons of one group
// (one parent) take the circle of the lowest, so that their captions stay in line.
class FittedRadioStyle : public QProxyStyle {
public:
    FittedRadioStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const QRect given = QProxyStyle::subElementRect(element, option, widget);
        switch (element) {
        case SE_RadioButtonIndicator:
            return Fitted(option, widget).indicator;
        case SE_RadioButtonContents:  // to the button's right edge
            return given.adjusted(-Fitted(option, widget).shift, 0, 0, 0);
        case SE_RadioButtonFocusRect:  // around the caption
            return given.translated(-Fitted(option, widget).shift, 0);
        default:
            return given;
        }
    }

    // Qt's own composition of a radio button, which some styles (adwaita-qt) do themselves
    // from their own rectangles.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_RadioButton || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton part = *button;
        part.rect = subElementRect(SE_RadioButtonIndicator, button, widget);
        drawPrimitive(PE_IndicatorRadioButton, &part, painter, widget);
        part.rect = subElementRect(SE_RadioButtonContents, button, widget);
        drawControl(CE_RadioButtonLabel, &part, painter, widget);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = subElementRect(SE_RadioButtonFocusRect, button, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    struct Fit {
        QRect indicator;
        int shift;  // how far left the caption moves
    };

    Fit Fitted(const QStyleOption* option, const QWidget* widget) const
    {
        const QRect indicator = QProxyStyle::subElementRect(SE_RadioButtonIndicator, option, widget);
        const QRect contents = QProxyStyle::subElementRect(SE_RadioButtonContents, option, widget);
        const QRect room = option->rect;
        const int side = std::min({indicator.width(), indicator.height(), LowestInGroup(widget, room.height())});
        if (side == indicator.width() && room.contains(indicator))
            return {indicator, 0};
        const int gap = contents.left() - indicator.right() - 1;
        const int fittedGap = qRound(qreal(gap) * side / indicator.width());
        const QRect fitted(indicator.left(), room.top() + (room.height() - side) / 2, side, side);
        return {fitted, contents.left() - (fitted.right() + 1 + fittedGap)};
    }

    static int LowestInGroup(const QWidget* widget, int height)
    {
        if (widget && widget->parentWidget())
            for (const QRadioButton* button :
                 widget->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                height = std::min(height, button->height());
        return height;
    }
};

}  // namespace

TButton::TButton(QWidget* parent) : TControl(new QPushButton(parent)), button_(static_cast<QPushButton*>(Widget()))
{
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] { onClick_(this); });
}

String TButton::Caption() const
{
    return button_->text();
}

void TButton::SetCaption(const String& Caption)
{
    button_->setText(Caption);
    SetSpokenName(Caption);
}

void TButton::Click()
{
    button_->click();
}

// Qt presses a button on Return only where it is a dialog's default, which also draws it
// with a frame of its own; these buttons keep their look.
bool TButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (returnKey && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            button_->click();
            return true;
        }
    }
    return TControl::eventFilter(watched, event);
}

TRadioButton::TRadioButton(QWidget* parent)
    : TControl(new QRadioButton(parent)), button_(static_cast<QRadioButton*>(Widget()))
{
    auto* style = new FittedRadioStyle;
    style->setParent(button_);  // a widget does not own its style
    button_->setStyle(style);
    SetTabStop(false);
    connect(button_, &QRadioButton::toggled, this, [this](bool checked) {
        checked_ = checked;
        SetTabStop(checked);
    });
}

String TRadioButton::Caption() const
{
    return button_->text();
}

void TRadioButton::SetCaption(const String& Caption)
{
    button_->setText(Caption);
    SetSpokenName(Caption);
}

void TRadioButton::SetChecked(bool Checked)
{
    button_->setChecked(Checked);
}

// Qt's own arrow keys go by where the buttons stand on screen, reach into nested
// panels and stop at the ends; the group here is the parent's radio buttons in tab order.
bool TRadioButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                MoveInGroup(true);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Left:
                MoveInGroup(false);
                return true;
            default:
                break;
            }
        }
    }
    return TControl::eventFilter(watched, event);
}

QList<TRadioButton*> TRadioButton::ButtonsOn(const QWidget* parent)
{
    QList<TRadioButton*> buttons;
    for (TControl* control : ControlsOn(parent))
        if (auto* button = qobject_cast<TRadioButton*>(control))
            buttons.append(button);
    return buttons;
}

// The buttons the arrow keys can reach.
QList<TRadioButton*> TRadioButton::Group() const
{
    QWidget* parent = button_->parentWidget();
    QList<TRadioButton*> group = ButtonsOn(parent);
    group.removeIf([parent](const TRadioButton* radio) {
        return !radio->button_->isVisibleTo(parent) || !radio->button_->isEnabled();
    });
    return group;
}

void TRadioButton::MoveInGroup(bool forwards)
{
    const QList<TRadioButton*> group = Group();
    if (group.isEmpty())
        return;
    const qsizetype count = group.size();
    const qsizetype next = (group.indexOf(this) + (forwards ? 1 : count - 1)) % count;
    group[next]->button_->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    group[next]->button_->click();
}

TStaticText::TStaticText(QWidget* parent) : TControl(new QLabel(parent)), label_(static_cast<QLabel*>(Widget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A description may set the font's character set after the caption.
    connect(Font(), &TFont::Changed, this, &TStaticText::ShowCaption);
}

String TStaticText::Caption() const
{
    return caption_;
}

void TStaticText::SetCaption(const String& Caption)
{
    caption_ = Caption;
    ShowCaption();
}

void TStaticText::ShowCaption()
{
    label_->setText(Font()->ToUnicode(caption_));
    SetSpokenName(label_->text());
    FitCaption();
    NameFocusControl();
}

void TStaticText::SetFocusControl(TControl* FocusControl)
{
    if (focusControl_)
        focusControl_->SetSpokenName({});
    focusControl_ = FocusControl;
    label_->setBuddy(FocusControl ? FocusControl->Widget() : nullptr);
    NameFocusControl();
}

// Qt names a control by its label only where the two share a parent; say it outright.
void TStaticText::NameFocusControl()
{
    if (focusControl_)
        focusControl_->SetSpokenName(label_->text());
}

void TStaticText::SetAutoSize(bool AutoSize)
{
    autoSize_ = AutoSize;
    FitCaption();
}

bool TStaticText::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == label_ && (type == QEvent::Show || type == QEvent::FontChange || type == QEvent::Resize))
        FitCaption();
    return TControl::eventFilter(watched, event);
}

// Measured only once shown, as a description sets the font piece by piece and each
// measurement lays the text out; and measured here rather than through
// QLabel::sizeHint, which is still stale while a font change is being delivered.
void TStaticText::FitCaption()
{
    if (!autoSize_ || !label_->isVisible())
        return;
    if (WordWrap()) {
        label_->resize(label_->width(), label_->heightForWidth(label_->width()));
        return;
    }
    const QMargins margins = label_->contentsMargins();
    label_->resize(label_->fontMetrics().size(0, label_->text()).grownBy(margins));
}

bool TStaticText::WordWrap() const
{
    return label_->wordWrap();
}

void TStaticText::SetWordWrap(bool WordWrap)
{
    label_->setWordWrap(WordWrap);
    FitCaption();
}

TEdit::TEdit(QWidget* parent) : TControl(new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget()))
{
    // The box holds text of any length. Qt's default cap of 32767 characters would cut
    // a long text short and change the number it reads as.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    connect(edit_, &QLineEdit::returnPressed, this, [this] { onReturn_(this); });
}

String TEdit::Text() const
{
    return edit_->text();
}

void TEdit::SetText(const String& Text)
{
    edit_->setText(Text);
}

String TEdit::TextHint() const
{
    return edit_->placeholderText();
}

void TEdit::SetTextHint(const String& TextHint)
{
    edit_->setPlaceholderText(TextHint);
}

void TEdit::SelectAll()
{
    edit_->selectAll();
}

void TEdit::SetAutoSize(bool AutoSize)
{
    autoSize_ = AutoSize;
    FitHeight();
}

bool TEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::FontChange)
        FitHeight();
    return TControl::eventFilter(watched, event);
}

void TEdit::FitHeight()
{
    if (autoSize_)
        edit_->resize(edit_->width(), edit_->sizeHint().height());
}
