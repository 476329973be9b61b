// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The run-time library: the basic types, the exceptions and the conversion of text to
// an integer. The lowest unit of the layer, on Qt Core alone.

#include <QString>
#include <cstdint>
#include <stdexcept>

using String = QString;
using Byte = std::uint8_t;
using Word = std::uint16_t;

class Exception : public std::runtime_error {
public:
    explicit Exception(const String& message) : std::runtime_error(message.toStdString()) {}
    String Message() const { return String::fromStdString(what()); }
};

class EReadError : public Exception {
    using Exception::Exception;
};

class EInvalidGraphicOperation : public Exception {
    using Exception::Exception;
};

// Converts text to a 32-bit integer the way the run-time library always has:
// leading spaces, then one of "-", "+" or "$" (hexadecimal), then digits. Code is 0
// when the whole text was a number, otherwise the 1-based position where conversion
// stopped; the result is then what was accumulated before that point, not negated.
// Accumulation stops before a digit that could overflow; the arithmetic wraps.
std::int32_t Val(const String& S, int& Code);

String IntToStr(int Value);
// Upper-case hexadecimal, padded with zeros to at least Digits digits.
String IntToHex(int Value, int Digits);

// File names as the system holds them, bytes, to text and back exactly. Where the bytes are
// UTF-8 the text is QFile::decodeName's; each byte that is not (a name from a system of
// another encoding) stays in the text as the lone surrogate U+DC80 + its value, which no
// UTF-8 name gives, so that EncodeFileName gives back the very bytes.
String DecodeFileName(const QByteArray& Name);
QByteArray EncodeFileName(const String& Name);

// Makes the folder and any folders above it that are missing; true when it exists after.
// False sets the system's error, which GetLastOSError gives: ENOTDIR where a name on the
// way is a file.
bool ForceDirectories(const String& Dir);
// The system's error code of the last call that failed on this thread, and its text.
int GetLastOSError();
String SysErrorMessage(int ErrorCode);
// The folder part of a file name.
String ExtractFileDir(const String& FileName);
