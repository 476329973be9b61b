// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "CoordinateTexts.h"

namespace {

QList<CoordinateText> makeTable()
{
    return {
        {"empty", "", 0},
        {"three spaces", "   ", 0},
        {"0", "0", 0},
        {"7", "7", 7},
        {"space then 7", " 7", 7},
        {"two spaces then 7", "  7", 7},
        {"7 then space", "7 ", 7},
        {"+7", "+7", 7},
        {"64", "64", 64},
        {"255", "255", 255},
        {"256", "256", 256},
        {"300", "300", 300},
        {"leading zeros", "0000000000000300", 300},
        {"12abc", "12abc", 12},
        {"abc", "abc", 0},
        {"0x10", "0x10", 0},
        {"tab is not skipped", "\t7", 0},
        {"-1", "-1", -1},
        {"-12", "-12", -12},
        {"-12x stops before negating", "-12x", 12},
        {"sign then text", "-abc", 0},
        {"sign alone", "-", 0},
        {"+-5: one sign only", "+-5", 0},
        {"$FF", "$FF", 255},
        {"$ff", "$ff", 255},
        {"$1G", "$1G", 1},
        {"hex digits then text", "$7fz", 0x7F},
        {"$ alone", "$", 0},
        {"-$5: a $ after a sign is text", "-$5", 0},
        // Decimal accumulation stops before a digit once the value passes 214748364.
        {"eleven nines", "99999999999", 999999999},
        {"5000 nines", QString(5000, u'9'), 999999999},
        {"214748364 takes a last digit", "2147483647", 2147483647},
        {"214748364 then 9 wraps", "2147483649", qint32(2147483649u)},
        {"214748365 takes none", "2147483650", 214748365},
        {"negated after wrapping", "-2147483649", qint32(0u - 2147483649u)},
        {"most negative", "-2147483648", qint32(0x80000000u)},
        {"stops before overflowing", "4294967295", 429496729},
        // Hexadecimal stops before a digit once the value passes 0FFFFFFF.
        {"0FFFFFFF takes a last digit", "$0FFFFFFFF", qint32(0xFFFFFFFFu)},
        {"FFFFFFFF takes none", "$FFFFFFFFF", qint32(0xFFFFFFFFu)},
        {"10000000 takes none", "$100000000", 0x10000000},
        {"eight hex digits", "$80000001", qint32(0x80000001u)},
        // Non-ASCII digits and odd characters are text like any other, and no length stalls it.
        {"full-width digits", codeUnits(u"\uFF11\uFF12"), 0},
        {"full-width 7", codeUnits(u"\uFF17"), 0},
        {"Arabic-Indic digits", codeUnits(u"\u0661\u0662"), 0},
        {"digits then Devanagari digit", codeUnits(u"12\u0967"), 12},
        {"right-to-left mark first", codeUnits(u"\u200F12"), 0},
        {"unpaired surrogate after digits", QString(QChar(u'4')) + QChar(0xD800), 4},
        {"control characters", QString::fromLatin1("\x01\x02" "5"), 0},
        {"NUL inside", QString(QChar(u'9')) + QChar(0) + QChar(u'9'), 9},
        {"a million spaces then 7", QString(1'000'000, u' ') + u'7', 7},
        {"a million digits", QString(1'000'000, u'9'), 999999999},
    };
}

}  // namespace

const QList<CoordinateText>& coordinateTexts()
{
    static const QList<CoordinateText> table = makeTable();
    return table;
}

std::optional<qint32> valueOf(const QString& text)
{
    for (const CoordinateText& row : coordinateTexts())
        if (row.text == text)
            return row.value;
    return std::nullopt;
}
