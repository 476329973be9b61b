// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Graph2d.h"

#include "Clipbrd.h"
#include "Colours.h"
#include "Dialogs.h"

#include <algorithm>
#include <cstdlib>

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

void TDraw2D::SetImageSize(int Width, int Height)
{
    TBitmap* bitmap = Image1->Picture()->Bitmap();
    if (bitmap->Width() == Width && bitmap->Height() == Height)
        return;
    shownSpans_.clear();  // they were the old picture's
    bitmap->SetWidth(Width);
    bitmap->SetHeight(Height);
    ShowAtZoom(wantedZoom_);
}

bool TDraw2D::Shows(int X, int Y) const
{
    if (shownSpans_.empty())
        return true;
    return Y >= 0 && Y < int(shownSpans_.size()) && shownSpans_[Y].Contains(X);
}

void TDraw2D::WriteBackground(Byte* Row, int Y, TPixelSpan Pixels, TPixelSpan Shown)
{
    const auto fill = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            const bool light = (x / BackgroundSquare + Y / BackgroundSquare) % 2 == 0;
            Row[3 * x] = Row[3 * x + 1] = Row[3 * x + 2] = light ? LightBackground : DarkBackground;
        }
    };
    if (Shown.Empty())
        return fill(Pixels.First, Pixels.Last);
    fill(Pixels.First, std::min(Shown.First, Pixels.Last));
    fill(std::max(Shown.Last, Pixels.First), Pixels.Last);
}

void TDraw2D::SetZoom(int Zoom)
{
    wantedZoom_ = std::clamp(Zoom, 1, MaxZoom);
    ShowAtZoom(wantedZoom_);
}

void TDraw2D::ShowAtZoom(int Zoom)
{
    Zoom = std::clamp(Zoom, 1, FittingZoom());
    TBitmap* bitmap = Image1->Picture()->Bitmap();
    Image1->SetZoom(Zoom);
    Image1->SetWidth(bitmap->Width() * Zoom);
    Image1->SetHeight(bitmap->Height() * Zoom);
    SetClientWidth(bitmap->Width() * Zoom);
    SetClientHeight(bitmap->Height() * Zoom);
    KeepInWorkArea();
    ZoomUpdate(this);
}

void TDraw2D::ZoomUpdate(TObject*)
{
    ZoomInAction->SetEnabled(Zoom() < FittingZoom());
    ZoomOutAction->SetEnabled(Zoom() > 1);
}

