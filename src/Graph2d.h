// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// A window whose client area is one image, drawn on pixel by pixel. It knows nothing
// of what is drawn.

#include "ExtCtrls.h"
#include "Forms.h"
#include "PngImage.h"
#include "Menus.h"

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

    // The name Save proposes for the picture, without its extension: whoever draws it
    // names it.
    String PictureName() const { return pictureName_; }
    void SetPictureName(const String& PictureName) { pictureName_ = PictureName; }
    // The picture as it is now, to be written as a PNG file with exactly its values.
    TPngImage PictureAsPng();
    // Writes the picture as a PNG file. Throws EFCreateError.
    void SavePicture(const String& FileName);
    // Each image pixel shows as a Zoom x Zoom block, from 1 to MaxZoom; the client area
    // takes the image's size times Zoom.
    static constexpr int MaxZoom = 8;
    int Zoom() const { return Image1->Zoom(); }
    void SetZoom(int Zoom);

    // The picture's menu: Copy, the zoom, and Play, whose action is the window's user's.
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* PlayItem = nullptr;
    // The Play entry says Stop while its user plays.
    void ShowPlaying(bool Playing);
    // Asked with the keys the window does not take itself.
    TKeyEvent OnPictureKeyDown;

public slots:
    // Makes the picture's menu.
    void FormCreate(TObject* Sender);
    // The zoom keys: Ctrl with plus (or =), minus and 0; other keys go to OnPictureKeyDown.
    bool FormKeyDown(TObject* Sender, Word Key, TShiftState Shift);
    void ZoomIn(TObject* Sender);
    void ZoomOut(TObject* Sender);
    void ActualSize(TObject* Sender);
    // The pixel under the pointer, as "x 37, y 200 — R 128 G 37 B 200 — #8025C8";
    // none outside the picture.
    String Image1HintAt(TObject* Sender, int X, int Y);
    // Copy: the picture goes to the clipboard as it is.
    void CopyImage(TObject* Sender);
    // Save: asks where, in the folder saved to last (at first the user's Pictures), then
    // writes the picture there.
    void SaveImage(TObject* Sender);

private:
    String pictureName_ = QStringLiteral("rgbcut");
    String saveFolder_;
};

extern TDraw2D* Draw2D;
