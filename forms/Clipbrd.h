// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The desktop's clipboard.

#include "Graphics.h"

class TClipboard {
public:
    // Puts the picture's bitmap on the clipboard as an image: its own size and its
    // own values, so that it pastes elsewhere unchanged.
    void Assign(TPicture* Source);
    void Assign(TBitmap* Source);
};

TClipboard* Clipboard();
