// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The program's text as the desktop's fonts draw it: the credit shows a copyright sign
// whether or not a symbol font is installed, and no control covers another, leaves its
// window or cuts its text or its radio circle off. Run with the fonts as installed and with
// the symbol font rejected, with adwaita-qt's styles and at 144 dots per inch unscaled, in
// English and in each language the program speaks (RGBCUT_LANGUAGE); offscreen, and on an X
// server whose resources set the resolution and the style as a desktop sets them.

#include "Program.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QLibraryInfo>
#include <QTranslator>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {

// What fontconfig gives for "Symbol" on Debian: symbol-encoded, with its heart at U+00A9.
const QString symbolFont = "Standard Symbols PS";

bool symbolFontInstalled()
{
    return QFontInfo(QFont("Symbol")).family().startsWith(symbolFont);
}

// The control drawn alone: the screen would show the label laid over the credit instead.
QImage shown(TControl* control)
{
    return control->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A label drawn by the same code as the credit, in the credit's place and size, with its
// own font and caption.
TStaticText* besideTheCredit(const String& fontName, int charset, const String& caption)
{
    TStaticText* credit = ControlPanel->StaticText4;
    auto* label = new TStaticText(ControlPanel->Widget());
    label->SetAutoSize(false);
    label->Font()->SetName(fontName);
    label->Font()->SetCharset(charset);
    label->Font()->SetHeight(credit->Font()->Height());
    label->SetCaption(caption);
    label->Widget()->setGeometry(credit->Widget()->geometry());
    label->SetVisible(true);
    return label;
}

// Pairs of controls that share a parent and overlap; a container and the controls on it
// are no such pair.
QStringList overlaps(const QWidget* parent)
{
    QStringList found;
    const QList<TControl*> controls = TControl::ControlsOn(parent);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i]->Widget()->geometry().intersects(controls[j]->Widget()->geometry()))
                found.append(controls[i]->Name() + " overlaps " + controls[j]->Name());
        found += overlaps(controls[i]->Widget());
    }
    return found;
}

// Where a control draws its text: a label's contents, a button's inside its frame, a radio
// button's beside its circle.
QRect roomForText(QWidget* widget)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        option.text = radio->text();
        return widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
    }
    if (qobject_cast<QPushButton*>(widget))
        return widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
    return widget->contentsRect();
}

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// Of a text's length variants, the one Qt draws: the first that fits, else the last.
QString shownVariant(const QString& text, const QFontMetrics& metrics, int room)
{
    const QStringList variants = text.split(QChar(0x9c));
    for (const QString& variant : variants)
        if (metrics.horizontalAdvance(withoutTrailingSpaces(variant)) <= room)
            return variant;
    return variants.last();
}

// The labels, buttons and radio buttons whose text does not fit where they draw it;
// trailing spaces show nothing.
QStringList textCutOff(const QWidget* parent)
{
    QStringList found;
    for (TControl* control : TControl::ControlsOn(parent)) {
        QWidget* widget = control->Widget();
        found += textCutOff(widget);
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget))
            continue;
        const QRect room = roomForText(widget);
        const QString text = shownVariant(widget->property("text").toString(), widget->fontMetrics(), room.width());
        const QSize needed(widget->fontMetrics().horizontalAdvance(withoutTrailingSpaces(text)),
                           widget->fontMetrics().height());
        if (needed.width() > room.width() || needed.height() > room.height())
            found.append(QString("%1 needs %2x%3 for '%4', has %5x%6")
                             .arg(control->Name())
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(text)
                             .arg(room.width())
                             .arg(room.height()));
    }
    return found;
}

