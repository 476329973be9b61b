// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The desktop's clipboard.

#include "PngImage.h"

class TClipboard {
public:
    // Puts the picture's bitmap on the clipboard as an image: its own size and its
    // own values, so that it pastes elsewhere unchanged.
    void Assign(TPicture* Source);
    void Assign(TBitmap* Source);
    // Puts the picture on the clipboard as a PNG file, image/png, so that its alpha pastes
    // elsewhere as it is; and as an image for those that take no PNG.
    void Assign(const TPngImage& Source);
};

TClipboard* Clipboard();
