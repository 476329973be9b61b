// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "ExtCtrls.h"

#include "ImageView.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

TPanel::TPanel(QWidget* parent) : TControl(new QFrame(parent))
{
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Keep the panel's own face colour rather than taking on its form's.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
}

void TPanel::SetCaption(const String& Caption)
{
    caption_ = Caption;
    Widget()->update();
}

TImage::TImage(QWidget* parent) : TControl(new ImageView(parent, picture_))
{
    connect(picture_.Bitmap(), &TBitmap::Changed, Widget(), qOverload<>(&QWidget::update));
}

void TImage::Repaint()
{
    Widget()->repaint();
    RefreshHint();
}

void TImage::SetZoom(int Zoom)
{
    zoom_ = std::max(Zoom, 1);
    static_cast<ImageView*>(Widget())->SetZoom(zoom_);
}

void TImage::SetOverlay(const TOverlay& Overlay)
{
    overlay_ = Overlay;
    std::vector<ImageView::OverlayPixel> shown;
    for (const TOverlayPixel& pixel : Overlay)
        shown.push_back({QPoint(pixel.Pixel.X, pixel.Pixel.Y), 0xFF000000u | quint32(GetRValue(pixel.Color)) << 16 |
                                                                   quint32(GetGValue(pixel.Color)) << 8 |
                                                                   GetBValue(pixel.Color)});
    static_cast<ImageView*>(Widget())->SetOverlay(std::move(shown));
}

TPaintBox::TPaintBox(QWidget* parent)
    : TControl(new DeviceImageView(parent, bitmap_, [this] { onPaint_(this); }))
{
}

double TPaintBox::Scale() const
{
    return Widget()->devicePixelRatioF();
}

void TPaintBox::Invalidate()
{
    static_cast<DeviceImageView*>(Widget())->Invalidate();
}

void TPaintBox::Repaint()
{
    Invalidate();
    Widget()->repaint();
    RefreshHint();
}

void TPaintBox::RepaintParts(const std::vector<TRect>& Parts)
{
    auto* view = static_cast<DeviceImageView*>(Widget());
    QRegion shown;
    for (const TRect& part : Parts)
        shown |= view->InvalidatePart(QRect(QPoint(part.Left, part.Top), QPoint(part.Right - 1, part.Bottom - 1)));
    view->repaint(shown);
    RefreshHint();
}

std::vector<TRect> TPaintBox::StaleParts() const
{
    std::vector<TRect> parts;
    for (const QRect& part : static_cast<const DeviceImageView*>(Widget())->StaleParts())
        parts.push_back({part.left(), part.top(), part.right() + 1, part.bottom() + 1});
    return parts;
}

TTimer::TTimer(QObject* Owner) : TObject(Owner), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &TTimer::Tick);
}

void TTimer::SetEnabled(bool Enabled)
{
    if (Enabled == enabled_)
        return;
    enabled_ = Enabled;
    if (!enabled_) {
        timer_->stop();
        return;
    }
    clock_.start();
    ticks_ = 0;
    ScheduleNext();
}

void TTimer::SetInterval(double Interval)
{
    interval_ = std::max(Interval, 1.0);
    if (enabled_) {
        clock_.start();
        ticks_ = 0;
        ScheduleNext();
    }
}

// Whole milliseconds are all a timer takes: each tick is aimed at its place on the
// schedule, so the intervals average out to Interval exactly.
void TTimer::ScheduleNext()
{
    const double due = (ticks_ + 1) * interval_;
    const double remaining = due - clock_.nsecsElapsed() / 1e6;
    timer_->start(std::max(0, int(std::lround(remaining))));
}

// A handler may end the program or disable the timer; neither leaves another tick behind.
void TTimer::Tick()
{
    ++ticks_;
    const double late = clock_.nsecsElapsed() / 1e6 - ticks_ * interval_;
    if (late > interval_)  // fell behind (the machine was busy): skip what was missed
        ticks_ += qint64(late / interval_);
    onTimer_(this);
    if (enabled_)
        ScheduleNext();
}

double RefreshRate(const TControl* Control)
{
    const QScreen* screen = Control->Widget()->screen();
    const double rate = screen ? screen->refreshRate() : 0;
    return rate > 0 ? rate : 60;
}
