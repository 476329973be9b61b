// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// form_texts: lists the texts of form descriptions for lupdate, which cannot read them.
//   form_texts <output.cpp> <description>...
// One QT_TRANSLATE_NOOP a text, in the context of the form's class, where the form reader
// looks each one up. It reads with the reader's own grammar, so any layout the reader takes
// gives the same list. The output is read by lupdate only, never compiled; it is rewritten
// only when it changes, so that lupdate is not run again for nothing.

#include "FormSyntax.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cstdio>

namespace {

// The translated texts of one description, in the order of its lines.
class TextCollector final : public DescriptionHandler {
public:
    explicit TextCollector(const String& fileName) : fileName_(fileName) {}

    void BeginObject(int, const String& name, const String& className) override
    {
        if (context_.isEmpty())
            context_ = className;
        open_.append(objects_.size());
        objects_.append({name, false});
    }
    void EndObject() override { open_.removeLast(); }
    void Assign(int, const String& path, const String& value) override
    {
        const qsizetype object = open_.last();
        if (path == u"Font.Charset")
            objects_[object].symbolFont = value == u"SYMBOL_CHARSET";
        else if (const std::optional<String> text = QuotedText(value); text && IsTranslated(path))
            texts_.append({object, path, *text});
    }

    // A caption in a symbol font is a glyph code, not words, and is left out. An object's
    // font may be set after its caption, so this waits for the whole description.
    QByteArray Entries() const
    {
        QByteArray entries;
        for (const Text& text : texts_) {
            const Object& object = objects_[text.object];
            if (object.symbolFont && text.path == u"Caption")
                continue;
            entries += "    //: " + fileName_.toUtf8() + ": " + object.name.toUtf8() + '.' + text.path.toUtf8() + '\n';
            entries += "    QT_TRANSLATE_NOOP(\"" + context_.toUtf8() + "\", \"" + cppString(text.text) + "\"),\n";
        }
        return entries;
    }

private:
    static QByteArray cppString(const String& text)
    {
        return text.toUtf8().replace('\\', "\\\\").replace('"', "\\\"");
    }

    struct Object {
        String name;
        bool symbolFont;
    };
    struct Text {
        qsizetype object;
        String path;
        String text;
    };
    const String fileName_;
    String context_;  // the top object's class: the form's
    QList<Object> objects_;
    QList<qsizetype> open_;  // indices into objects_
    QList<Text> texts_;
};

QByteArray entriesOf(const String& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const String fileName = QFileInfo(path).fileName();
    TextCollector collector(fileName);
    ReadDescription(fileName, String::fromUtf8(file.readAll()), collector);
    return collector.Entries();
}

void writeIfChanged(const String& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size() || !file.flush())
        throw Exception(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: form_texts <output.cpp> <description>...\n", stderr);
        return 2;
    }
    try {
        // The output carries a licence header like every file; REUSE is not to take it for this file's own.
        // REUSE-IgnoreStart
        QByteArray content = "// SPDX-FileCopyrightText: rgbcut authors\n// SPDX-License-Identifier: MIT\n";
        // REUSE-IgnoreEnd
        content += "// Generated from the form descriptions for lupdate; not compiled.\n";
        content += "const char* const formTexts[] = {\n";
        for (int i = 2; i < argc; ++i)
            content += entriesOf(String::fromLocal8Bit(argv[i]));
        content += "};\n";
        writeIfChanged(String::fromLocal8Bit(argv[1]), content);
    } catch (const Exception& error) {
        std::fprintf(stderr, "form_texts: %s\n", error.what());
        return 1;
    }
    return 0;
}
