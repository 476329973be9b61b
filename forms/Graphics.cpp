#include "Graphics.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

QColor ColorToQColor(TColor color)
{
    if (color == clWindowText)
        return QGuiApplication::palette().color(QPalette::WindowText);
    if (color == clBtnFace)
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    {
        QPainter painter(&bitmap_.image_);
        const QRect area(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
        painter.fillRect(area, ColorToQColor(brush_.Color()));
        painter.setPen(QPen(ColorToQColor(pen_.Color()), 0));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    bitmap_.CanvasDrew(Y1, Y2 - 1);
}

TBitmap::TBitmap()
{
    Resize(0, 0);
}

void TBitmap::SetWidth(int Width)
{
    Resize(Width, height_);
}

void TBitmap::SetHeight(int Height)
{
    Resize(width_, Height);
}

// Keeps what the old and new sizes share; a new area starts white.
void TBitmap::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    QImage resized(width, height, QImage::Format_BGR888);
    resized.fill(Qt::white);
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();
    width_ = width;
    height_ = height;
    ForgetHandedOutRow();
    Touch(0, height - 1);
    emit Changed();
}

// Painting on an image that shares its pixels with a copy gives it pixels of its own.
void TBitmap::CanvasDrew(int firstRow, int lastRow)
{
    bits_ = image_.bits();
    ForgetHandedOutRow();
    Touch(firstRow, lastRow);
    emit Changed();
}

void TBitmap::HandOut(int Row)
{
    if (unsigned(Row) >= unsigned(height_))
        throw EInvalidGraphicOperation(QStringLiteral("Scan line index out of range"));
    Touch(Row, Row);
    handedOutRow_ = Row;
    handedOutBits_ = bits_ + qsizetype(Row) * bytesPerLine_;
}

void TBitmap::ForgetHandedOutRow()
{
    handedOutRow_ = noRow;
    handedOutBits_ = nullptr;
}

void TBitmap::Touch(int firstRow, int lastRow)
{
    firstTouchedRow_ = std::min(firstTouchedRow_, std::max(firstRow, 0));
    lastTouchedRow_ = std::max(lastTouchedRow_, std::min(lastRow, height_ - 1));
}

std::pair<int, int> TBitmap::TakeTouchedRows()
{
    ForgetHandedOutRow();
    const std::pair rows{firstTouchedRow_, lastTouchedRow_};
    firstTouchedRow_ = INT_MAX;
    lastTouchedRow_ = -1;
    return rows;
}

void TFont::SetName(const String& name)
{
    name_ = name;
    emit Changed();
}

void TFont::SetHeight(int height)
{
    height_ = height;
    emit Changed();
}

void TFont::SetCharset(int charset)
{
    charset_ = charset;
    emit Changed();
}

void TFont::SetColor(TColor color)
{
    color_ = color;
    emit Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    style_ = style;
    emit Changed();
}

QFont TFont::ToQFont(const QFont& base) const
{
    QFont font(base);
    if (!name_.isEmpty())
        font.setFamilies({name_, base.family()});
    if (height_ < 0)
        font.setPixelSize(-height_);
    else if (height_ > 0)
        font.setPixelSize(height_);
    font.setBold(style_ & fsBold);
    font.setItalic(style_ & fsItalic);
    font.setUnderline(style_ & fsUnderline);
    font.setStrikeOut(style_ & fsStrikeOut);
    return font;
}
