// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr TRgb Rgb(quint32 hex)
{
    return {Byte(hex >> 16), Byte(hex >> 8), Byte(hex)};
}

// The CSS colours, by name in order but for the preferred names, which come first.
constexpr TNamedColour namedColours[] = {
    {"aliceblue", Rgb(0xF0F8FF)},
    {"antiquewhite", Rgb(0xFAEBD7)},
    {"aquamarine", Rgb(0x7FFFD4)},
    {"azure", Rgb(0xF0FFFF)},
    {"beige", Rgb(0xF5F5DC)},
    {"bisque", Rgb(0xFFE4C4)},
    {"black", Rgb(0x000000)},
    {"blanchedalmond", Rgb(0xFFEBCD)},
    {"blue", Rgb(0x0000FF)},
    {"blueviolet", Rgb(0x8A2BE2)},
    {"brown", Rgb(0xA52A2A)},
    {"burlywood", Rgb(0xDEB887)},
    {"cadetblue", Rgb(0x5F9EA0)},
    {"chartreuse", Rgb(0x7FFF00)},
    {"chocolate", Rgb(0xD2691E)},
    {"coral", Rgb(0xFF7F50)},
    {"cornflowerblue", Rgb(0x6495ED)},
    {"cornsilk", Rgb(0xFFF8DC)},
    {"crimson", Rgb(0xDC143C)},
    {"cyan", Rgb(0x00FFFF)},
    {"aqua", Rgb(0x00FFFF)},
    {"darkblue", Rgb(0x00008B)},
    {"darkcyan", Rgb(0x008B8B)},
    {"darkgoldenrod", Rgb(0xB8860B)},
    {"darkgreen", Rgb(0x006400)},
    {"darkgrey", Rgb(0xA9A9A9)},
    {"darkgray", Rgb(0xA9A9A9)},
    {"darkkhaki", Rgb(0xBDB76B)},
    {"darkmagenta", Rgb(0x8B008B)},
    {"darkolivegreen", Rgb(0x556B2F)},
    {"darkorange", Rgb(0xFF8C00)},
    {"darkorchid", Rgb(0x9932CC)},
    {"darkred", Rgb(0x8B0000)},
    {"darksalmon", Rgb(0xE9967A)},
    {"darkseagreen", Rgb(0x8FBC8F)},
    {"darkslateblue", Rgb(0x483D8B)},
    {"darkslategrey", Rgb(0x2F4F4F)},
    {"darkslategray", Rgb(0x2F4F4F)},
    {"darkturquoise", Rgb(0x00CED1)},
    {"darkviolet", Rgb(0x9400D3)},
    {"deeppink", Rgb(0xFF1493)},
    {"deepskyblue", Rgb(0x00BFFF)},
    {"dimgrey", Rgb(0x696969)},
    {"dimgray", Rgb(0x696969)},
    {"dodgerblue", Rgb(0x1E90FF)},
    {"firebrick", Rgb(0xB22222)},
    {"floralwhite", Rgb(0xFFFAF0)},
    {"forestgreen", Rgb(0x228B22)},
    {"gainsboro", Rgb(0xDCDCDC)},
    {"ghostwhite", Rgb(0xF8F8FF)},
    {"gold", Rgb(0xFFD700)},
    {"goldenrod", Rgb(0xDAA520)},
    {"green", Rgb(0x008000)},
    {"greenyellow", Rgb(0xADFF2F)},
    {"grey", Rgb(0x808080)},
    {"gray", Rgb(0x808080)},
    {"honeydew", Rgb(0xF0FFF0)},
    {"hotpink", Rgb(0xFF69B4)},
    {"indianred", Rgb(0xCD5C5C)},
    {"indigo", Rgb(0x4B0082)},
    {"ivory", Rgb(0xFFFFF0)},
    {"khaki", Rgb(0xF0E68C)},
    {"lavender", Rgb(0xE6E6FA)},
    {"lavenderblush", Rgb(0xFFF0F5)},
    {"lawngreen", Rgb(0x7CFC00)},
    {"lemonchiffon", Rgb(0xFFFACD)},
    {"lightblue", Rgb(0xADD8E6)},
    {"lightcoral", Rgb(0xF08080)},
    {"lightcyan", Rgb(0xE0FFFF)},
    {"lightgoldenrodyellow", Rgb(0xFAFAD2)},
    {"lightgreen", Rgb(0x90EE90)},
    {"lightgrey", Rgb(0xD3D3D3)},
    {"lightgray", Rgb(0xD3D3D3)},
    {"lightpink", Rgb(0xFFB6C1)},
    {"lightsalmon", Rgb(0xFFA07A)},
    {"lightseagreen", Rgb(0x20B2AA)},
    {"lightskyblue", Rgb(0x87CEFA)},
    {"lightslategrey", Rgb(0x778899)},
    {"lightslategray", Rgb(0x778899)},
    {"lightsteelblue", Rgb(0xB0C4DE)},
    {"lightyellow", Rgb(0xFFFFE0)},
    {"lime", Rgb(0x00FF00)},
    {"limegreen", Rgb(0x32CD32)},
    {"linen", Rgb(0xFAF0E6)},
    {"magenta", Rgb(0xFF00FF)},
    {"fuchsia", Rgb(0xFF00FF)},
    {"maroon", Rgb(0x800000)},
    {"mediumaquamarine", Rgb(0x66CDAA)},
    {"mediumblue", Rgb(0x0000CD)},
    {"mediumorchid", Rgb(0xBA55D3)},
    {"mediumpurple", Rgb(0x9370DB)},
    {"mediumseagreen", Rgb(0x3CB371)},
    {"mediumslateblue", Rgb(0x7B68EE)},
    {"mediumspringgreen", Rgb(0x00FA9A)},
    {"mediumturquoise", Rgb(0x48D1CC)},
    {"mediumvioletred", Rgb(0xC71585)},
    {"midnightblue", Rgb(0x191970)},
    {"mintcream", Rgb(0xF5FFFA)},
    {"mistyrose", Rgb(0xFFE4E1)},
    {"moccasin", Rgb(0xFFE4B5)},
    {"navajowhite", Rgb(0xFFDEAD)},
    {"navy", Rgb(0x000080)},
    {"oldlace", Rgb(0xFDF5E6)},
    {"olive", Rgb(0x808000)},
    {"olivedrab", Rgb(0x6B8E23)},
    {"orange", Rgb(0xFFA500)},
    {"orangered", Rgb(0xFF4500)},
    {"orchid", Rgb(0xDA70D6)},
    {"palegoldenrod", Rgb(0xEEE8AA)},
    {"palegreen", Rgb(0x98FB98)},
    {"paleturquoise", Rgb(0xAFEEEE)},
    {"palevioletred", Rgb(0xDB7093)},
    {"papayawhip", Rgb(0xFFEFD5)},
    {"peachpuff", Rgb(0xFFDAB9)},
    {"peru", Rgb(0xCD853F)},
    {"pink", Rgb(0xFFC0CB)},
    {"plum", Rgb(0xDDA0DD)},
    {"powderblue", Rgb(0xB0E0E6)},
    {"purple", Rgb(0x800080)},
    {"rebeccapurple", Rgb(0x663399)},
    {"red", Rgb(0xFF0000)},
    {"rosybrown", Rgb(0xBC8F8F)},
    {"royalblue", Rgb(0x4169E1)},
    {"saddlebrown", Rgb(0x8B4513)},
    {"salmon", Rgb(0xFA8072)},
    {"sandybrown", Rgb(0xF4A460)},
    {"seagreen", Rgb(0x2E8B57)},
    {"seashell", Rgb(0xFFF5EE)},
    {"sienna", Rgb(0xA0522D)},
    {"silver", Rgb(0xC0C0C0)},
    {"skyblue", Rgb(0x87CEEB)},
    {"slateblue", Rgb(0x6A5ACD)},
    {"slategrey", Rgb(0x708090)},
    {"slategray", Rgb(0x708090)},
    {"snow", Rgb(0xFFFAFA)},
    {"springgreen", Rgb(0x00FF7F)},
    {"steelblue", Rgb(0x4682B4)},
    {"tan", Rgb(0xD2B48C)},
    {"teal", Rgb(0x008080)},
    {"thistle", Rgb(0xD8BFD8)},
    {"tomato", Rgb(0xFF6347)},
    {"turquoise", Rgb(0x40E0D0)},
    {"violet", Rgb(0xEE82EE)},
    {"wheat", Rgb(0xF5DEB3)},
    {"white", Rgb(0xFFFFFF)},
    {"whitesmoke", Rgb(0xF5F5F5)},
    {"yellow", Rgb(0xFFFF00)},
    {"yellowgreen", Rgb(0x9ACD32)},
};

