// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Colours as users write and name them: the forms a colour is typed in, the CSS colour
// names, and the name nearest a colour as the eye judges nearness.

#include "SysUtils.h"

#include <optional>
#include <span>

struct TRgb {
    Byte R = 0, G = 0, B = 0;
    friend bool operator==(TRgb, TRgb) = default;
};

// Reads a colour in any of the forms users type: "#RRGGBB", "#RGB", "rgb(R, G, B)" with
// whole numbers from 0 to 255 or with percentages from 0% to 100% (rounded to the nearest
// value, halves up), "R, G, B", or a CSS colour name; letters in any case, spaces around
// the parts. None for any other text.
std::optional<TRgb> ReadColour(const String& Text);

// "#8025C8".
String HexOf(TRgb Colour);

// The CSS colour names and their colours, each colour's preferred name before its
// synonyms: cyan and magenta, as the cube's corners are called, and the spelling grey.
struct TNamedColour {
    const char* Name;
    TRgb Colour;
};
std::span<const TNamedColour> NamedColours();

// How far apart two colours look: the distance between them in OKLab, whose lightness runs
// from 0 (black) to 1 (white). Two colours closer than about 0.02 are hard to tell apart.
double PerceivedDistance(TRgb A, TRgb B);

// The CSS name a colour goes by: its own name where one is exactly that colour, else the
// nearest by PerceivedDistance within CloseColours; none when no name is that close.
constexpr double CloseColours = 0.02;
struct TColourName {
    String Name;
    bool Exact;
};
std::optional<TColourName> NameOf(TRgb Colour);