// The radio buttons whose circle, as the style draws it where nothing clips it, reaches
// outside the button: the button would cut it off. Drawn at the screen's scale and checked
// by device pixel; at a fractional scale the button's edge runs through a device pixel, which
// still shows part of it.
QStringList indicatorCutOff(const QWidget* parent)
{
    QStringList found;
    for (TRadioButton* button : TRadioButton::ButtonsOn(parent)) {
        auto* radio = static_cast<QRadioButton*>(button->Widget());
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        option.state |= radio->isChecked() ? QStyle::State_On : QStyle::State_Off;
        option.rect = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        const int margin = 16;
        const qreal scale = radio->devicePixelRatioF();
        const QRect room = QRectF(QPointF(margin, margin) * scale, QSizeF(radio->size()) * scale).toAlignedRect();
        QImage canvas((radio->size() + QSize(2 * margin, 2 * margin)) * scale, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(scale);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.translate(margin, margin);
        radio->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, radio);
        painter.end();
        int outside = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (qAlpha(canvas.pixel(x, y)) != 0 && !room.contains(x, y))
                    ++outside;
        if (outside > 0)
            found.append(QString("%1's circle has %2 device pixels outside the button").arg(button->Name()).arg(outside));
    }
    return found;
}

// Controls that reach outside the control they stand on.
QStringList outsideTheirParent(const QWidget* parent)
{
    QStringList found;
    for (TControl* control : TControl::ControlsOn(parent)) {
        if (!parent->rect().contains(control->Widget()->geometry()))
            found.append(control->Name() + " leaves " + parent->objectName());
        found += outsideTheirParent(control->Widget());
    }
    return found;
}

// What the program's catalogue for this run's language says for a text, or the text itself
// in English.
QString inThisRunsLanguage(const QString& catalogue, const QString& folder, const char* context, const char* text)
{
    QTranslator translator;
    const QString language = qEnvironmentVariable("RGBCUT_LANGUAGE");
    if (language.isEmpty() || !translator.load(catalogue + "_" + language, folder))
        return text;
    return translator.translate(context, text);
}

QString programText(const char* context, const char* text)
{
    return inThisRunsLanguage("rgbcut", ":/i18n", context, text);
}

// What `check` finds wrong on any of the program's windows.
QStringList onEveryForm(QStringList (*check)(const QWidget*))
{
    QStringList found;
    for (TForm* form : std::initializer_list<TForm*>{ControlPanel, Draw2D})
        found += check(form->Widget());
    return found;
}

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theSymbolFontIsAsThisRunSays();
    void theStyleIsTheOneThisRunAsksFor();
    void theResolutionIsTheOneThisRunAsksFor();
    void theCreditShowsACopyrightSign_data();
    void theCreditShowsACopyrightSign();
    void screenReadersReadACopyrightSign();
    void screenReadersHearTheAxesNames();
    void theTextsAreInThisRunsLanguage();
    void noControlOverlapsAnother();
    void noControlLeavesItsWindow();
    void noTextIsCutOff();
    void noIndicatorIsCutOff();
};

// QTEST_MAIN fixes the resolution at 96 dots per inch for the fonts and the style; the program
// takes the screen's, which is what this suite checks.
void FontsTest::initTestCase()
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

void FontsTest::init()
{
    createProgram();
}

void FontsTest::cleanup()
{
    Application->DestroyForms();
}

// Each run says which fonts it gives the program, so that neither passes by accident.
void FontsTest::theSymbolFontIsAsThisRunSays()
{
    const QByteArray expected = qgetenv("RGBCUT_SYMBOL_FONT");
    QVERIFY2(expected == "installed" || expected == "rejected", "RGBCUT_SYMBOL_FONT is installed or rejected");
    QCOMPARE(symbolFontInstalled(), expected == "installed");
}

// Qt falls back to its own style where the one asked for is missing, which would pass unseen.
void FontsTest::theStyleIsTheOneThisRunAsksFor()
{
    const QString asked = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (!asked.isEmpty())
        QCOMPARE(QApplication::style()->name().toLower(), asked.toLower());
}

// The screen's resolution (RGBCUT_DPI, else 96) reaches the fonts as it does in the program: a
// run at 144 dots per inch measured at 96 would pass unseen. An inch is 72 points; the font is
// named, as the default family answered at the screen's resolution even where Qt measured at 96.
void FontsTest::theResolutionIsTheOneThisRunAsksFor()
{
    const int asked = qEnvironmentVariableIsSet("RGBCUT_DPI") ? qEnvironmentVariableIntValue("RGBCUT_DPI") : 96;
    QCOMPARE(QFontInfo(QFont("DejaVu Sans", 72)).pixelSize(), asked);
}

