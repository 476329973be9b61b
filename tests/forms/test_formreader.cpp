// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Form descriptions: what they build, and how a mistake in one is reported.

#include "FormReader.h"
#include "Application.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QWidget>

// Feeds description texts to ReadForm() and checks either the form it fills or the EReadError it
// throws. TSampleForm is the usual target: its FORM_FIELD members are what nested objects must
// match by name and class, and its slots are what event properties name. Two tests read one long
// description each and then look at captions, focus, clicks and translations. The other two are
// driven by tables and build a new form for each row, so no row sees fields that an earlier one
// filled.
class TSampleForm : public TForm {
    Q_OBJECT
    FORM_FIELD(TButton, Go)
    FORM_FIELD(TPanel, Frame)
    FORM_FIELD(TEdit, Edit)
    FORM_FIELD(TEdit, Last)
    FORM_FIELD(TStaticText, Label)
public:
    using TForm::TForm;
    QList<TObject*> clicks;

public slots:
    // Sender is kept so that a test can tell which control raised the event and how often. Rows
    // below also name this slot for events of other signatures, where it must be refused.
    void GoClick(TObject* Sender) { clicks.append(Sender); }
    // Returns bool and takes three arguments, as a wheel handler does, but of other types:
    // (TObject*, Word, TShiftState) against (TObject*, TShiftState, int). Only a comparison of the
    // argument types can tell them apart.
    bool GoKeyDown(TObject*, Word, TShiftState) { return false; }
};

// Translates every text it is asked for into its context and the text, "TSampleForm:Go".
class MarkingTranslator : public QTranslator {
public:
    // A text that was never looked up keeps no prefix, so the result shows both whether a lookup
    // took place and in which context.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QString::fromUtf8(context) + ':' + QString::fromUtf8(sourceText);
    }
    // A QTranslator with nothing loaded reports itself empty, and installTranslator() then returns
    // false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

class FormReaderTest : public QObject {
    Q_OBJECT
private slots:
    void buildsControlsAndBindsHandlers();
    void translatesCaptionsAndHintsInTheFormsContext();
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once for each row.
    void readsLinesWhateverTheSpacing_data();
    void readsLinesWhateverTheSpacing();
    void mistakesNameFileAndLine_data();
    void mistakesNameFileAndLine();
};

void FormReaderTest::buildsControlsAndBindsHandlers()
{
    TSampleForm form(Application);
    ReadForm(form, "Sample.form", R"(object Sample: TSampleForm
  Caption = 'It''s a sample'
  ClientWidth = 120
  ClientHeight = 80
  Font.Height = -10
  Font.Style = [fsBold, fsItalic]
  object Frame: TPanel
    Align = alClient
    object Edit: TEdit
      Left = 5
      Top = 6
      Width = 50
      Height = 21
      Text = 'x = 1'
      TabOrder = 1
    end
    object Go: TButton
      Caption = 'Go'
      TabOrder = 0
      OnClick = GoClick
    end
    object Last: TEdit
      TabOrder = 2
    end
  end
  object Label: TStaticText
    Caption = 'Named before'
    FocusControl = Edit
  end
end
)");
    QCOMPARE(form.Name(), "Sample");
    QCOMPARE(form.Caption(), "It's a sample");
    QCOMPARE(form.Font()->Style(), fsBold | fsItalic);
    QVERIFY(form.Go && form.Frame && form.Edit && form.Last && form.Label);
    // Frame gives no position or size of its own; alClient stretches it over the form's client
    // area of 120 by 80.
    QCOMPARE(form.Frame->Widget()->geometry(), QRect(0, 0, 120, 80));
    QCOMPARE(form.Label->FocusControl(), form.Edit);
    TEdit* edit = form.Edit;
    QCOMPARE(edit->Text(), "x = 1");
    QCOMPARE(edit->Widget()->geometry(), QRect(5, 6, 50, 21));

    // Keyboard focus follows the active window, so the form must be shown and active before
    // setFocus() and the Tab keys can have their effect.
    form.SetVisible(true);
    QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
    form.Go->Widget()->setFocus();
    // Made Edit, Go, Last; visited by TabOrder: Go, Edit, Last, and round again.
    QTest::keyClick(form.Go->Widget(), Qt::Key_Tab);
    // In the order of making, Tab would lead from Go to Last; reaching Edit shows that TabOrder 0,
    // 1, 2 decides.
    QCOMPARE(QApplication::focusWidget(), edit->Widget());
    QTest::keyClick(edit->Widget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Last->Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Go->Widget());

    form.Go->Click();
    // One entry, the button itself: the handler ran once, before Click() returned, and was given
    // the control that was clicked.
    QCOMPARE(form.clicks, QList<TObject*>{form.Go});
}

