// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

void TClipboard::Assign(TPicture* Source)
{
    Assign(Source->Bitmap());
}

void TClipboard::Assign(TBitmap* Source)
{
    QGuiApplication::clipboard()->setImage(Source->Image());
}

void TClipboard::Assign(const TPngImage& Source)
{
    auto data = std::make_unique<QMimeData>();
    data->setImageData(Source.ToImage());
    String reason;  // encoding in memory fails only for an empty picture, which has no PNG to offer
    if (const QByteArray png = Source.Encoded(reason); !png.isEmpty())
        data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data.release());
}

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}
