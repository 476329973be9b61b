// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "ExtCtrls.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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

// Paints a 32-bit copy of the bitmap, which the screen takes without conversion.
// The copy is brought up to date row by row: only rows handed out for writing,
// or touched by the canvas, since the last paint are converted.
class ImageView : public QWidget {
public:
    ImageView(QWidget* parent, TPicture& picture) : QWidget(parent), picture_(picture)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void SetZoom(int zoom)
    {
        zoom_ = zoom;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        Synchronise();
        QPainter painter(this);
        // On a screen of several device pixels to the pixel each picture pixel becomes
        // a block of its own colour: never smoothed into its neighbours.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Enlarged in the one scaling the screen's own scale goes through too, so that each
        // device pixel shows the picture pixel under its centre.
        const QRect covered(0, 0, shown_.width() * zoom_, shown_.height() * zoom_);
        painter.drawImage(covered, shown_);
        // Where the control is larger than its picture, its background shows.
        if (rect() != covered)
            for (const QRect& uncovered : QRegion(rect()).subtracted(covered))
                painter.fillRect(uncovered, palette().window());
    }

private:
    void Synchronise();

    TPicture& picture_;
    QImage shown_;
    int zoom_ = 1;
};

namespace {

// B,G,R bytes to 0xffRRGGBB. On a little-endian machine three 32-bit words hold four
// pixels in order, so four pixels take a few shifts instead of twelve byte loads:
// twice as fast as a pixel at a time, which the compiler does not vectorise.
void convertRow(const uchar* from, quint32* to, int width)
{
    constexpr quint32 opaque = 0xFF000000u;
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 4 <= width; x += 4, from += 12) {
            quint32 word[3];
            std::memcpy(word, from, sizeof word);
            to[x] = opaque | word[0];
            to[x + 1] = opaque | word[0] >> 24 | word[1] << 8;
            to[x + 2] = opaque | word[1] >> 16 | word[2] << 16;
            to[x + 3] = opaque | word[2] >> 8;
        }
    }
    for (; x < width; ++x, from += 3)
        to[x] = opaque | quint32(from[2]) << 16 | quint32(from[1]) << 8 | from[0];
}

}  // namespace

void ImageView::Synchronise()
{
    TBitmap& bitmap = *picture_.Bitmap();
    const auto [first, last] = bitmap.TakeTouchedRows();  // every row, after a resize
    const QImage& source = bitmap.Image();
    if (shown_.size() != source.size())
        shown_ = QImage(source.size(), QImage::Format_RGB32);
    for (int y = first; y <= last; ++y)
        convertRow(source.constScanLine(y), reinterpret_cast<quint32*>(shown_.scanLine(y)), source.width());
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
