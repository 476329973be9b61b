// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "FormReader.h"

#include "ExtCtrls.h"
#include "FormSyntax.h"
#include "StdCtrls.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMetaProperty>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace {

using ControlFactory = std::function<TControl*(QWidget* parent)>;

template <class TControlClass>
std::pair<const QString, ControlFactory> registered()
{
    return {TControlClass::staticMetaObject.className(),
            [](QWidget* parent) { return new TControlClass(parent); }};
}

const std::map<QString, ControlFactory>& controlClasses()
{
    static const std::map<QString, ControlFactory> classes{
        registered<TButton>(), registered<TRadioButton>(), registered<TStaticText>(),
        registered<TEdit>(),   registered<TPanel>(),       registered<TImage>(), registered<TPaintBox>(),
    };
    return classes;
}

// Named values a description may use for integers and sets.
const std::map<QString, int>& namedIntegers()
{
    static const std::map<QString, int> names{
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace},
        {"DEFAULT_CHARSET", DEFAULT_CHARSET},
        {"SYMBOL_CHARSET", SYMBOL_CHARSET},
        {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
        {"fsBold", fsBold},
        {"fsItalic", fsItalic},
        {"fsUnderline", fsUnderline},
        {"fsStrikeOut", fsStrikeOut},
    };
    return names;
}

// The root's fields: its properties that hold a control, each filled by the object of
// the same name.
QList<QMetaProperty> controlFields(const QObject& root)
{
    QList<QMetaProperty> fields;
    const QMetaObject* meta = root.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QMetaObject* held = property.metaType().metaObject();
        if (held && held->inherits(&TControl::staticMetaObject))
            fields.append(property);
    }
    return fields;
}

class Reader final : private DescriptionHandler {
public:
    Reader(TControl& root, const String& fileName) : root_(root), fileName_(fileName), fields_(controlFields(root)) {}
    void Read(const String& text);

private:
    [[noreturn]] void Fail(const String& message) const { throw DescriptionError(fileName_, line_, message); }
    void BeginObject(int line, const String& name, const String& className) override;
    void EndObject() override { open_.removeLast(); }
    void Assign(int line, const String& path, const String& value) override;
    QVariant Convert(const QMetaProperty& property, const String& value) const;
    std::optional<int> Integer(const String& value) const;
    String Text(const QMetaProperty& property, const String& text) const;
    template <class Event>
    QVariant Handler(const String& methodName) const;
    void ResolveReferences();
    void FillField(TControl* control, const String& className);
    void CheckFieldsFilled();

    TControl& root_;
    const String fileName_;
    // A root that declares no fields (a bare form) reaches its controls by name alone.
    const QList<QMetaProperty> fields_;
    int line_ = 0;
    QList<TControl*> open_;  // the objects whose 'end' is still to come, outermost first
    struct Reference {
        QObject* target;
        QMetaProperty property;
        String name;
        int line;
    };
    QList<Reference> references_;  // properties naming a control, set once every control exists
};

void Reader::Read(const String& text)
{
    ReadDescription(fileName_, text, *this);
    ResolveReferences();
    CheckFieldsFilled();
}

// Every field the root declares must have been filled by an object of the description.
void Reader::CheckFieldsFilled()
{
    for (const QMetaProperty& field : fields_)
        if (!field.read(&root_).value<QObject*>())
            throw EReadError(QStringLiteral("%1: %2 declares '%3: %4', which the description lacks")
                                 .arg(fileName_, root_.metaObject()->className(), field.name(),
                                      field.metaType().metaObject()->className()));
}

// A control may be named before the description makes it, as a label's FocusControl
// names the edit box that follows it.
void Reader::ResolveReferences()
{
    for (const Reference& reference : std::as_const(references_)) {
        line_ = reference.line;
        TControl* control = root_.FindComponent(reference.name);
        if (!control)
            Fail(QStringLiteral("no control named '%1'").arg(reference.name));
        if (!reference.property.write(reference.target, QVariant::fromValue<QObject*>(control)))
            Fail(QStringLiteral("cannot set %1 to %2").arg(reference.property.name(), reference.name));
    }
}

void Reader::BeginObject(int line, const String& name, const String& className)
{
    line_ = line;
    if (open_.isEmpty()) {
        if (className != root_.metaObject()->className())
            Fail(QStringLiteral("the description is of %1, not %2").arg(className, root_.metaObject()->className()));
        root_.setObjectName(name);
        open_.append(&root_);
        return;
    }
    const auto factory = controlClasses().find(className);
    if (factory == controlClasses().end())
        Fail(QStringLiteral("unknown class '%1'").arg(className));
    TControl* control = factory->second(open_.last()->Widget());
    control->setObjectName(name);
    open_.append(control);
    FillField(control, className);
}

