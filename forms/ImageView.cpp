// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "ImageView.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// B,G,R bytes to 0xffRRGGBB from pixel `x` on. On a little-endian machine three 32-bit words
// hold four pixels in order, so four pixels take a few shifts instead of twelve byte loads:
// twice as fast as a pixel at a time, which the compiler does not vectorise. Inline, so that
// convertRow keeps it in its body, a call less a row, though ConvertRowFrom calls it too.
inline void convertRowFrom(int x, const uchar* from, quint32* to, int width)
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

}  // namespace

// The converters as the header offers them, to the tests. The painting below calls the
// internal ones: built position-independent, an exported function could be interposed, so
// the compiler would call convertRowFrom from convertRow rather than take it in.
void ConvertRow(const uchar* from, quint32* to, int width)
{
    convertRow(from, to, width);
}

void ConvertRowFrom(int x, const uchar* from, quint32* to, int width)
{
    convertRowFrom(x, from, to, width);
}

#if defined(__x86_64__) || defined(__i386__)
int ConvertRowShuffled(const uchar* from, quint32* to, int width)
{
    return convertRowShuffled(from, to, width);
}
#endif

// The image a painter paints on, when it takes 32-bit pixels as they are and the painter
// scales alike across and down, without turning or mirroring, from a whole logical pixel
// that falls on a whole device pixel (`corner`, in the image's logical pixels). In a paint
// event, the window's own.
struct DevicePixels {
    QImage* image;
    qreal scale;
    QPoint corner;
};

namespace {

std::optional<DevicePixels> devicePixelsOf(QPainter& painter)
{
    QPaintDevice* device = painter.isActive() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* pixels = static_cast<QImage*>(device);
    const QTransform& toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    const QPoint corner(qRound(toDevice.dx() / scale), qRound(toDevice.dy() / scale));
    const bool upright = toDevice.type() <= QTransform::TxScale && toDevice.m22() == scale && scale > 0 &&
                         corner.x() * scale == toDevice.dx() && corner.y() * scale == toDevice.dy() &&
                         toDevice.dx() == std::trunc(toDevice.dx()) && toDevice.dy() == std::trunc(toDevice.dy());
    const bool asTheyAre = painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    const QImage::Format format = pixels->format();
    const bool thirtyTwoBits = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                               format == QImage::Format_ARGB32_Premultiplied;
    // Written in place: a shared image would be copied, and the copy would show nothing.
    if (!upright || !asTheyAre || !thirtyTwoBits || !pixels->isDetached())
        return std::nullopt;
    return DevicePixels{pixels, scale, corner};
}

}  // namespace

void ImageView::paintEvent(QPaintEvent* event)
{
    TBitmap& bitmap = *picture_.Bitmap();
    const auto [first, last] = bitmap.TakeTouchedRows();  // every row, after a resize
    QPainter painter(this);
    const QRect covered(0, 0, bitmap.Width() * zoom_, bitmap.Height() * zoom_);
    const std::optional<DevicePixels> device = devicePixelsOf(painter);
    if (device && first == 0 && last == bitmap.Height() - 1) {
        PaintPixels(painter, *device, event->region() & covered, Source::Bitmap);
        shownCurrent_ = false;
    } else {
        Synchronise(first, last);
        // One to one, the painter copies the copy exactly, and as fast as anything.
        if (device && !(device->scale == 1 && zoom_ == 1)) {
            PaintPixels(painter, *device, event->region() & covered, Source::Copy);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(covered, shown_);
        }
    }
    // Where the control is larger than its picture, its background shows.
    if (rect() != covered)
        for (const QRect& uncovered : QRegion(rect()).subtracted(covered))
            painter.fillRect(uncovered, palette().window());
}

// Only inside the region and the painter's system clip, which holds the clip of whoever
// renders the control into a painter of their own. A row of the window that shows the same
// picture row as the one above it is a copy of that one.
void ImageView::PaintPixels(QPainter& painter, const DevicePixels& device, const QRegion& region, Source source)
{
    const QImage& bitmap = picture_.Bitmap()->Image();
    const QTransform& toDevice = painter.deviceTransform();
    // Where a fill of what lies beyond the picture begins, as the painter rounds it.
    const QPoint farCorner(qRound(device.scale * (bitmap.width() * zoom_) + toDevice.dx()),
                           qRound(device.scale * (bitmap.height() * zoom_) + toDevice.dy()));
    const QRect picture(toDevice.map(QPoint(0, 0)), farCorner - QPoint(1, 1));
    QRegion painted = toDevice.map(region) & picture & device.image->rect();
    if (const QRegion clip = painter.paintEngine()->systemClip(); !clip.isEmpty())
        painted &= clip;
    // By the rule and in the form the pointer's pixel is named by (TControl::PixelAt): the
    // image's logical pixel there, counted from the control's corner, in blocks of the zoom.
    const auto shownAt = [&](int devicePixel, int corner, int pictureSize) {
        return std::clamp((PixelShownAt(devicePixel, device.scale) - corner) / zoom_, 0, pictureSize - 1);
    };
    const bool oneToOne = device.scale == 1 && zoom_ == 1;
    for (const QRect& area : painted) {
        const int left = shownAt(area.left(), device.corner.x(), bitmap.width());
        if (!oneToOne) {
            columns_.resize(area.width());
            for (int i = 0; i < area.width(); ++i)
                columns_[i] = shownAt(area.left() + i, device.corner.x(), bitmap.width());
        }
        for (int y = area.top(); y <= area.bottom(); ++y) {
            quint32* row = reinterpret_cast<quint32*>(device.image->scanLine(y)) + area.left();
            if (oneToOne) {  // from the bitmap, as one to one the painter copies the copy
                const int pictureRow = y - device.corner.y();
                convertRow(bitmap.constScanLine(pictureRow) + 3 * left, row, area.width());
                Overlay(pictureRow, row, left, area.width());
                continue;
            }
            const int pictureRow = shownAt(y, device.corner.y(), bitmap.height());
            if (y > area.top() && shownAt(y - 1, device.corner.y(), bitmap.height()) == pictureRow) {
                std::memcpy(row, row - device.image->bytesPerLine() / 4, 4 * std::size_t(area.width()));
                continue;
            }
            const quint32* pixels = PictureRow(pictureRow, source);
            for (int i = 0; i < area.width(); ++i)
                row[i] = pixels[columns_[i]];
        }
    }
}

