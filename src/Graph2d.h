// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// A window whose client area is one image, drawn on pixel by pixel. It knows nothing
// of what is drawn.

#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "PngImage.h"

#include <optional>
#include <vector>

class TDraw2D : public TForm {
    Q_OBJECT
    FORM_FIELD(TPanel, Panel1)
    FORM_FIELD(TImage, Image1)
public:
    using TForm::TForm;

    // Sizes the image to Width x Height pixels of 24 bits and shows the window. The
    // pixels it held stay where the old and new sizes overlap; only new ones are white.
    void InitImage(int Width, int Height);

    // Writes one pixel straight into the bitmap; it shows at the image's next repaint.
    // The caller keeps P inside the image. Inline: it runs once a pixel.
    void PutPixel(TPoint P, Byte R, Byte G, Byte B)
    {
        Byte* row = Image1->Picture()->Bitmap()->ScanLine(P.Y);
        row[3 * P.X] = B;
        row[3 * P.X + 1] = G;
        row[3 * P.X + 2] = R;
    }

    // Row Y of the bitmap, for writing straight into it: blue, green and red of each pixel
    // in turn, as many as the image is wide. It shows at the image's next repaint; after
    // that, ask for the row again.
    Byte* Row(int Y) { return Image1->Picture()->Bitmap()->ScanLine(Y); }

    // Paints the whole image in one colour.
    void FillImage(Byte R, Byte G, Byte B);

    // Sizes the image to Width x Height pixels at the zoom last asked for, or the largest
    // that fits the screen; the pixels it held stay where the old and new sizes overlap.
    void SetImageSize(int Width, int Height);

    // Which pixels of each row belong to the picture; the others are no part of it and
    // show the background, as image editors show transparency. Copy and Save give them
    // alpha 0 and the tooltip names nothing there. None given: every pixel belongs.
    void SetShownSpans(std::vector<TPixelSpan> Spans) { shownSpans_ = std::move(Spans); }
    const std::vector<TPixelSpan>& ShownSpans() const { return shownSpans_; }
    bool Shows(int X, int Y) const;
    bool ShowsEveryPixel() const;
    // Writes the background into the pixels Pixels of a row that lie outside Shown: a
    // checkerboard of squares of BackgroundSquare pixels, LightBackground where the square's
    // column and row counted from 0 add up to an even number, DarkBackground elsewhere.
    static constexpr int BackgroundSquare = 8;
    static constexpr Byte LightBackground = 204, DarkBackground = 153;
    static void WriteBackground(Byte* Row, int Y, TPixelSpan Pixels, TPixelSpan Shown);

    // The name Save proposes for the picture, without its extension: whoever draws it
    // names it.
    String PictureName() const { return pictureName_; }
    void SetPictureName(const String& PictureName) { pictureName_ = PictureName; }
    // The picture as it is now, to be written as a PNG file with exactly its values: with
    // alpha, 0 for the pixels that do not belong to it, unless every pixel does.
    TPngImage PictureAsPng();
    // Writes the picture as a PNG file. Throws EFCreateError.
    void SavePicture(const String& FileName);
    // Asks where to save a picture, proposing the name and the folder saved to last (at
    // first the user's Pictures), then writes it there.
    void AskAndSave(const TPngImage& Picture, const String& Name);
    // Each image pixel shows as a Zoom x Zoom block, from 1 to MaxZoom and no larger than
    // lets the window fit the work area of its screen; the client area takes the image's
    // size times Zoom, and the window moves back inside the work area where it would cross
    // its edge.
    static constexpr int MaxZoom = 8;
    int Zoom() const { return Image1->Zoom(); }
    void SetZoom(int Zoom);
    // The largest zoom at which the window fits its screen's work area.
    int FittingZoom() const;

    // Rings a pixel of the picture, to point it out on light and dark colours alike: the
    // pixels two steps from it (across, down or both) show black, those three steps from it
    // white; the pixel and its eight neighbours show as they are. The ring is no part of the
    // picture, which copies and saves without it. None removes it.
    std::optional<TPoint> Mark() const { return mark_; }
    void SetMark(std::optional<TPoint> Pixel);

    // The window's commands, in its menu (Copy to Actual size) or by key alone (Menu).
    TAction* CopyAction = nullptr;
    TAction* SaveAction = nullptr;
    TAction* ZoomInAction = nullptr;
    TAction* ZoomOutAction = nullptr;
    TAction* ActualSizeAction = nullptr;
    TAction* MenuAction = nullptr;
    // The picture's menu: the window's commands, and those its user adds.
    TPopupMenu* PopupMenu1 = nullptr;

public slots:
    // Makes the commands and the picture's menu.
    void FormCreate(TObject* Sender);
    void ZoomIn(TObject* Sender);
    void ZoomOut(TObject* Sender);
    void ActualSize(TObject* Sender);
    // Zoom in greyed where the window would no longer fit its screen, Zoom out at actual
    // size: asked again before a zoom key counts and before the menu opens, so it follows
    // the window onto another screen.
    void ZoomUpdate(TObject* Sender);
    // Opens the picture's menu in the middle of the picture.
    void ShowMenu(TObject* Sender);
    // The pixel under the pointer, as "x 37, y 200 — R 128 G 37 B 200 — #8025C8", and the
    // CSS name of its colour, "= darkorchid", or the name of a colour that looks the same,
    // "≈ darkorchid", if there is one; none outside the picture.
    String Image1HintAt(TObject* Sender, int X, int Y);
    // Copy: the picture goes to the clipboard as it is, with alpha as PictureAsPng gives it.
    void CopyImage(TObject* Sender);
    // Save: asks where, in the folder saved to last (at first the user's Pictures), then
    // writes the picture there: the picture and its name as they were when Save was asked
    // for, whatever is drawn while the dialog is open.
    void SaveImage(TObject* Sender);

private:
    // Shows the image at that zoom, or at the largest that fits the screen.
    void ShowAtZoom(int Zoom);
    // An action of the window, in its action list.
    TAction* AddAction(const String& Caption, const TShortCuts& ShortCuts, const char* Handler);

    std::optional<TPoint> mark_;
    std::vector<TPixelSpan> shownSpans_;
    int wantedZoom_ = 1;  // the zoom last asked for, which a smaller picture may take again
    String pictureName_ = QStringLiteral("rgbcut");
    String saveFolder_;
};

extern TDraw2D* Draw2D;
