// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Graph2d.h"

#include "Clipbrd.h"
#include "Dialogs.h"

#include <algorithm>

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

void TDraw2D::SetZoom(int Zoom)
{
    Zoom = std::clamp(Zoom, 1, MaxZoom);
    TBitmap* bitmap = Image1->Picture()->Bitmap();
    Image1->SetZoom(Zoom);
    Image1->SetWidth(bitmap->Width() * Zoom);
    Image1->SetHeight(bitmap->Height() * Zoom);
    SetClientWidth(bitmap->Width() * Zoom);
    SetClientHeight(bitmap->Height() * Zoom);
}

void TDraw2D::ZoomIn(TObject*)
{
    SetZoom(Zoom() + 1);
}

void TDraw2D::ZoomOut(TObject*)
{
    SetZoom(Zoom() - 1);
}

void TDraw2D::ActualSize(TObject*)
{
    SetZoom(1);
}

void TDraw2D::FormCreate(TObject*)
{
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Add(tr("Copy"), ShortCut('C', ssCtrl), MethodOf<TNotifyEvent>(this, "CopyImage"));
    PopupMenu1->Add(tr("Save picture…"), ShortCut('S', ssCtrl), MethodOf<TNotifyEvent>(this, "SaveImage"));
    PopupMenu1->Add(tr("Zoom in"), ShortCut(VK_ADD, ssCtrl), MethodOf<TNotifyEvent>(this, "ZoomIn"));
    PopupMenu1->Add(tr("Zoom out"), ShortCut(VK_SUBTRACT, ssCtrl), MethodOf<TNotifyEvent>(this, "ZoomOut"));
    PopupMenu1->Add(tr("Actual size"), ShortCut('0', ssCtrl), MethodOf<TNotifyEvent>(this, "ActualSize"));
    PlayItem = PopupMenu1->Add({}, ShortCut(VK_SPACE, 0));
    ShowPlaying(false);
    SetPopupMenu(PopupMenu1);
}

void TDraw2D::ShowPlaying(bool Playing)
{
    PlayItem->SetCaption(Playing ? tr("Stop") : tr("Play"));
}

// Ctrl+plus comes with Shift on most keyboards, where plus is shifted =.
bool TDraw2D::FormKeyDown(TObject* Sender, Word Key, TShiftState Shift)
{
    if ((Shift & ~ssShift) == ssCtrl) {
        switch (Key) {
        case VK_ADD:
        case VK_OEM_PLUS:
            ZoomIn(Sender);
            return true;
        case VK_SUBTRACT:
        case VK_OEM_MINUS:
            ZoomOut(Sender);
            return true;
        case '0':
        case VK_NUMPAD0:
            ActualSize(Sender);
            return true;
        default:
            break;
        }
    }
    return OnPictureKeyDown(this, Key, Shift);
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