void Reader::FillField(TControl* control, const String& className)
{
    if (fields_.isEmpty())
        return;
    const QByteArray name = control->Name().toUtf8();
    const auto field = std::find_if(fields_.cbegin(), fields_.cend(),
                                    [&name](const QMetaProperty& property) { return name == property.name(); });
    if (field == fields_.cend())
        Fail(QStringLiteral("%1 has no field '%2' for the %3").arg(root_.metaObject()->className(), name, className));
    if (field->read(&root_).value<QObject*>())
        Fail(QStringLiteral("a second object named '%1'").arg(name));
    if (!field->write(&root_, QVariant::fromValue<QObject*>(control)))
        Fail(QStringLiteral("the form's field '%1' cannot hold a %2").arg(name, className));
}

void Reader::Assign(int line, const String& path, const String& value)
{
    line_ = line;
    QObject* target = open_.last();
    const QStringList names = path.split(u'.');
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QMetaObject* meta = target->metaObject();
        const int index = meta->indexOfProperty(names[i].toUtf8().constData());
        if (index < 0)
            Fail(QStringLiteral("%1 has no property '%2'").arg(meta->className(), names.mid(0, i + 1).join(u'.')));
        const QMetaProperty property = meta->property(index);
        if (i + 1 < names.size()) {
            target = property.read(target).value<QObject*>();
            if (!target)
                Fail(QStringLiteral("'%1' has no properties").arg(names.mid(0, i + 1).join(u'.')));
        } else if (property.metaType().flags() & QMetaType::PointerToQObject) {
            references_.append({target, property, value, line_});
        } else if (const QVariant converted = Convert(property, value);
                   !converted.isValid() || !property.write(target, converted)) {
            Fail(QStringLiteral("cannot set %1 to %2").arg(path, value));
        }
    }
}

QVariant Reader::Convert(const QMetaProperty& property, const String& value) const
{
    if (property.metaType() == QMetaType::fromType<TNotifyEvent>())
        return Handler<TNotifyEvent>(value);
    if (property.metaType() == QMetaType::fromType<THintAtEvent>())
        return Handler<THintAtEvent>(value);
    if (property.metaType() == QMetaType::fromType<TMouseWheelEvent>())
        return Handler<TMouseWheelEvent>(value);
    if (property.isEnumType()) {
        bool known = false;
        const int key = property.enumerator().keyToValue(value.toUtf8().constData(), &known);
        return known ? QVariant(key) : QVariant();
    }
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return value == u"True" ? QVariant(true) : value == u"False" ? QVariant(false) : QVariant();
    case QMetaType::Int:
        if (const auto number = Integer(value))
            return *number;
        return {};
    case QMetaType::QString:
        if (const auto text = QuotedText(value))
            return Text(property, *text);
        return {};
    default:
        return {};
    }
}

// A decimal number, a named value, or a set of named values such as [fsBold, fsItalic].
std::optional<int> Reader::Integer(const String& value) const
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return number;
    if (value.startsWith(u'[') && value.endsWith(u']')) {
        int set = 0;
        for (const String& member : value.mid(1, value.size() - 2).split(u',', Qt::SkipEmptyParts)) {
            const auto named = Integer(member.trimmed());
            if (!named)
                return std::nullopt;
            set |= *named;
        }
        return set;
    }
    const auto named = namedIntegers().find(value);
    if (named == namedIntegers().end())
        return std::nullopt;
    return named->second;
}

// Captions and hints in the user's language, as IsTranslated says; the form_texts tool lists
// the same texts for lupdate.
String Reader::Text(const QMetaProperty& property, const String& text) const
{
    if (!IsTranslated(QString::fromLatin1(property.name())))
        return text;
    return QCoreApplication::translate(root_.metaObject()->className(), text.toUtf8().constData());
}

template <class Event>
QVariant Reader::Handler(const String& methodName) const
{
    if (const Event handler = MethodOf<Event>(&root_, methodName))
        return QVariant::fromValue(handler);
    Fail(QStringLiteral("%1 has no handler '%2'").arg(root_.metaObject()->className(), Event::Signature(methodName)));
}

// Whether the description's top object, on its first line that is not blank, is of that class.
bool describes(const String& text, QLatin1String className)
{
    const std::optional<String> described = DescribedClass(text);
    return described && *described == className;
}

}  // namespace

void ReadForm(TControl& root, const String& fileName, const String& text)
{
    Reader(root, fileName).Read(text);
}

// Descriptions are looked up in the "forms:" search path, the compiled-in ones by default.
void ReadForm(TControl& root)
{
    QStringList folders = QDir::searchPaths(QStringLiteral("forms"));
    if (folders.isEmpty())
        folders.append(QStringLiteral(":/forms"));
    for (const String& folder : folders) {
        // Suffixes are compared here: a name filter would bring in the regular expression engine.
        for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
            it.next();
            if (!it.fileName().endsWith(u".form", Qt::CaseInsensitive))
                continue;
            QFile file(it.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const String text = String::fromUtf8(file.readAll());
            if (describes(text, QLatin1String(root.metaObject()->className())))
                return ReadForm(root, it.fileName(), text);
        }
    }
    throw EReadError(QStringLiteral("no form description for %1").arg(root.metaObject()->className()));
}
