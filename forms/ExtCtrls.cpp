#include "ExtCtrls.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QRegion>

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
        painter.drawImage(QPoint(0, 0), shown_);
        // Where the control is larger than its picture, its background shows.
        for (const QRect& uncovered : QRegion(rect()).subtracted(shown_.rect()))
            painter.fillRect(uncovered, palette().window());
    }

private:
    void Synchronise();

    TPicture& picture_;
    QImage shown_;
};

void ImageView::Synchronise()
{
    TBitmap& bitmap = *picture_.Bitmap();
    auto [first, last] = bitmap.TakeTouchedRows();
    const QImage& source = bitmap.Image();
    if (shown_.size() != source.size()) {
        shown_ = QImage(source.size(), QImage::Format_RGB32);
        first = 0;
        last = source.height() - 1;
    }
    const int width = source.width();
    for (int y = first; y <= last; ++y) {
        const uchar* from = source.constScanLine(y);
        auto* to = reinterpret_cast<quint32*>(shown_.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = 0xFF000000u | quint32(from[3 * x + 2]) << 16 | quint32(from[3 * x + 1]) << 8 | from[3 * x];
    }
}

TImage::TImage(QWidget* parent) : TControl(new ImageView(parent, picture_))
{
    connect(picture_.Bitmap(), &TBitmap::Changed, Widget(), qOverload<>(&QWidget::update));
}

void TImage::Repaint()
{
    Widget()->repaint();
}
