// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "FormSyntax.h"

#include <QList>
#include <utility>

namespace {

// The lines are matched by hand rather than with regular expressions: the regular
// expression engine costs the program half a megabyte of memory and time at start-up.

using Split = std::optional<std::pair<QStringView, QStringView>>;

bool isNameCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
}

bool isSpace(QChar c)
{
    return c.unicode() < 128 && c.isSpace();
}

QStringView skipSpaces(QStringView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.mid(1);
    return text;
}

// The length of the name that starts text, dots included where a name may be a path.
qsizetype nameLength(QStringView text, bool dots)
{
    qsizetype length = 0;
    while (length < text.size() && (isNameCharacter(text[length]) || (dots && text[length] == u'.')))
        ++length;
    return length;
}

// What follows the separator, spaces after it skipped; nothing unless text is spaces
// then the separator.
std::optional<QStringView> after(QChar separator, QStringView text)
{
    text = skipSpaces(text);
    if (!text.startsWith(separator))
        return std::nullopt;
    return skipSpaces(text.mid(1));
}

// "object Name: TClass", trimmed, as the name and the class.
Split splitObjectLine(QStringView line)
{
    constexpr QStringView keyword = u"object";
    if (!line.startsWith(keyword) || line.size() == keyword.size() || !isSpace(line[keyword.size()]))
        return std::nullopt;
    const QStringView rest = skipSpaces(line.mid(keyword.size()));
    const qsizetype length = nameLength(rest, false);
    const std::optional<QStringView> className = after(u':', rest.mid(length));
    if (length == 0 || !className || className->isEmpty() || nameLength(*className, false) != className->size())
        return std::nullopt;
    return std::pair{rest.left(length), *className};
}

// "Path.To.Property = value", trimmed, as the path and the value.
Split splitAssignment(QStringView line)
{
    const qsizetype length = nameLength(line, true);
    const std::optional<QStringView> value = after(u'=', line.mid(length));
    if (length == 0 || !value)
        return std::nullopt;
    return std::pair{line.left(length), *value};
}

}  // namespace

EReadError DescriptionError(const String& fileName, int line, const String& message)
{
    return EReadError(QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(message));
}

void ReadDescription(const String& fileName, QStringView text, DescriptionHandler& handler)
{
    struct OpenObject {
        QStringView name;
        int line;
    };
    QList<OpenObject> open;  // the objects whose 'end' is still to come, outermost first
    int number = 0;
    for (const QStringView untrimmed : text.split(u'\n')) {
        ++number;
        const QStringView line = untrimmed.trimmed();
        if (line.isEmpty())
            continue;
        if (const Split object = splitObjectLine(line)) {
            open.append({object->first, number});
            handler.BeginObject(number, object->first.toString(), object->second.toString());
        } else if (line == u"end" && !open.isEmpty()) {
            open.removeLast();
            handler.EndObject();
        } else if (const Split assignment = splitAssignment(line); assignment && !open.isEmpty()) {
            handler.Assign(number, assignment->first.toString(), assignment->second.toString());
        } else {
            throw DescriptionError(fileName, number, QStringLiteral("cannot read '%1'").arg(line));
        }
    }
    if (!open.isEmpty())
        throw DescriptionError(fileName, open.last().line,
                               QStringLiteral("'end' missing for '%1'").arg(open.last().name));
}

std::optional<String> DescribedClass(QStringView text)
{
    for (const QStringView line : text.split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        if (const Split object = splitObjectLine(line.trimmed()))
            return object->second.toString();
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<String> QuotedText(QStringView value)
{
    if (value.size() < 2 || !value.startsWith(u'\'') || !value.endsWith(u'\''))
        return std::nullopt;
    return value.mid(1, value.size() - 2).toString().replace(QStringLiteral("''"), QStringLiteral("'"));
}

bool IsTranslated(QStringView path)
{
    const QStringView property = path.mid(path.lastIndexOf(u'.') + 1);
    return property == u"Caption" || property == u"Hint";
}
