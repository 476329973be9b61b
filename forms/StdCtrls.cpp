#include "StdCtrls.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TButton::TButton(QWidget* parent)
    : TControl(new QPushButton(parent)), button_(static_cast<QPushButton*>(Widget()))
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
}

void TButton::Click()
{
    button_->click();
}

TRadioButton::TRadioButton(QWidget* parent)
    : TControl(new QRadioButton(parent)), button_(static_cast<QRadioButton*>(Widget()))
{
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
}

void TRadioButton::SetChecked(bool Checked)
{
    button_->setChecked(Checked);
}

TStaticText::TStaticText(QWidget* parent)
    : TControl(new QLabel(parent)), label_(static_cast<QLabel*>(Widget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

String TStaticText::Caption() const
{
    return label_->text();
}

void TStaticText::SetCaption(const String& Caption)
{
    label_->setText(Caption);
    FitCaption();
}

void TStaticText::SetAutoSize(bool AutoSize)
{
    autoSize_ = AutoSize;
    FitCaption();
}

bool TStaticText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && (event->type() == QEvent::FontChange || event->type() == QEvent::Resize))
        FitCaption();
    return TControl::eventFilter(watched, event);
}

// Measured here rather than through QLabel::sizeHint, which is still stale while a
// font change is being delivered.
void TStaticText::FitCaption()
{
    if (!autoSize_)
        return;
    const QMargins margins = label_->contentsMargins();
    label_->resize(label_->fontMetrics().size(0, label_->text()).grownBy(margins));
}

TEdit::TEdit(QWidget* parent) : TControl(new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget()))
{
}

String TEdit::Text() const
{
    return edit_->text();
}

void TEdit::SetText(const String& Text)
{
    edit_->setText(Text);
}