const quint32* ImageView::PictureRow(int row, Source source)
{
    if (source == Source::Copy)
        return reinterpret_cast<const quint32*>(shown_.constScanLine(row));
    const QImage& bitmap = picture_.Bitmap()->Image();
    convertedRow_.resize(bitmap.width());
    convertRow(bitmap.constScanLine(row), convertedRow_.data(), bitmap.width());
    Overlay(row, convertedRow_.data(), 0, bitmap.width());
    return convertedRow_.data();
}

void ImageView::Synchronise(int first, int last)
{
    const QImage& source = picture_.Bitmap()->Image();
    if (shown_.size() != source.size())
        shown_ = QImage(source.size(), QImage::Format_RGB32);
    if (!shownCurrent_)
        first = 0, last = source.height() - 1;
    for (int y = first; y <= last; ++y) {
        auto* row = reinterpret_cast<quint32*>(shown_.scanLine(y));
        convertRow(source.constScanLine(y), row, source.width());
        Overlay(y, row, 0, source.width());
    }
    shownCurrent_ = true;
}

void ImageView::SetOverlay(std::vector<OverlayPixel> overlay)
{
    overlay_ = std::move(overlay);
    shownCurrent_ = false;  // the copy holds the old overlay's pixels
    update();
}

void ImageView::Overlay(int row, quint32* pixels, int left, int width) const
{
    for (const OverlayPixel& shown : overlay_)
        if (shown.pixel.y() == row && shown.pixel.x() >= left && shown.pixel.x() < left + width)
            pixels[shown.pixel.x() - left] = shown.rgb;
}

QSize DeviceImageView::DeviceSize(QSize size, qreal scale)
{
    return {qRound(size.width() * scale), qRound(size.height() * scale)};
}

QRect DeviceImageView::InvalidatePart(const QRect& part)
{
    staleParts_ |= part & QRect(0, 0, bitmap_.Width(), bitmap_.Height());
    // The logical pixels that hold the part's device pixels, and one more each way for the
    // rounding of the backing store's own mapping.
    const qreal scale = devicePixelRatioF();
    const QPoint topLeft(int(std::floor(part.left() / scale)) - 1, int(std::floor(part.top() / scale)) - 1);
    const QPoint bottomRight(int(std::ceil((part.right() + 1) / scale)), int(std::ceil((part.bottom() + 1) / scale)));
    return QRect(topLeft, bottomRight) & rect();
}

QRegion DeviceImageView::StaleParts() const
{
    return stale_ ? QRegion(0, 0, bitmap_.Width(), bitmap_.Height()) : staleParts_;
}

void DeviceImageView::DrawIfStale()
{
    const qreal scale = devicePixelRatioF();
    const QSize size = DeviceSize(this->size(), scale);
    if (scale != drawnScale_ || size != QSize(bitmap_.Width(), bitmap_.Height()))
        stale_ = true;
    if (!stale_ && staleParts_.isEmpty())
        return;
    if (size != QSize(bitmap_.Width(), bitmap_.Height())) {  // a resize makes the bitmap anew
        bitmap_.SetWidth(size.width());
        bitmap_.SetHeight(size.height());
    }
    drawnScale_ = scale;
    draw_();
    stale_ = false;
    staleParts_ = QRegion();
}

void DeviceImageView::paintEvent(QPaintEvent* event)
{
    DrawIfStale();
    bitmap_.TakeTouchedRows();  // all of it is shown each time
    const QImage& bitmap = bitmap_.Image();
    QPainter painter(this);
    const std::optional<DevicePixels> device = devicePixelsOf(painter);
    if (!device) {  // another painter's, a grab's: it scales the bitmap back one to one
        QImage shown = bitmap;
        shown.setDevicePixelRatio(drawnScale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), shown);
        return;
    }
    const QPoint corner = painter.deviceTransform().map(QPoint(0, 0));
    QRegion painted = painter.deviceTransform().map(event->region()) & QRect(corner, bitmap.size()) &
                      device->image->rect();
    if (const QRegion clip = painter.paintEngine()->systemClip(); !clip.isEmpty())
        painted &= clip;
    for (const QRect& area : painted)
        for (int y = area.top(); y <= area.bottom(); ++y)
            convertRow(bitmap.constScanLine(y - corner.y()) + 3 * (area.left() - corner.x()),
                       reinterpret_cast<quint32*>(device->image->scanLine(y)) + area.left(), area.width());
}
