// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Graph2d.h"

#include "Clipbrd.h"
#include "Dialogs.h"

TDraw2D* Draw2D = nullptr;

void TDraw2D::InitImage(int Width, int Height)
{
    Image1->SetAlign(alNone);
    TBitmap* bitmap = Image1->Picture()->Bitmap();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetWidth(Width);
    bitmap->SetHeight(Height);
    Image1->SetWidth(Width);
    Image1->SetHeight(Height);
    SetVisible(true);
}

void TDraw2D::FillImage(Byte R, Byte G, Byte B)
{
    const TColor color = R + G * 256 + B * 65536;
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen()->SetColor(color);
    canvas->Brush()->SetColor(color);
    canvas->Rectangle(0, 0, Image1->Width(), Image1->Height());
}

String TDraw2D::Image1HintAt(TObject*, int X, int Y)
{
    const TColor color = Image1->Canvas()->Pixels(X, Y);
    if (color == clNone)
        return {};
    const Byte R = GetRValue(color), G = GetGValue(color), B = GetBValue(color);
    //: The pixel under the pointer: its column and row, its red, green and blue, and its colour in hexadecimal.
    return tr("x %1, y %2 — R %3 G %4 B %5 — #%6")
        .arg(IntToStr(X), IntToStr(Y), IntToStr(R), IntToStr(G), IntToStr(B),
             IntToHex(R, 2) + IntToHex(G, 2) + IntToHex(B, 2));
}

void TDraw2D::CopyImage(TObject*)
{
    Clipboard()->Assign(Image1->Picture());
}

TPngImage TDraw2D::PictureAsPng()
{
    TPngImage png;
    png.Assign(Image1->Picture()->Bitmap());
    return png;
}

void TDraw2D::SavePicture(const String& FileName)
{
    PictureAsPng().SaveToFile(FileName);
}

void TDraw2D::SaveImage(TObject*)
{
    TSaveDialog dialog;
    dialog.SetTitle(tr("Save picture"));
    dialog.SetFilter(tr("PNG images (*.png)"));
    dialog.SetDefaultExt("png");
    dialog.SetInitialDir(saveFolder_.isEmpty() ? PicturesFolder() : saveFolder_);
    dialog.SetFileName(pictureName_ + ".png");
    if (!dialog.Execute())
        return;
    SavePicture(dialog.FileName());
    saveFolder_ = ExtractFileDir(dialog.FileName());
}