void FontsTest::theCreditShowsACopyrightSign_data()
{
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("looksTheSame");
    QTest::addColumn<bool>("needsTheSymbolFont");

    QTest::newRow("the sign in the fallback font") << "" << DEFAULT_CHARSET << "©" << true << false;
    QTest::newRow("no sign at all") << "" << DEFAULT_CHARSET << "" << false << false;
    QTest::newRow("the heart at the sign's code") << "Symbol" << SYMBOL_CHARSET << "©" << false << false;
    QTest::newRow("the sign handed to the symbol font") << symbolFont << DEFAULT_CHARSET << "©" << false << true;
}

void FontsTest::theCreditShowsACopyrightSign()
{
    QFETCH(QString, fontName);
    QFETCH(int, charset);
    QFETCH(QString, caption);
    QFETCH(bool, looksTheSame);
    QFETCH(bool, needsTheSymbolFont);
    if (needsTheSymbolFont && !symbolFontInstalled())
        QSKIP("the symbol font is not installed in this run");

    TStaticText* credit = ControlPanel->StaticText4;
    QCOMPARE(credit->Font()->Name(), "Symbol");
    QCOMPARE(credit->Font()->Charset(), SYMBOL_CHARSET);
    const QImage expected = shown(besideTheCredit(fontName, charset, caption));
    if (looksTheSame)
        COMPARE_IMAGES(shown(credit), expected);
    else
        QVERIFY2(shown(credit) != expected, "the credit looks like it");
}

void FontsTest::screenReadersReadACopyrightSign()
{
    QAccessibleInterface* credit = QAccessible::queryAccessibleInterface(ControlPanel->StaticText4->Widget());
    QVERIFY(credit);
    QCOMPARE(credit->text(QAccessible::Name), "©");
}

// However short an axis button's text had to become, screen readers hear the colour's name.
void FontsTest::screenReadersHearTheAxesNames()
{
    for (TRadioButton* button : TRadioButton::ButtonsOn(ControlPanel->Widget())) {
        const QString name = QAccessible::queryAccessibleInterface(button->Widget())->text(QAccessible::Name);
        QVERIFY2(name.size() > 1 && !name.contains(QChar(0x9c)), qPrintable(button->Name() + ": '" + name + "'"));
    }
}

void FontsTest::noControlOverlapsAnother()
{
    const QStringList found = onEveryForm(overlaps);
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

// The form's texts, the program's own (a title, the words of the pixel under the pointer)
// and Qt's (a text box's menu) all in one language; in English, every text as it stands in
// the sources.
void FontsTest::theTextsAreInThisRunsLanguage()
{
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QCOMPARE(ControlPanel->Caption(), programText("TControlPanel", "Control panel"));
    QCOMPARE(ControlPanel->StaticText1->Caption(), programText("TControlPanel", "Cut is perpendicular to "));
    QCOMPARE(Draw2D->Caption(), programText("TControlPanel", "Cut of RGB Box"));
    const QString pixel = programText("TDraw2D", "x %1, y %2 — R %3 G %4 B %5 — #%6");
    QCOMPARE(Draw2D->Image1HintAt(nullptr, 37, 200), pixel.arg("37", "200", "255", "255", "255", "FFFFFF") + " = white");
    QCOMPARE(QLineEdit::tr("Select All"), inThisRunsLanguage("qtbase", qt, "QLineEdit", "Select All"));
    if (!qEnvironmentVariableIsEmpty("RGBCUT_LANGUAGE"))
        QVERIFY(ControlPanel->Caption() != "Control panel");
}

void FontsTest::noControlLeavesItsWindow()
{
    const QStringList found = onEveryForm(outsideTheirParent);
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

void FontsTest::noTextIsCutOff()
{
    const QStringList found = onEveryForm(textCutOff);
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

void FontsTest::noIndicatorIsCutOff()
{
    const QStringList found = indicatorCutOff(ControlPanel->Widget());
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

QTEST_MAIN(FontsTest)
#include "test_fonts.moc"
