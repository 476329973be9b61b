// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "ExtCtrls.h"

#include <QApplication>
#include <QFrame>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

// Shows the 24-bit bitmap on a screen of 32 bits a pixel. Mostly through a 32-bit copy,
// which the painter enlarges to the zoom and the screen's scale; the copy is brought up
// to date row by row: only rows handed out for writing, or touched by the canvas, since
// the last paint are converted. When every row has changed, as after a step, and each
// picture pixel covers whole pixels of the window (the zoom times a whole-number scale),
// the rows are converted straight into the window instead, each pixel repeated across
// its block and each row down it: what the painter would do from the copy, without the copy.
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
    void paintEvent(QPaintEvent* event) override
    {
        TBitmap& bitmap = *picture_.Bitmap();
        const auto [first, last] = bitmap.TakeTouchedRows();  // every row, after a resize
        QPainter painter(this);
        const QRect covered(0, 0, bitmap.Width() * zoom_, bitmap.Height() * zoom_);
        const bool everyRow = first == 0 && last == bitmap.Height() - 1;
        if (!(everyRow && PaintStraight(painter, event->region() & covered))) {
            Synchronise(first, last);
            // On a screen of several device pixels to the pixel each picture pixel becomes
            // a block of its own colour: never smoothed into its neighbours.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            // Enlarged in the one scaling the screen's own scale goes through too, so that each
            // device pixel shows the picture pixel under its centre.
            painter.drawImage(covered, shown_);
        }
        // Where the control is larger than its picture, its background shows.
        if (rect() != covered)
            for (const QRect& uncovered : QRegion(rect()).subtracted(covered))
                painter.fillRect(uncovered, palette().window());
    }

private:
    bool PaintStraight(QPainter& painter, const QRegion& region);
    void Synchronise(int first, int last);

    TPicture& picture_;
    QImage shown_;
    // Whether the copy holds every row but those touched since the last paint.
    bool shownCurrent_ = false;
    int zoom_ = 1;
};

namespace {

// B,G,R bytes to 0xffRRGGBB from pixel `x` on. On a little-endian machine three 32-bit words
// hold four pixels in order, so four pixels take a few shifts instead of twelve byte loads:
// twice as fast as a pixel at a time, which the compiler does not vectorise.
void convertRowFrom(int x, const uchar* from, quint32* to, int width)
{
    constexpr quint32 opaque = 0xFF000000u;
    from += 3 * x;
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

#if defined(__x86_64__) || defined(__i386__)
// One byte shuffle turns four pixels into four words: twice as fast again, which
// a step needs, since it converts every row. Returns the pixels done; each 16-byte load
// takes 12, so the last pixels of the row are left to the words, never read beyond it.
__attribute__((target("ssse3"))) int convertRowShuffled(const uchar* from, quint32* to, int width)
{
    const __m128i toWords = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; 3 * x + 16 <= 3 * width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(_mm_shuffle_epi8(pixels, toWords), opaque));
    }
    return x;
}
#endif

void convertRow(const uchar* from, quint32* to, int width)
{
    int done = 0;
#if defined(__x86_64__) || defined(__i386__)
    static const bool canShuffle = __builtin_cpu_supports("ssse3");
    if (canShuffle)
        done = convertRowShuffled(from, to, width);
#endif
    convertRowFrom(done, from, to, width);
}

// Row `from` converted and enlarged `times` over, from pixel `first` of the enlarged row,
// `width` pixels. Converted a stretch at a time, then each pixel repeated.
void convertRowEnlarged(const uchar* from, quint32* to, int first, int width, int times)
{
    if (times == 1) {
        convertRow(from + 3 * first, to, width);
        return;
    }
    constexpr int stretch = 64;
    quint32 converted[stretch];
    int x = first / times;
    int repeats = times - first % times;  // of the first pixel, partly left of the area
    const quint32* const end = to + width;
    while (to < end) {
        const int count = int(std::min<qsizetype>(stretch, (end - to - repeats + times - 1) / times + 1));
        convertRow(from + 3 * x, converted, count);
        for (int i = 0; i < count; ++i, repeats = times) {
            const qsizetype filled = std::min<qsizetype>(repeats, end - to);
            to = std::fill_n(to, filled, converted[i]);
        }
        x += count;
    }
}

// The image a painter paints on, when it takes 32-bit pixels and each logical pixel covers
// `scale` of them across and down from a whole pixel: in a paint event, the window's own.
struct WholePixels {
    QImage* image;
    int scale;
    QPoint origin;
};

std::optional<WholePixels> wholePixelsOf(QPainter& painter)
{
    QPaintDevice* device = painter.isActive() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* pixels = static_cast<QImage*>(device);
    const QTransform& toDevice = painter.deviceTransform();
    const auto whole = [](qreal value) { return value == std::trunc(value); };
    const qreal scale = toDevice.m11();
    const bool wholeScale = toDevice.type() <= QTransform::TxScale && toDevice.m22() == scale && scale >= 1 &&
                            whole(scale) && whole(toDevice.dx()) && whole(toDevice.dy());
    const QImage::Format format = pixels->format();
    const bool thirtyTwoBits = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                               format == QImage::Format_ARGB32_Premultiplied;
    // Written in place: a shared image would be copied, and the copy would show nothing.
    if (!wholeScale || !thirtyTwoBits || !pixels->isDetached())
        return std::nullopt;
    return WholePixels{pixels, int(scale), toDevice.map(QPoint(0, 0))};
}

}  // namespace

// Only inside the region and the painter's system clip, which holds the clip of whoever
// renders the control into a painter of their own. A row of the window that shows the same
// picture row as the one above it is a copy of that one.
bool ImageView::PaintStraight(QPainter& painter, const QRegion& region)
{
    const std::optional<WholePixels> window = wholePixelsOf(painter);
    if (!window)
        return false;
    const int scale = window->scale, times = zoom_ * scale;
    const QPoint origin = window->origin;
    QRegion painted;
    for (const QRect& area : region)
        painted += QRect(area.topLeft() * scale + origin, QSize(area.width() * scale, area.height() * scale));
    painted &= window->image->rect();
    if (const QRegion clip = painter.paintEngine()->systemClip(); !clip.isEmpty())
        painted &= clip;
    const QImage& source = picture_.Bitmap()->Image();
    for (const QRect& area : painted)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            quint32* row = reinterpret_cast<quint32*>(window->image->scanLine(y)) + area.left();
            const int pictureRow = (y - origin.y()) / times;
            if (y > area.top() && (y - 1 - origin.y()) / times == pictureRow)
                std::memcpy(row, row - window->image->bytesPerLine() / 4, 4 * std::size_t(area.width()));
            else
                convertRowEnlarged(source.constScanLine(pictureRow), row, area.left() - origin.x(), area.width(), times);
        }
    shownCurrent_ = false;
    return true;
}

void ImageView::Synchronise(int first, int last)
{
    const QImage& source = picture_.Bitmap()->Image();
    if (shown_.size() != source.size())
        shown_ = QImage(source.size(), QImage::Format_RGB32);
    if (!shownCurrent_)
        first = 0, last = source.height() - 1;
    for (int y = first; y <= last; ++y)
        convertRow(source.constScanLine(y), reinterpret_cast<quint32*>(shown_.scanLine(y)), source.width());
    shownCurrent_ = true;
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
