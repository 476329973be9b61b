// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>

void TClipboard::Assign(TPicture* Source)
{
    QGuiApplication::clipboard()->setImage(Source->Bitmap()->Image());
}

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}
