// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The image control's renderer, and the conversion of the bitmap's rows for the screen
// that it paints with.

#include "Graphics.h"

#include <QWidget>
#include <functional>
#include <vector>

class QPainter;
class QRegion;

// Rows of B,G,R bytes to rows of 0xffRRGGBB: `width` pixels from `from` to `to`, reading
// and writing within the rows alone.
// The fastest way the processor has, as the image control paints.
void ConvertRow(const uchar* from, quint32* to, int width);
// The portable way, from pixel `x` to the row's end; `from` and `to` point at the row's start.
void ConvertRowFrom(int x, const uchar* from, quint32* to, int width);
#if defined(__x86_64__) || defined(__i386__)
// With SSSE3, which the caller makes sure the processor has: the pixels from the row's start
// that whole 16-byte loads within the row take in; returns how many.
int ConvertRowShuffled(const uchar* from, quint32* to, int width);
#endif

// The window's own pixels, where the control lays them out itself.
struct DevicePixels;

// Shows the 24-bit bitmap on a screen of 32 bits a pixel: each device pixel the picture
// pixel under its centre (PixelShownAt) at the zoom times the screen's scale. From a 32-bit
// copy brought up to date row by row: only rows handed out for writing, or touched by the
// canvas, since the last paint are converted. When every row has changed, as after a step,
// the rows are converted straight into the window instead, without the copy. Enlarged, the
// control lays the pixels out itself wherever it can (DevicePixels), since Qt's enlargement
// lets blocks creep a device pixel off their places towards the far side at the largest
// zooms; other painters, a grab's into a pixmap, enlarge the copy themselves. An overlay's
// pixels go in as rows are converted, so they are laid out as the picture's own are.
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
    // Pixels shown in place of the picture's, as 0xffRRGGBB.
    struct OverlayPixel {
        QPoint pixel;
        quint32 rgb;
    };
    void SetOverlay(std::vector<OverlayPixel> overlay);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Source { Bitmap, Copy };
    void PaintPixels(QPainter& painter, const DevicePixels& device, const QRegion& region, Source source);
    const quint32* PictureRow(int row, Source source);
    void Synchronise(int first, int last);
    // Puts the overlay's pixels of picture row `row` into its converted pixels from column
    // `left` on, `width` of them.
    void Overlay(int row, quint32* pixels, int left, int width) const;

    TPicture& picture_;
    QImage shown_;
    // Whether the copy holds every row but those touched since the last paint.
    bool shownCurrent_ = false;
    // For painting enlarged: a row of the bitmap converted, and the picture's column each
    // device pixel across shows.
    std::vector<quint32> convertedRow_;
    std::vector<int> columns_;
    int zoom_ = 1;
    std::vector<OverlayPixel> overlay_;
};

// Shows a 24-bit bitmap drawn at the screen's scale, one bitmap pixel to each device pixel
// from the control's corner. Before painting, has the bitmap drawn (`draw`, the bitmap
// already sized) where its size or scale no longer match the control's, or Invalidate asked.
class DeviceImageView : public QWidget {
public:
    DeviceImageView(QWidget* parent, TBitmap& bitmap, std::function<void()> draw)
        : QWidget(parent), bitmap_(bitmap), draw_(std::move(draw))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Invalidate()
    {
        stale_ = true;
        update();
    }
    // Marks a part of the bitmap, in device pixels, as stale; returns the logical part of the
    // control that shows it, to be repainted.
    QRect InvalidatePart(const QRect& part);
    // What of the bitmap the next drawing is to draw, in device pixels.
    QRegion StaleParts() const;
    // The control's size in device pixels at a scale.
    static QSize DeviceSize(QSize size, qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawIfStale();

    TBitmap& bitmap_;
    const std::function<void()> draw_;
    bool stale_ = true;
    QRegion staleParts_;  // of the bitmap, where it is not stale as a whole
    qreal drawnScale_ = 0;
};