int TDraw2D::FittingZoom() const
{
    const QRect area = WorkArea();
    const TBitmap* bitmap = Image1->Picture()->Bitmap();
    if (area.isEmpty() || bitmap->Width() == 0 || bitmap->Height() == 0)
        return MaxZoom;
    const int across = (area.width() - (Width() - ClientWidth())) / bitmap->Width();
    const int down = (area.height() - (Height() - ClientHeight())) / bitmap->Height();
    return std::clamp(std::min(across, down), 1, MaxZoom);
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

void TDraw2D::ShowMenu(TObject*)
{
    ShowPopupMenu();
}

namespace {

// The keys with Ctrl, and with Ctrl and Shift: plus is a shifted key on many keyboards (US),
// and 0 on some (French); minus goes along, as the old key handling took Shift with all three.
TShortCuts WithCtrl(std::initializer_list<Word> keys)
{
    TShortCuts shortCuts;
    for (const TShiftState shift : {ssCtrl, ssCtrl | ssShift})
        for (const Word key : keys)
            shortCuts.append(ShortCut(key, shift));
    return shortCuts;
}

}  // namespace

TAction* TDraw2D::AddAction(const String& Caption, const TShortCuts& ShortCuts, const char* Handler)
{
    auto* action = new TAction(this, Caption, ShortCuts, MethodOf<TNotifyEvent>(this, Handler));
    ActionList()->Add(action);
    return action;
}

void TDraw2D::FormCreate(TObject*)
{
    CopyAction = AddAction(tr("Copy"), {ShortCut('C', ssCtrl), ShortCut(VK_INSERT, ssCtrl)}, "CopyImage");
    SaveAction = AddAction(tr("Save picture…"), {ShortCut('S', ssCtrl)}, "SaveImage");
    ZoomInAction = AddAction(tr("Zoom in"), WithCtrl({VK_ADD, VK_OEM_PLUS}), "ZoomIn");
    ZoomOutAction = AddAction(tr("Zoom out"), WithCtrl({VK_SUBTRACT, VK_OEM_MINUS}), "ZoomOut");
    ActualSizeAction = AddAction(tr("Actual size"), WithCtrl({'0', VK_NUMPAD0}), "ActualSize");
    //: The command that opens the picture's menu, as screen readers list it with its key.
    MenuAction = AddAction(tr("Menu"), {ShortCut(VK_APPS, 0), ShortCut(VK_F10, ssShift)}, "ShowMenu");
    for (TAction* zoom : {ZoomInAction, ZoomOutAction}) {
        zoom->SetAutoRepeat(true);  // a held zoom key goes on zooming, as a step key steps
        zoom->SetOnUpdate(MethodOf<TNotifyEvent>(this, "ZoomUpdate"));
    }
    PopupMenu1 = new TPopupMenu(this);
    for (TAction* action : {CopyAction, SaveAction, ZoomInAction, ZoomOutAction, ActualSizeAction})
        PopupMenu1->Add(action);
    SetPopupMenu(PopupMenu1);
}

void TDraw2D::SetMark(std::optional<TPoint> Pixel)
{
    if (!Pixel && !mark_)
        return;
    mark_ = Pixel;
    TOverlay ring;
    if (Pixel)
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (const int steps = std::max(std::abs(dx), std::abs(dy)); steps >= 2)
                    ring.append({{Pixel->X + dx, Pixel->Y + dy}, steps == 2 ? clBlack : clWhite});
    Image1->SetOverlay(ring);
}

String TDraw2D::Image1HintAt(TObject*, int X, int Y)
{
    const TColor color = Image1->Canvas()->Pixels(X, Y);
    if (color == clNone || !Shows(X, Y))
        return {};
    const Byte R = GetRValue(color), G = GetGValue(color), B = GetBValue(color);
    //: The pixel under the pointer: its column and row, its red, green and blue, and its colour in hexadecimal.
    const String hint = tr("x %1, y %2 — R %3 G %4 B %5 — #%6")
                            .arg(IntToStr(X), IntToStr(Y), IntToStr(R), IntToStr(G), IntToStr(B),
                                 IntToHex(R, 2) + IntToHex(G, 2) + IntToHex(B, 2));
    const std::optional<TColourName> name = NameOf({R, G, B});
    if (!name)
        return hint;
    // CSS names are the same in every language.
    return hint + (name->Exact ? QStringLiteral(" = ") : QStringLiteral(" ≈ ")) + name->Name;
}

void TDraw2D::CopyImage(TObject*)
{
    if (ShowsEveryPixel())
        Clipboard()->Assign(Image1->Picture());
    else
        Clipboard()->Assign(PictureAsPng());
}

bool TDraw2D::ShowsEveryPixel() const
{
    const int width = Image1->Picture()->Bitmap()->Width();
    return std::all_of(shownSpans_.begin(), shownSpans_.end(),
                       [width](TPixelSpan span) { return span == TPixelSpan{0, width}; });
}

TPngImage TDraw2D::PictureAsPng()
{
    TPngImage png;
    TBitmap* bitmap = Image1->Picture()->Bitmap();
    if (ShowsEveryPixel()) {
        png.Assign(bitmap);
        return png;
    }
    png.CreateBlank(COLOR_RGBALPHA, bitmap->Width(), bitmap->Height());
    for (int y = 0; y < bitmap->Height(); ++y) {
        const TPixelSpan span = shownSpans_[y];
        if (span.Empty())
            continue;
        std::copy_n(bitmap->ConstScanLine(y) + 3 * span.First, 3 * (span.Last - span.First),
                    png.Scanline(y) + 3 * span.First);
        std::fill(png.AlphaScanline(y) + span.First, png.AlphaScanline(y) + span.Last, Byte(255));
    }
    return png;
}

void TDraw2D::SavePicture(const String& FileName)
{
    PictureAsPng().SaveToFile(FileName);
}

void TDraw2D::SaveImage(TObject*)
{
    // Taken before the dialog opens: a sweep goes on behind it.
    AskAndSave(PictureAsPng(), pictureName_);
}

void TDraw2D::AskAndSave(const TPngImage& Picture, const String& Name)
{
    TSaveDialog dialog;
    dialog.SetTitle(tr("Save picture"));
    dialog.SetFilter(tr("PNG images (*.png)"));
    dialog.SetDefaultExt("png");
    dialog.SetInitialDir(saveFolder_.isEmpty() ? PicturesFolder() : saveFolder_);
    dialog.SetFileName(Name + ".png");
    if (!dialog.Execute())
        return;
    Picture.SaveToFile(dialog.FileName());
    saveFolder_ = ExtractFileDir(dialog.FileName());
}