// Reads a text from left to right, a part at a time; each part read moves past it and
// the spaces after it.
class Reader {
public:
    explicit Reader(const String& text) : text_(text) { SkipSpaces(); }

    bool AtEnd() const { return at_ == text_.size(); }
    // Takes the character, or the word in any case, if it comes next.
    bool Take(QChar c) { return Take(String(c)); }
    bool Take(const String& word)
    {
        if (!QStringView(text_).mid(at_).startsWith(word, Qt::CaseInsensitive))
            return false;
        at_ += word.size();
        SkipSpaces();
        return true;
    }
    // Digits, then a point and digits where decimals are allowed; none where no number comes.
    std::optional<double> Number(bool decimals)
    {
        const qsizetype start = at_;
        SkipDigits();
        if (at_ == start)
            return std::nullopt;
        if (decimals && at_ < text_.size() && text_[at_] == u'.') {
            const qsizetype point = ++at_;
            SkipDigits();
            if (at_ == point)
                return std::nullopt;
        }
        const double value = QStringView(text_).mid(start, at_ - start).toDouble();
        SkipSpaces();
        return value;
    }
private:
    void SkipSpaces()
    {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }
    void SkipDigits()
    {
        while (at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9')
            ++at_;
    }

    const String& text_;
    qsizetype at_ = 0;
};

// "RRGGBB" or "RGB" after the "#".
std::optional<TRgb> ReadHex(const String& digits)
{
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
    };
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    const uint value = digits.toUInt(nullptr, 16);
    if (digits.size() == 6)
        return Rgb(value);
    if (digits.size() == 3)
        return TRgb{Byte((value >> 8 & 0xF) * 17), Byte((value >> 4 & 0xF) * 17), Byte((value & 0xF) * 17)};
    return std::nullopt;
}

