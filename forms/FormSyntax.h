// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The grammar of a form description, on Qt Core alone. The form reader reads with it, and
// so does the build's form_texts tool, which lists a description's texts for translation:
// one grammar, so that every layout the reader takes gives translators the same texts.
//
//   object Name: TClass         an object, closed by a line 'end'; objects nest
//   Path.To.Property = value    a property of the innermost open object
//
// Lines end at '\n' and are trimmed; blank lines are skipped. Names are ASCII letters,
// digits and underscores; the blanks between a line's parts are any ASCII blanks.

#include "SysUtils.h"

#include <optional>

// What ReadDescription finds, in the order of the lines (numbered from 1).
class DescriptionHandler {
public:
    virtual void BeginObject(int line, const String& name, const String& className) = 0;
    virtual void EndObject() = 0;
    virtual void Assign(int line, const String& path, const String& value) = 0;

protected:
    ~DescriptionHandler() = default;
};

// Walks a description, calling the handler line by line. A line it cannot read (an 'end'
// or a property outside every object among them) and an object without its 'end' throw
// DescriptionError; so may the handler.
void ReadDescription(const String& fileName, QStringView text, DescriptionHandler& handler);

// "<fileName>:<line>: <message>": how every mistake in a description is reported.
EReadError DescriptionError(const String& fileName, int line, const String& message);

// The class of the description's top object; nothing when its first line that is not
// blank does not begin an object.
std::optional<String> DescribedClass(QStringView text);

// The text of a quoted string, doubled quotes undone ('It''s' is It's); nothing unless
// the value is one.
std::optional<String> QuotedText(QStringView value);

// Whether a property (the last name of the path) holds words a person reads: a Caption or
// a Hint. Those are translated, in the context of the form's class; other strings (a font's
// name, a text box's contents) are taken as they are.
bool IsTranslated(QStringView path);
