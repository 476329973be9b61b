// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The picture of the cube with a section in it, as the cube window and its files show it.

#include "Cube_Geometry.h"

// Draws on Target, sized to Width x Height logical pixels at Scale device pixels each, the
// cube seen in View with the section in it: each device pixel whose centre the section
// covers (TSectionInView) shows the section picture's pixel there, exactly; over it stand
// the edges that lie in front of the section's plane, the corners' marks and names and the
// axes' names. Where Marks is given, it gets the same size, white, with all that stands
// over the section drawn on it in black: the pixels it leaves white show the rule alone.
// Without a section (none given, or no picture), the cube alone. Each thread keeps what the
// lines and discs of its last picture did to the pixels they reach, to copy them where they
// would come out the same.
void DrawCubeView(TBitmap& Target, TView View, double Width, double Height, double Scale,
                  std::optional<TSection> Section, TBitmap* SectionPicture, TBitmap* Marks = nullptr);
