// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Fuzzes Val, the text-to-integer conversion, against a reference written apart from
// it. Each pair of input bytes is one UTF-16 code unit, low byte first, so texts hold
// unpaired surrogates, control characters and digits of other scripts as readily as
// signs and ASCII digits; an odd last byte is dropped.

#include "SysUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Outcome {
    std::int32_t value;
    int code;
};

constexpr std::int64_t two32 = std::int64_t(1) << 32;
constexpr std::int64_t two31 = std::int64_t(1) << 31;

std::u16string codeUnits(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(char16_t(data[i] | data[i + 1] << 8));
    return text;
}

// A digit's value by its place in the digit strings, or none.
std::optional<int> digitValue(char16_t unit, bool hex)
{
    constexpr std::u16string_view upper = u"0123456789ABCDEF";
    constexpr std::u16string_view lower = u"0123456789abcdef";
    const std::size_t count = hex ? 16 : 10;
    for (const std::u16string_view digits : {upper.substr(0, count), lower.substr(0, count)})
        if (const std::size_t place = digits.find(unit); place != std::u16string_view::npos)
            return int(place);
    return std::nullopt;
}

// The two's-complement reading of the low 32 bits of any integer.
std::int32_t lowThirtyTwoBitsSigned(std::int64_t value)
{
    std::int64_t low = (value % two32 + two32) % two32;
    if (low >= two31)
        low -= two32;
    return std::int32_t(low);
}

// The conversion's rules, step by step, in signed 64-bit arithmetic that never wraps:
// skip spaces; take one of "-", "+" or "$"; accumulate digits until a non-digit, the
// end, or a value already past the limit; negate only a whole text given a "-".
Outcome reference(const std::u16string& text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    bool minus = false;
    bool hex = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+' || text[at] == u'$')) {
        minus = text[at] == u'-';
        hex = text[at] == u'$';
        ++at;
    }
    const std::int64_t base = hex ? 16 : 10;
    const std::int64_t limit = hex ? 268'435'455 : 214'748'364;
    std::int64_t accumulated = 0;
    std::size_t digits = 0;
    for (; at < text.size(); ++at, ++digits) {
        const std::optional<int> digit = digitValue(text[at], hex);
        if (!digit || accumulated > limit)
            break;
        accumulated = accumulated * base + *digit;
    }
    // The limit keeps every value within 32 bits, so only the sign and the signed
    // reading wrap.
    if (accumulated >= two32) {
        std::fprintf(stderr, "reference accumulated %lld, past 32 bits\n", static_cast<long long>(accumulated));
        std::abort();
    }
    const bool whole = at == text.size() && digits > 0;
    const std::int64_t value = whole && minus ? -accumulated : accumulated;
    return {lowThirtyTwoBitsSigned(value), whole ? 0 : int(at + 1)};
}

[[noreturn]] void reportMismatch(const std::u16string& text, Outcome expected, Outcome actual)
{
    std::fprintf(stderr, "Val differs for %zu code units:", text.size());
    for (const char16_t unit : text)
        std::fprintf(stderr, " %04X", unsigned(unit));
    std::fprintf(stderr, "\n  expected value %d, code %d\n  actual   value %d, code %d\n", expected.value,
                 expected.code, actual.value, actual.code);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = codeUnits(data, size);
    const QString qtext(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    Outcome actual{};
    actual.value = Val(qtext, actual.code);
    const Outcome expected = reference(text);
    if (actual.value != expected.value || actual.code != expected.code)
        reportMismatch(text, expected, actual);
    return 0;
}
