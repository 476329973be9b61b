// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Forms.h"

#include "Accessibility.h"
#include "FormReader.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QWidget>

namespace {

TFormClosedHandler formClosedHandler = nullptr;

}  // namespace

void SetFormClosedHandler(TFormClosedHandler Handler)
{
    formClosedHandler = Handler;
}

// The window of a form: closing it is the form's decision.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm* form) : form_(form) { MarkFormWindow(this); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        form_->Closed();
    }

    // Tab follows the controls' TabOrder rather than the order they were made in.
    bool focusNextPrevChild(bool next) override
    {
        QList<QWidget*> stops;
        form_->AppendTabStops(stops);
        if (stops.isEmpty())
            return false;
        const qsizetype current = stops.indexOf(focusWidget());
        const qsizetype count = stops.size();
        const qsizetype target = current < 0 ? (next ? 0 : count - 1) : (current + (next ? 1 : count - 1)) % count;
        stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    TForm* const form_;
};

TForm::TForm(TApplication*) : TControl(new FormWindow(this)), color_(clBtnFace)
{
}

TForm::~TForm()
{
    delete Widget();
}

void TForm::SetOnCopy(const TNotifyEvent& OnCopy)
{
    onCopy_ = OnCopy;
    if (!copyKeys_) {
        copyKeys_ = new QShortcut(QKeySequence::Copy, Widget());
        connect(copyKeys_, &QShortcut::activated, this, [this] { onCopy_(this); });
    }
    copyKeys_->setEnabled(bool(onCopy_));
}

String TForm::Caption() const
{
    return Widget()->windowTitle();
}

void TForm::SetCaption(const String& Caption)
{
    Widget()->setWindowTitle(Caption);
}

void TForm::SetColor(TColor Color)
{
    color_ = Color;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Window, ColorToQColor(Color));
    Widget()->setPalette(palette);
    Widget()->setAutoFillBackground(true);
}

bool TForm::Visible() const
{
    return constructing_ ? visibleAfterConstruction_ : Widget()->isVisible();
}

// A form is shown at the end of its construction, not while its description is read
// or its creation handler runs.
void TForm::SetVisible(bool Visible)
{
    if (constructing_)
        visibleAfterConstruction_ = Visible;
    else
        Widget()->setVisible(Visible);
}

void TForm::Close()
{
    Widget()->close();
}

void TForm::Construct()
{
    constructing_ = true;
    ReadForm(*this);
    onCreate_(this);
    constructing_ = false;
    SetVisible(visibleAfterConstruction_);
}

void TForm::Closed()
{
    if (formClosedHandler)
        formClosedHandler(this);
}
