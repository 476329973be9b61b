// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>

void TClipboard::Assign(TPicture* Source)
{
    Assign(Source->Bitmap());
}

void TClipboard::Assign(TBitmap* Source)
{
    QGuiApplication::clipboard()->setImage(Source->Image());
}

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}