// One component: a whole number from 0 to 255, or within rgb() a percentage from 0% to 100%,
// which all three components are if the first is.
std::optional<Byte> ReadComponent(Reader& reader, bool inRgb, std::optional<bool>& percentages)
{
    const std::optional<double> value = reader.Number(inRgb);
    if (!value)
        return std::nullopt;
    const bool percentage = inRgb && reader.Take(u'%');
    if (!percentages)
        percentages = percentage;
    const double most = percentage ? 100 : 255;
    if (percentage != *percentages || *value > most || (!percentage && *value != std::floor(*value)))
        return std::nullopt;
    return Byte(std::floor(*value * 255 / most + 0.5));
}

// "R, G, B", within "rgb(" and ")" or without them.
std::optional<TRgb> ReadComponents(Reader& reader)
{
    const bool inRgb = reader.Take(QStringLiteral("rgb"));
    if (inRgb && !reader.Take(u'('))
        return std::nullopt;
    std::optional<bool> percentages;
    std::array<Byte, 3> components{};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !reader.Take(u','))
            return std::nullopt;
        const std::optional<Byte> component = ReadComponent(reader, inRgb, percentages);
        if (!component)
            return std::nullopt;
        components[i] = *component;
    }
    if ((inRgb && !reader.Take(u')')) || !reader.AtEnd())
        return std::nullopt;
    return TRgb{components[0], components[1], components[2]};
}

std::optional<TRgb> ReadName(const String& name)
{
    for (const TNamedColour& named : namedColours)
        if (name.compare(QLatin1StringView(named.Name), Qt::CaseInsensitive) == 0)
            return named.Colour;
    return std::nullopt;
}

struct Oklab {
    double L, a, b;
};

double Linear(Byte component)
{
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Oklab OklabOf(TRgb colour)
{
    const double r = Linear(colour.R), g = Linear(colour.G), b = Linear(colour.B);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

}  // namespace

std::optional<TRgb> ReadColour(const String& Text)
{
    const String text = Text.trimmed();
    if (text.startsWith(u'#'))
        return ReadHex(text.mid(1));
    if (const std::optional<TRgb> named = ReadName(text))
        return named;
    Reader reader(text);
    return ReadComponents(reader);
}

String HexOf(TRgb Colour)
{
    return u'#' + IntToHex(Colour.R, 2) + IntToHex(Colour.G, 2) + IntToHex(Colour.B, 2);
}

std::span<const TNamedColour> NamedColours()
{
    return namedColours;
}

double PerceivedDistance(TRgb A, TRgb B)
{
    const Oklab a = OklabOf(A), b = OklabOf(B);
    return std::hypot(a.L - b.L, a.a - b.a, a.b - b.b);
}

std::optional<TColourName> NameOf(TRgb Colour)
{
    const TNamedColour* nearest = nullptr;
    double nearestDistance = CloseColours;
    for (const TNamedColour& named : namedColours) {
        if (named.Colour == Colour)
            return TColourName{String::fromLatin1(named.Name), true};
        const double distance = PerceivedDistance(Colour, named.Colour);
        if (distance <= nearestDistance && (!nearest || distance < nearestDistance)) {
            nearest = &named;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return std::nullopt;
    return TColourName{String::fromLatin1(nearest->Name), false};
}