// Words a person reads are translated; a font's name and a text box's contents are not.
void FormReaderTest::translatesCaptionsAndHintsInTheFormsContext()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // A failing QCOMPARE returns from the test at once, so removal is left to a guard. Locals die
    // in reverse order: the form goes first, then the guard removes the translator while it still
    // exists.
    const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    TSampleForm form(Application);
    ReadForm(form, "Sample.form", R"(object Sample: TSampleForm
  Caption = 'Sample'
  Font.Name = 'Sans'
  object Frame: TPanel
    Caption = 'Frame'
    object Edit: TEdit
      Text = '128'
      Hint = 'Coordinate'
    end
    object Go: TButton
      Caption = 'Go'
    end
    object Last: TEdit
    end
  end
  object Label: TStaticText
    Caption = 'It''s'
  end
end
)");
    // The context is the form's class, neither its name, Sample, nor the class of the control that
    // carries the text.
    QCOMPARE(form.Caption(), "TSampleForm:Sample");
    QCOMPARE(form.Frame->Caption(), "TSampleForm:Frame");
    QCOMPARE(form.Go->Caption(), "TSampleForm:Go");
    // The doubled quote is undone before the lookup, so the key is It's, as a translation file
    // would hold it.
    QCOMPARE(form.Label->Caption(), "TSampleForm:It's");
    QCOMPARE(form.Edit->Hint(), "TSampleForm:Coordinate");
    QCOMPARE(form.Edit->Text(), "128");
    QCOMPARE(form.Font()->Name(), "Sans");
}

void FormReaderTest::readsLinesWhateverTheSpacing_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no spaces") << "object Sample:TForm\nCaption='a'\nend" << "a";
    QTest::newRow("tabs and several spaces")
        << "\tobject \t Sample\t:  TForm\n\t Caption\t=\t 'a'  \nend" << "a";
    // The carriage return belongs to the line's end; left on, it would follow the closing quote or
    // the word end.
    QTest::newRow("carriage returns") << "object Sample: TForm\r\n  Caption = 'a'\r\nend\r\n" << "a";
    // The value holds both signs that separate parts of a line, yet only the first equals sign
    // divides name from value.
    QTest::newRow("signs inside the value") << "object Sample: TForm\n  Caption = 'b = c: d'\nend" << "b = c: d";
}

void FormReaderTest::readsLinesWhateverTheSpacing()
{
    QFETCH(QString, description);
    QFETCH(QString, caption);
    TForm form(Application);  // declares no fields, so the description need make no controls
    ReadForm(form, "Sample.form", description);
    QCOMPARE(form.Name(), "Sample");
    QCOMPARE(form.Caption(), caption);
}

