// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The panel and the image control.

#include "Controls.h"

#include <QElapsedTimer>

class QFrame;
class QTimer;

class TPanel : public TControl {
    Q_OBJECT
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
public:
    explicit TPanel(QWidget* parent);
    String Caption() const { return caption_; }
    void SetCaption(const String& Caption);

private:
    String caption_;
};

// A pixel the image control shows in a colour of its own rather than its picture's.
struct TOverlayPixel {
    TPoint Pixel;
    TColor Color;
};
using TOverlay = QList<TOverlayPixel>;

// Shows its picture from the top-left corner at the picture's own size times Zoom,
// never smoothed: each picture pixel a Zoom x Zoom block. Pixels written through the
// bitmap's rows reach the screen when the control is next painted.
class TImage : public TControl {
    Q_OBJECT
    Q_PROPERTY(int Zoom READ Zoom WRITE SetZoom)
public:
    explicit TImage(QWidget* parent);
    TPicture* Picture() { return &picture_; }
    TCanvas* Canvas() { return picture_.Bitmap()->Canvas(); }
    // Redraws the control on the screen now, without running the event loop; a tooltip
    // showing on it names what is there now.
    void Repaint();
    int Zoom() const { return zoom_; }
    // From 1 up; the control keeps its size.
    void SetZoom(int Zoom);
    // Pixels shown over the picture, as a mark on it: at the zoom and scale as the picture's
    // own would be, but never part of the picture, which keeps its pixels for copying,
    // saving and hints. Those outside the picture are not shown. Shown at the next paint.
    const TOverlay& Overlay() const { return overlay_; }
    void SetOverlay(const TOverlay& Overlay);

protected:
    int PixelSize() const override { return zoom_; }

private:
    TPicture picture_;
    int zoom_ = 1;
    TOverlay overlay_;
};

// Drawn by its owner at the screen's scale: OnPaint draws on Bitmap, sized to the control's
// size times Scale, which shows one bitmap pixel to each device pixel, sharp at every scale.
// Asked before the control is painted, the first time and whenever the size or the scale
// changed or Invalidate asked; then OnPaint draws StaleParts. Hints are asked for device
// pixels of the bitmap.
class TPaintBox : public TControl {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnPaint MEMBER onPaint_)
public:
    explicit TPaintBox(QWidget* parent);

    TBitmap* Bitmap() { return &bitmap_; }
    // Device pixels to a logical pixel on the screen the control shows on.
    double Scale() const;
    // The picture wants drawing again, at the next paint.
    void Invalidate();
    // Draws the picture again and shows it now, without running the event loop.
    void Repaint();
    // The same for parts of the picture, in device pixels, where the owner knows the rest
    // is as it would draw it: only the parts are drawn and shown.
    void RepaintParts(const std::vector<TRect>& Parts);
    // What OnPaint is to draw: the whole bitmap, or what RepaintParts asked for since the
    // last paint when nothing else did, in rectangles that do not overlap.
    std::vector<TRect> StaleParts() const;

protected:
    bool DevicePixels() const override { return true; }

private:
    TBitmap bitmap_;
    TNotifyEvent onPaint_;
};

// Raises OnTimer every Interval milliseconds while Enabled, on the schedule set when it
// was enabled: a late tick does not delay the ones after it.
class TTimer : public TObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* Owner);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Enabled);
    double Interval() const { return interval_; }
    void SetInterval(double Interval);
    TNotifyEvent OnTimer() const { return onTimer_; }
    void SetOnTimer(const TNotifyEvent& OnTimer) { onTimer_ = OnTimer; }

private:
    void ScheduleNext();
    void Tick();

    QTimer* const timer_;
    QElapsedTimer clock_;
    double interval_ = 1000;
    qint64 ticks_ = 0;
    bool enabled_ = false;
    TNotifyEvent onTimer_;
};

// The number of frames a second of the screen the control shows on.
double RefreshRate(const TControl* Control);
