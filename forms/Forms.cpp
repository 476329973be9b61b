// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Forms.h"

#include "Accessibility.h"
#include "FormReader.h"
#include "WindowFrames.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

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

namespace {

// The frame the forms were designed with: the borders and title bar of a sizeable window
// at 96 dots per inch on the platform they were drawn on. It stands for the frame a
// window manager draws until the window manager tells.
constexpr QMargins designedFrame{4, 23, 4, 4};

// How long a window manager that tells its frame only once the window is framed is
// listened to, and how long what it tells must hold.
constexpr int frameWaitMs = 2000;
constexpr int frameHeldMs = 150;

bool holding = false;
QList<QPointer<TForm>> heldForms;  // in the order first shown

}  // namespace

TForm::TForm(TApplication*)
    : TControl(new FormWindow(this)), color_(clBtnFace), actionList_(new TActionList(this)), frame_(designedFrame)
{
    connect(actionList_, &TActionList::Changed, this,
            [this] { Widget()->setAccessibleDescription(actionList_->KeysDescription()); });
}

TForm::~TForm()
{
    Release();
    delete Widget();
}

bool TForm::IsShortCut(TShortCut ShortCut, bool Repeated)
{
    return actionList_->ExecuteShortCut(ShortCut, Repeated);
}

QRect TForm::WorkArea() const
{
    const QScreen* screen = Widget()->screen();
    return screen ? screen->availableGeometry() : QRect();
}

void TForm::KeepInWorkArea()
{
    const QRect area = WorkArea();
    if (area.isEmpty())
        return;
    const int left = std::max(area.left(), std::min(Left(), area.right() + 1 - Width()));
    const int top = std::max(area.top(), std::min(Top(), area.bottom() + 1 - Height()));
    if (left != Left() || top != Top())
        SetBounds({left, top}, Widget()->size());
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

int TForm::Width() const
{
    return ClientWidth() + frame_.left() + frame_.right();
}

void TForm::SetWidth(int Width)
{
    outerWidth_ = Width;
    TControl::SetWidth(Width - frame_.left() - frame_.right());
}

int TForm::Height() const
{
    return ClientHeight() + frame_.top() + frame_.bottom();
}

void TForm::SetHeight(int Height)
{
    outerHeight_ = Height;
    TControl::SetHeight(Height - frame_.top() - frame_.bottom());
}

void TForm::SetClientWidth(int ClientWidth)
{
    outerWidth_.reset();
    TControl::SetWidth(ClientWidth);
}

void TForm::SetClientHeight(int ClientHeight)
{
    outerHeight_.reset();
    TControl::SetHeight(ClientHeight);
}

bool TForm::Visible() const
{
    return constructing_ ? visibleAfterConstruction_ : held_ || Widget()->isVisible();
}

// A form is shown at the end of its construction, not while its description is read
// or its creation handler runs.
void TForm::SetVisible(bool Visible)
{
    if (constructing_) {
        visibleAfterConstruction_ = Visible;
    } else if (Visible && holding) {
        Hold();
    } else {
        Release();
        Widget()->setVisible(Visible);
    }
}

void TForm::HoldShowingUntilEventLoop()
{
    if (holding)
        return;
    holding = true;
    // The window manager works out its frame while the forms are made, and usually has
    // answered by the time the event loop runs.
    AskFrameToCome();
    QObject* const application = QCoreApplication::instance();
    QMetaObject::invokeMethod(
        application, [application] { WhenFrameToComeKnown(application, &TForm::ShowHeldForms); }, Qt::QueuedConnection);
}

void TForm::Hold()
{
    if (held_)
        return;
    held_ = true;
    heldForms.append(this);
}

void TForm::Release()
{
    held_ = false;
    heldForms.removeAll(this);
}

// Newest first: the form shown last is the one the user meets first. A window manager
// that keeps new windows clear of those there (awesome) places it first, and it takes
// the focus, as when each show activates its window in turn.
void TForm::ShowHeldForms(std::optional<QMargins> frame)
{
    holding = false;
    const QList<QPointer<TForm>> forms = std::exchange(heldForms, {});
    QPointer<TForm> newest;
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        if (!*form)
            continue;
        (*form)->ShowHeld(!newest, frame);
        if (!newest)
            newest = *form;
    }
    if (newest)
        newest->Widget()->activateWindow();
}

void TForm::ShowHeld(bool activate, std::optional<QMargins> frame)
{
    held_ = false;
    QWidget* const window = Widget();
    if (frame)
        FitToFrame(*frame);
    // Shown without taking the focus from the one shown first.
    const bool quietly = !activate && !window->testAttribute(Qt::WA_ShowWithoutActivating);
    if (quietly)
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setVisible(true);
    if (quietly)
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (!frame && (outerWidth_ || outerHeight_) && FrameWillBeTold())
        WatchFrame();
}

void TForm::FitToFrame(QMargins frame)
{
    frame_ = frame;
    QSize client = Widget()->size();
    if (outerWidth_)
        client.setWidth(*outerWidth_ - frame.left() - frame.right());
    if (outerHeight_)
        client.setHeight(*outerHeight_ - frame.top() - frame.bottom());
    if (client == Widget()->size())
        return;
    if (Widget()->isVisible())
        ResizeClientArea(Widget()->windowHandle(), client);
    else
        Widget()->resize(client);
}

// Some window managers (awesome) tell the frame piece by piece as they build it: a frame
// told counts once it has held a while. The watch ends with its object.
void TForm::WatchFrame()
{
    auto* const watch = new QObject(this);
    auto* const held = new QTimer(watch);
    held->setSingleShot(true);
    const auto told = std::make_shared<std::optional<QMargins>>();
    const auto fit = [this, watch, told] {
        if (*told)
            FitToFrame(**told);
        watch->deleteLater();
    };
    WatchFrameDrawn(Widget()->windowHandle(), watch, [held, told](std::optional<QMargins> frame) {
        if (frame == *told)
            return;
        *told = frame;
        if (frame)
            held->start(frameHeldMs);
        else
            held->stop();
    });
    connect(held, &QTimer::timeout, watch, fit);
    QTimer::singleShot(frameWaitMs, watch, fit);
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
    Release();  // a form closed before its window was shown stays hidden
    if (formClosedHandler)
        formClosedHandler(this);
}
