// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "SysUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr std::uint32_t lastSafeDecimal = 214748364;  // 10 times more can pass 2^31
constexpr std::uint32_t lastSafeHex = 0x0FFFFFFF;     // 16 times more can pass 2^32

int decimalDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? u - u'0' : -1;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return decimalDigit(c);
}

// Accumulates digits from position i on; returns the position of the first character
// not taken.
template <int Base, class DigitOf>
qsizetype accumulate(const String& s, qsizetype i, std::uint32_t limit, DigitOf digitOf,
                     std::uint32_t& value)
{
    for (; i < s.size(); ++i) {
        const int digit = digitOf(s[i]);
        if (digit < 0 || value > limit)
            break;
        value = value * Base + std::uint32_t(digit);
    }
    return i;
}

}  // namespace

std::int32_t Val(const String& S, int& Code)
{
    qsizetype i = 0;
    while (i < S.size() && S[i] == u' ')
        ++i;
    bool negative = false;
    bool hex = false;
    if (i < S.size()) {
        negative = S[i] == u'-';
        hex = S[i] == u'$';
        if (negative || hex || S[i] == u'+')
            ++i;
    }
    std::uint32_t value = 0;
    const qsizetype end = hex ? accumulate<16>(S, i, lastSafeHex, hexDigit, value)
                              : accumulate<10>(S, i, lastSafeDecimal, decimalDigit, value);
    const bool whole = end == S.size() && end > i;
    Code = whole ? 0 : int(std::min<qsizetype>(end + 1, INT32_MAX));
    if (whole && negative)
        value = 0u - value;
    return std::int32_t(value);
}

String IntToStr(int Value)
{
    return String::number(Value);
}

String IntToHex(int Value, int Digits)
{
    return String::number(unsigned(Value), 16).toUpper().rightJustified(Digits, u'0');
}

bool ForceDirectories(const String& Dir)
{
    return !Dir.isEmpty() && QDir().mkpath(Dir);
}

String ExtractFileDir(const String& FileName)
{
    return QFileInfo(FileName).path();
}
