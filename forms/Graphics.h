// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Colours, points, the 24-bit bitmap with per-row access, and the canvas that draws on it.

#include "Classes.h"
#include "SysUtils.h"

#include <QImage>
#include <algorithm>
#include <climits>

// Red in bits 0-7, green in 8-15, blue in 16-23. Values with the top byte set name
// a colour of the desktop's palette rather than a fixed one.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = TColor(0xFF000008);
constexpr TColor clBtnFace = TColor(0xFF00000F);
// No colour at all: what a point outside a picture has.
constexpr TColor clNone = 0x1FFFFFFF;

constexpr Byte GetRValue(TColor color)
{
    return Byte(color);
}
constexpr Byte GetGValue(TColor color)
{
    return Byte(color >> 8);
}
constexpr Byte GetBValue(TColor color)
{
    return Byte(color >> 16);
}

QColor ColorToQColor(TColor color);

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The pixels from (Left, Top) up to, not including, (Right, Bottom).
struct TRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
    bool operator==(const TRect&) const = default;
};

// Pixels First to Last - 1 of a row; none when Last <= First.
struct TPixelSpan {
    int First = 0, Last = 0;
    bool Empty() const { return Last <= First; }
    bool Contains(int X) const { return X >= First && X < Last; }
    bool operator==(const TPixelSpan&) const = default;
};

// Which pixel of a picture, drawn with `Scale` device pixels to its pixel from the corner of
// device pixel 0, the screen shows at device pixel `DevicePixel`; across and down alike.
// Nearest-pixel scaling, as the image control draws, gives each device pixel the picture
// pixel under its centre, and of two whose border the centre lies on, the first: the
// centre's place in the picture, floored just short of it. At 1.25 the blocks run 1, 2, 1,
// 1 device pixels wide from pixel 0; rounding the pointer's logical position would name the
// next pixel for one device pixel in five.
int PixelShownAt(int DevicePixel, double Scale);

class TBitmap;

class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

private:
    TColor color_ = clBlack;
};

class TBrush {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

private:
    TColor color_ = clWhite;
};

// Draws on a bitmap; what it draws reaches the screen with the next repaint.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }
    // Fills [X1, X2) x [Y1, Y2) with the brush and outlines it with a one-pixel pen.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    // The colour of pixel (X, Y), or clNone outside the bitmap. Reading marks nothing changed.
    TColor Pixels(int X, int Y) const;
    // Text is smoothed at its edges. Its coordinates are in pixels at any fraction, (0, 0)
    // the top left corner of the first pixel.
    // Text in the pen's colour, in the desktop's font PixelSize pixels high, its box's top
    // left corner at (X, Y).
    void TextOut(double X, double Y, const String& Text, double PixelSize);
    // The size of the box TextOut fills with that text.
    std::pair<double, double> TextExtent(const String& Text, double PixelSize) const;

private:
    template <typename Draw> void Paint(Draw draw);

    TBitmap& bitmap_;
    TPen pen_;
    TBrush brush_;
};

enum TPixelFormat { pf24bit };

// A device-independent bitmap of 24 bits a pixel: each row holds blue, green, red
// for pixel X at bytes 3X, 3X+1, 3X+2. It remembers which rows were handed out
// for writing, so whoever shows it converts only those.
class TBitmap : public TObject {
    Q_OBJECT
public:
    TBitmap();

    TPixelFormat PixelFormat() const { return pf24bit; }
    void SetPixelFormat(TPixelFormat) {}
    int Width() const { return width_; }
    void SetWidth(int Width);
    int Height() const { return height_; }
    void SetHeight(int Height);

    // Inline: callers ask for a row once a pixel, mostly the row they asked for last.
    // That one comes back at once; any other is checked and marked as touched first.
    // A row is good for writing only until something else uses the bitmap: a repaint
    // takes the touched rows, so a write through a row kept across it is not marked and
    // may never show; after a copy through Image() it could reach the copy. Ask again, as
    // the image-rows tests do after each repaint.
    Byte* ScanLine(int Row)
    {
        if (Row != handedOutRow_) [[unlikely]]
            HandOut(Row);
        return handedOutBits_;
    }

    // A row for reading only, which marks nothing as touched.
    const Byte* ConstScanLine(int Row) const;

    TCanvas* Canvas() { return &canvas_; }

    // For the controls that show the bitmap.
    // A copy taken of it stays as it is: the next row handed out is checked for sharing.
    const QImage& Image()
    {
        ForgetHandedOutRow();
        return image_;
    }
    // Rows that may have changed since the last call, as [first, last]; empty when
    // first > last. A resize marks every row.
    std::pair<int, int> TakeTouchedRows();

signals:
    // The size changed or the canvas drew: the picture wants showing again.
    void Changed();

private:
    friend class TCanvas;
    // Checks the row, marks it as touched, and remembers it as handed out.
    void HandOut(int Row);
    // The row handed out last must be checked and marked again: the rows moved, or
    // whoever shows the bitmap took the touched rows.
    void ForgetHandedOutRow();
    void Resize(int width, int height);
    void Fill(int X1, int Y1, int X2, int Y2, TColor color);
    void OwnPixels();
    void Touch(int firstRow, int lastRow);

    QImage image_;
    Byte* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    int width_ = 0;
    int height_ = 0;
    int firstTouchedRow_ = INT_MAX;
    int lastTouchedRow_ = -1;
    // Wider than a row number, so that "none" is no row at all.
    static constexpr qint64 noRow = qint64(INT_MIN) - 1;
    qint64 handedOutRow_ = noRow;
    Byte* handedOutBits_ = nullptr;
    TCanvas canvas_{*this};
};

// Holds the bitmap an image control shows.
class TPicture : public TObject {
    Q_OBJECT
public:
    TBitmap* Bitmap() { return &bitmap_; }

private:
    TBitmap bitmap_;
};

// fsBold and friends, as bits of the set TFontStyles.
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;
constexpr int EASTEUROPE_CHARSET = 238;

// Character heights are negative pixel sizes, as in the form descriptions. The desktop's
// fonts are Unicode; text in the symbol character set is codes of the Symbol encoding,
// which ToUnicode turns into the characters they stand for.
class TFont : public TObject {
    Q_OBJECT
    Q_PROPERTY(String Name READ Name WRITE SetName)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)
public:
    using TObject::TObject;
    String Name() const { return name_; }
    void SetName(const String& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Charset() const { return charset_; }
    void SetCharset(int charset);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

    QFont ToQFont(const QFont& base) const;
    // The text as shown and as read out: in the symbol character set, each code's character.
    String ToUnicode(const String& text) const;

signals:
    void Changed();

private:
    String name_;
    int height_ = 0;
    int charset_ = DEFAULT_CHARSET;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
};
