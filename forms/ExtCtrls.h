// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The panel and the image control.

#include "Controls.h"

class QFrame;
class ImageView;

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

// Shows its picture at the picture's own size from the top-left corner, never
// stretched or smoothed. Pixels written through the bitmap's rows reach the
// screen when the control is next painted.
class TImage : public TControl {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);
    TPicture* Picture() { return &picture_; }
    TCanvas* Canvas() { return picture_.Bitmap()->Canvas(); }
    // Redraws the control on the screen now, without running the event loop.
    void Repaint();

private:
    TPicture picture_;
};