// Errors read file, line, reason, with the file name as passed to ReadForm(). Many rows leave
// fields of TSampleForm without objects, so a mistake found on a line has to be reported ahead of
// a missing field.
void FormReaderTest::mistakesNameFileAndLine_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown class") << "object Sample: TSampleForm\n  object B: TCheckBox\n  end\nend"
                                   << "Bad.form:2: unknown class 'TCheckBox'";
    QTest::newRow("unknown property") << "object Sample: TSampleForm\n\n  Colour = clWhite\nend"
                                      << "Bad.form:3: TSampleForm has no property 'Colour'";
    QTest::newRow("unknown nested property")
        << "object Sample: TSampleForm\n  Font.Size = 8\nend" << "Bad.form:2: TFont has no property 'Font.Size'";
    QTest::newRow("unknown handler") << "object Sample: TSampleForm\n  object Go: TButton\n    OnClick = Missing\n  end\nend"
                                     << "Bad.form:3: TSampleForm has no handler 'Missing(TObject*)'";
    QTest::newRow("end before any object") << "end\nobject Sample: TSampleForm\nend"
                                           << "Bad.form:1: cannot read 'end'";
    QTest::newRow("end after the last object") << "object Sample: TSampleForm\nend\nend"
                                               << "Bad.form:3: cannot read 'end'";
    QTest::newRow("property outside any object") << "Caption = 'x'\nobject Sample: TSampleForm\nend"
                                                 << "Bad.form:1: cannot read 'Caption = 'x''";
    // One unknown member refuses the whole set, and the message quotes the value in full although
    // fsBold is known.
    QTest::newRow("unknown member of a set") << "object Sample: TSampleForm\n  Font.Style = [fsBold, fsWide]\nend"
                                             << "Bad.form:2: cannot set Font.Style to [fsBold, fsWide]";
    // The line reported is that of the FocusControl property, even though a name can only be
    // called missing once the objects are known.
    QTest::newRow("label for no control")
        << "object Sample: TSampleForm\n  object Label: TStaticText\n    FocusControl = Nowhere\n  end\nend"
        << "Bad.form:3: no control named 'Nowhere'";
    QTest::newRow("handler of another shape")
        << "object Sample: TSampleForm\n  object Go: TButton\n    OnHintAt = GoClick\n  end\nend"
        << "Bad.form:3: TSampleForm has no handler 'String GoClick(TObject*, int, int)'";
    QTest::newRow("wheel handler of another shape")
        << "object Sample: TSampleForm\n  OnMouseWheel = GoClick\nend"
        << "Bad.form:2: TSampleForm has no handler 'bool GoClick(TObject*, TShiftState, int)'";
    QTest::newRow("wheel handler of a key handler's shape")
        << "object Sample: TSampleForm\n  OnMouseWheel = GoKeyDown\nend"
        << "Bad.form:2: TSampleForm has no handler 'bool GoKeyDown(TObject*, TShiftState, int)'";
    QTest::newRow("value of the wrong kind") << "object Sample: TSampleForm\n  Visible = 1\nend"
                                             << "Bad.form:2: cannot set Visible to 1";
    QTest::newRow("unknown named value") << "object Sample: TSampleForm\n  Color = clPurple\nend"
                                         << "Bad.form:2: cannot set Color to clPurple";
    QTest::newRow("field of another class") << "object Sample: TSampleForm\n  object Go: TPanel\n  end\nend"
                                            << "Bad.form:2: the form's field 'Go' cannot hold a TPanel";
    QTest::newRow("object without a field") << "object Sample: TSampleForm\n  object Go: TButton\n  end\n"
                                               "  object Stray: TEdit\n  end\nend"
                                            << "Bad.form:4: TSampleForm has no field 'Stray' for the TEdit";
    // No line is at fault here, so the message has no number. Edit, Last and Label lack objects
    // too; Go is named because it is declared first.
    QTest::newRow("field without an object") << "object Sample: TSampleForm\n  object Frame: TPanel\n  end\nend"
                                             << "Bad.form: TSampleForm declares 'Go: TButton', which the description lacks";
    QTest::newRow("two objects of one name")
        << "object Sample: TSampleForm\n  object Go: TButton\n  end\n  object Go: TButton\n  end\nend"
        << "Bad.form:4: a second object named 'Go'";
    QTest::newRow("another form's description") << "object Other: TOtherForm\nend"
                                                << "Bad.form:1: the description is of TOtherForm, not TSampleForm";
    QTest::newRow("unreadable line") << "object Sample: TSampleForm\n  Caption 'x'\nend"
                                     << "Bad.form:2: cannot read 'Caption 'x''";
    QTest::newRow("object without a name") << "object : TSampleForm\nend"
                                           << "Bad.form:1: cannot read 'object : TSampleForm'";
    QTest::newRow("keyword run into the name")
        << "objectSample: TSampleForm\nend" << "Bad.form:1: cannot read 'objectSample: TSampleForm'";
    QTest::newRow("class of two words")
        << "object Sample: TSample Form\nend" << "Bad.form:1: cannot read 'object Sample: TSample Form'";
    // The message quotes the line without its indentation.
    QTest::newRow("assignment without a name") << "object Sample: TSampleForm\n  = 'x'\nend"
                                               << "Bad.form:2: cannot read '= 'x''";
    QTest::newRow("name beyond ASCII")
        << QString::fromUtf8("object Sample: TSampleForm\n  object Kn\u00f6pfe: TButton\nend")
        << QString::fromUtf8("Bad.form:2: cannot read 'object Kn\u00f6pfe: TButton'");
    // U+00A0 is a no-break space, which Unicode-aware matching would count as white space; here it
    // does not separate the keyword from the name.
    QTest::newRow("space beyond ASCII")
        << QString::fromUtf8("object\u00a0Sample: TSampleForm\nend")
        << QString::fromUtf8("Bad.form:1: cannot read 'object\u00a0Sample: TSampleForm'");
    QTest::newRow("missing end") << "object Sample: TSampleForm\n  object Go: TButton\nend"
                                 << "Bad.form:1: 'end' missing for 'Sample'";
}

void FormReaderTest::mistakesNameFileAndLine()
{
    QFETCH(QString, description);
    QFETCH(QString, error);
    TSampleForm form(Application);
    try {
        ReadForm(form, "Bad.form", description);
        // Reached only if ReadForm() returns normally; without it a description wrongly accepted
        // would pass unnoticed.
        QFAIL("the description was accepted");
    } catch (const EReadError& e) {
        QCOMPARE(e.Message(), error);
    }
}

// The controls are widgets, so this needs the QApplication that QTEST_MAIN creates; the guiless
// variant provides only a QCoreApplication.
QTEST_MAIN(FormReaderTest)
#include "test_formreader.moc"
