// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <cstring>
#include <string_view>

QColor ColorToQColor(TColor color)
{
    if (color == clWindowText)
        return QGuiApplication::palette().color(QPalette::WindowText);
    if (color == clBtnFace)
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Exact wherever the scale is (a sum of halves, quarters, ...) or a whole number: the quotient
// then lands on a whole number exactly when the centre lies on a border.
int PixelShownAt(int DevicePixel, double Scale)
{
    return int(std::ceil((DevicePixel + 0.5) / Scale)) - 1;
}

// Written straight into the rows: painting a 24-bit image through QPainter is slow,
// and its clipped outlines come out wrong where a rectangle crosses the top or left edge.
void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (X2 <= X1 || Y2 <= Y1)
        return;
    bitmap_.Fill(X1, Y1, X2, Y2, brush_.Color());
    bitmap_.Fill(X1, Y1, X2, Y1 + 1, pen_.Color());
    bitmap_.Fill(X1, Y2 - 1, X2, Y2, pen_.Color());
    bitmap_.Fill(X1, Y1, X1 + 1, Y2, pen_.Color());
    bitmap_.Fill(X2 - 1, Y1, X2, Y2, pen_.Color());
    bitmap_.Touch(Y1, Y2 - 1);
    emit bitmap_.Changed();
}

TColor TCanvas::Pixels(int X, int Y) const
{
    if (unsigned(X) >= unsigned(bitmap_.width_) || unsigned(Y) >= unsigned(bitmap_.height_))
        return clNone;
    const Byte* bgr = bitmap_.bits_ + Y * bitmap_.bytesPerLine_ + 3 * qsizetype(X);
    return bgr[2] | bgr[1] << 8 | bgr[0] << 16;
}

namespace {

QFont FontOfSize(double pixelSize)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

}  // namespace

// Draws with a smoothing painter on the whole bitmap, which then wants showing again.
template <typename Draw> void TCanvas::Paint(Draw draw)
{
    bitmap_.OwnPixels();
    bitmap_.ForgetHandedOutRow();
    {
        QPainter painter(&bitmap_.image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        draw(painter);
    }
    bitmap_.Touch(0, bitmap_.height_ - 1);
    emit bitmap_.Changed();
}

void TCanvas::TextOut(double X, double Y, const String& Text, double PixelSize)
{
    Paint([&](QPainter& painter) {
        painter.setPen(ColorToQColor(pen_.Color()));
        painter.setFont(FontOfSize(PixelSize));
        painter.drawText(QPointF(X, Y + QFontMetricsF(painter.font()).ascent()), Text);
    });
}

std::pair<double, double> TCanvas::TextExtent(const String& Text, double PixelSize) const
{
    const QFontMetricsF metrics(FontOfSize(PixelSize));
    return {metrics.horizontalAdvance(Text), metrics.height()};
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

// Keeps what the old and new sizes share; a new area starts white, every byte 0xFF.
void TBitmap::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    QImage resized(width, height, QImage::Format_BGR888);
    if (!resized.isNull()) {  // an image without pixels has no memory to write
        std::memset(resized.bits(), 0xFF, resized.sizeInBytes());
        const qsizetype keptBytes = 3 * qsizetype(std::min(width, width_));
        for (int y = 0; keptBytes > 0 && y < std::min(height, height_); ++y)
            std::memcpy(resized.scanLine(y), image_.constScanLine(y), keptBytes);
    }
    image_ = std::move(resized);
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();
    width_ = width;
    height_ = height;
    ForgetHandedOutRow();
    // Every row is new, and none beyond the new height may stay marked.
    firstTouchedRow_ = 0;
    lastTouchedRow_ = height - 1;
    emit Changed();
}

// Paints [X1, X2) x [Y1, Y2), cut to the bitmap, in one colour.
void TBitmap::Fill(int X1, int Y1, int X2, int Y2, TColor color)
{
    const int left = std::max(X1, 0), right = std::min(X2, width_);
    const int top = std::max(Y1, 0), bottom = std::min(Y2, height_);
    if (left >= right || top >= bottom)
        return;
    const QColor rgb = ColorToQColor(color);
    const Byte bgr[3] = {Byte(rgb.blue()), Byte(rgb.green()), Byte(rgb.red())};
    OwnPixels();
    for (int y = top; y < bottom; ++y) {
        Byte* pixel = bits_ + y * bytesPerLine_ + 3 * qsizetype(left);
        for (int x = left; x < right; ++x, pixel += 3)
            std::memcpy(pixel, bgr, 3);
    }
}

// Rows handed out from now on belong to this bitmap alone, not to a copy of its image.
void TBitmap::OwnPixels()
{
    if (!image_.isDetached()) {
        bits_ = image_.bits();
        ForgetHandedOutRow();
    }
}

void TBitmap::HandOut(int Row)
{
    if (unsigned(Row) >= unsigned(height_))
        throw EInvalidGraphicOperation(tr("Scan line index out of range"));
    OwnPixels();
    Touch(Row, Row);
    handedOutRow_ = Row;
    handedOutBits_ = bits_ + qsizetype(Row) * bytesPerLine_;
}

void TBitmap::ForgetHandedOutRow()
{
    handedOutRow_ = noRow;
    handedOutBits_ = nullptr;
}

const Byte* TBitmap::ConstScanLine(int Row) const
{
    if (unsigned(Row) >= unsigned(height_))
        throw EInvalidGraphicOperation(tr("Scan line index out of range"));
    return image_.constScanLine(Row);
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
    // A symbol-encoded font (fontconfig gives Debian's "Standard Symbols PS" for "Symbol")
    // draws Unicode text with the glyphs at those code points, © as its heart at 0xA9. The
    // text reaches the screen as Unicode (ToUnicode), so a Unicode font draws it.
    if (!name_.isEmpty() && charset_ != SYMBOL_CHARSET)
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

namespace {

// The Symbol encoding's characters from 0x20 to 0x7E and from 0xA0 to 0xFE; its serif and
// sans serif ©, ® and ™ are one character each in Unicode. 0xF0 has no glyph and stays as it is.
constexpr std::u16string_view symbolCodes20To7E =
    u" !∀#∃%&∋()∗+,−./0123456789:;<=>?≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼";
constexpr std::u16string_view symbolCodesA0ToFE =
    u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪\u00F0⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭";
static_assert(symbolCodes20To7E.size() == 0x7F - 0x20 && symbolCodesA0ToFE.size() == 0xFF - 0xA0);

// Codes the encoding leaves empty, and whatever is not a byte, stay as they are.
QChar symbolCharacter(QChar code)
{
    const char16_t value = code.unicode();
    if (value >= 0x20 && value <= 0x7E)
        return symbolCodes20To7E[value - 0x20];
    if (value >= 0xA0 && value <= 0xFE)
        return symbolCodesA0ToFE[value - 0xA0];
    return code;
}

}  // namespace

String TFont::ToUnicode(const String& text) const
{
    if (charset_ != SYMBOL_CHARSET)
        return text;
    String characters = text;
    for (QChar& character : characters)
        character = symbolCharacter(character);
    return characters;
}
