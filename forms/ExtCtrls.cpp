// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "ExtCtrls.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QRegion>
#include <bit>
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

protected:
    void paintEvent(QPaintEvent*) override
    {
        Synchronise();
        QPainter painter(this);
        // On a screen of several device pixels to the pixel each picture pixel becomes
        // a block of its own colour: never smoothed into its neighbours.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPoint(0, 0), shown_);
        // Where the control is larger than its picture, its background shows.
        if (rect() != shown_.rect())
            for (const QRect& uncovered : QRegion(rect()).subtracted(shown_.rect()))
                painter.fillRect(uncovered, palette().window());
    }

private:
    void Synchronise();

    TPicture& picture_;
    QImage shown_;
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
}
