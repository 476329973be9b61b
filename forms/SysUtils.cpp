// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "SysUtils.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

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

namespace {

// A byte that is not UTF-8, kept in text: the lone low surrogate U+DC80 to U+DCFF.
constexpr char16_t escapedBytes = 0xDC00;

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF); 0 where none starts there.
qsizetype utf8SequenceLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : uchar(0); };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    uchar low = 0x80;  // the range of the byte after the lead
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

}  // namespace

String DecodeFileName(const QByteArray& Name)
{
    String name;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < Name.size();) {
        if (const qsizetype length = utf8SequenceLength(Name, at)) {
            at += length;
            continue;
        }
        name += QFile::decodeName(Name.sliced(runStart, at - runStart));
        name += QChar(escapedBytes + uchar(Name[at]));
        runStart = ++at;
    }
    return name + QFile::decodeName(Name.sliced(runStart));
}

QByteArray EncodeFileName(const String& Name)
{
    QByteArray name;
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < Name.size(); ++at) {
        const char16_t unit = Name[at].unicode();
        // After a high surrogate, a low one is the second half of a character.
        if (unit < escapedBytes + 0x80 || unit > escapedBytes + 0xFF || (at > 0 && Name[at - 1].isHighSurrogate()))
            continue;
        name += QFile::encodeName(Name.sliced(runStart, at - runStart));
        name += char(unit - escapedBytes);
        runStart = at + 1;
    }
    return name + QFile::encodeName(Name.sliced(runStart));
}

// By the name's bytes, so that a name that is not UTF-8 makes the folder it names.
bool ForceDirectories(const String& Dir)
{
    const QByteArray dir = EncodeFileName(Dir);
    if (dir.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    struct stat status {};
    if (::stat(dir.constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return true;
    // From the top down: a folder that is there is passed, any other file ends the way.
    for (qsizetype end = dir.indexOf('/', 1);; end = dir.indexOf('/', end + 1)) {
        const QByteArray folder = end < 0 ? dir : dir.first(end);
        if (::mkdir(folder.constData(), 0777) != 0) {
            if (errno != EEXIST || ::stat(folder.constData(), &status) != 0)
                return false;
            if (!S_ISDIR(status.st_mode)) {
                errno = ENOTDIR;
                return false;
            }
        }
        if (end < 0)
            return true;
    }
}

int GetLastOSError()
{
    return errno;
}

String SysErrorMessage(int ErrorCode)
{
    return qt_error_string(ErrorCode);
}

String ExtractFileDir(const String& FileName)
{
    return QFileInfo(FileName).path();
}
