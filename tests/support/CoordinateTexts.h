// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Texts for the coordinate box and what the text-to-integer conversion makes of each:
// the whole 32-bit value, of which the cut takes the low byte. The conversion's suite
// checks the values; the suites that drive the program check the coordinates drawn.

#include <QList>
#include <QString>
#include <optional>
#include <string_view>

struct CoordinateText {
    const char* name;  // of the row in a data-driven test
    QString text;
    qint32 value;
};

const QList<CoordinateText>& coordinateTexts();

// The UTF-16 code units as they stand, unpaired surrogates too.
inline QString codeUnits(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The value the table gives a text, if the table has the text.
std::optional<qint32> valueOf(const QString& text);

// The coordinate the cut takes from a value.
constexpr int coordinateOf(qint32 value)
{
    return value & 0xFF;
}
