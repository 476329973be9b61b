// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The platform layer: bitmaps and canvases, the image control, radio groups, font
// colours, the Copy keys, the application's rules for main forms, closing and errors, and
// on which Qt it follows the accessibility status itself.

#include "Accessibility.h"
#include "Application.h"
#include "Clipbrd.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Images.h"
#include "StdCtrls.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QVersionNumber>
#include <QWidget>

namespace {

QRgb pixel(TBitmap& bitmap, int x, int y)
{
    return bitmap.Image().pixel(x, y);
}

// An odd width, so rows are padded in memory: a reader stepping by 3 * width would drift.
void fillWithDistinctPixels(TBitmap& bitmap, int width, int height)
{
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Byte* bgr = bitmap.ScanLine(y) + 3 * x;
            bgr[0] = Byte(x), bgr[1] = Byte(y), bgr[2] = Byte(200 + x + 10 * y);
        }
}

bool holdsColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// Counts the Copy keys that reach a widget as keys, not taken as a shortcut.
// A key press as a held key repeats it: marked so, or, as the X server sends it, a release
// and a press at one time.
void pressRepeated(QWidget* window, Qt::Key key, bool marked, quint64 at)
{
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), marked);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), marked);
    release.setTimestamp(at);
    press.setTimestamp(at);
    QApplication::sendEvent(window, &release);
    QApplication::sendEvent(window, &press);
}

}  // namespace

class TPictureForm : public TForm {
    Q_OBJECT
    FORM_FIELD(TImage, Image)
public:
    using TForm::TForm;
};

class TAxisForm : public TForm {
    Q_OBJECT
    FORM_FIELD(TRadioButton, One)
    FORM_FIELD(TRadioButton, Two)
    FORM_FIELD(TRadioButton, Three)
public:
    using TForm::TForm;
};

// A form that creates another while it is being created, and whose buttons throw.
class TOuterForm : public TForm {
    Q_OBJECT
    FORM_FIELD(TButton, Standard)
    FORM_FIELD(TButton, Other)
public:
    using TForm::TForm;
    static inline bool failCreation = false;
    static inline bool referenceSetInCreation = false;

public slots:
    void CreateInner(TObject* Sender);
    void ThrowStandard(TObject*) { throw std::runtime_error("standard failure"); }
    void ThrowOther(TObject*) { throw 42; }
};

class TInnerForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

class TCopierForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    int copies = 0;
    int toggles = 0;
    int steps = 0;

    // An action of the form, in its list.
    TAction* AddAction(const String& Caption, TShortCut Key, const char* Handler)
    {
        auto* action = new TAction(this, Caption, MethodOf<TNotifyEvent>(this, Handler));
        action->SetShortCuts({Key});
        ActionList()->Add(action);
        return action;
    }

public slots:
    void Copied(TObject*) { ++copies; }
    void Toggled(TObject*) { ++toggles; }
    void Stepped(TObject*) { ++steps; }
    void Free(TObject*) { Application->DestroyForms(); }
    void Disable(TObject* Sender) { qobject_cast<TAction*>(Sender)->SetEnabled(false); }
};

// Its description is written by the test that creates it.
class TSizedForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

// Its description cannot be read.
class TBrokenForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

// Program-wide, as CreateForm wants: freeing the forms nulls them.
TPictureForm* Picture = nullptr;
TAxisForm* Axis = nullptr;
TInnerForm* Inner = nullptr;
TOuterForm* Outer = nullptr;
TBrokenForm* Broken = nullptr;
TCopierForm* Copier = nullptr;
TSizedForm* Sized = nullptr;

// The order in which widgets it watches are shown.
class ShowOrder : public QObject {
public:
    QList<QObject*> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown.append(watched);
        return false;
    }
};

void TOuterForm::CreateInner(TObject*)
{
    referenceSetInCreation = Outer == this;
    Application->CreateForm(Inner);
    if (failCreation)
        throw std::runtime_error("creation failed");
}

class LayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void newBitmapIsWhiteAndKeepsContentWhenResized();
    void scanLineHoldsBlueGreenRedAndChecksTheRow();
    void canvasReadsPixelsWithoutTouchingRows();
    void clipboardTakesTheBitmapAsItIs();
    void clipboardTakesAPngWithItsAlpha();
    void rectangleFillsWithBrushAndOutlinesWithPen();
    void rectangleKeepsItsShapeWhereverItLies_data();
    void rectangleKeepsItsShapeWhereverItLies();
    void imageShowsWrittenRowsOnlyWhenRepainted();
    void imageIsNeitherStretchedNorSmoothed();
    void radioButtonsFormOneGroup();
    void staticTextFitsItsCaptionUnlessToldNot();
    void controlsDrawTheirTextInTheFontColour();
    void symbolCaptionShowsTheCharactersOfItsCodes_data();
    void symbolCaptionShowsTheCharactersOfItsCodes();
    void firstFormCompletedIsMainFormAndClosingRulesFollow();
    void actionsTakeTheirKeysAndTheMenuAndDescriptionFollow();
    void heldKeyRepeatsOnlyActionsThatRepeat();
    void menuEntryMayFreeItsForm();
    void actionIsBroughtUpToDateBeforeItsKeyAndItsMenu();
    void menuKeyRequestIsAKeyForTheActions();
    void errorsInHandlersReachTheHook();
    void errorInCreationHandlerStillShowsTheForm();
    void referencesAreSetDuringCreationAndNulledWhenFormsGo();
    void formSizeIsTheFramesUnlessTheClientAreaIsGiven_data();
    void formSizeIsTheFramesUnlessTheClientAreaIsGiven();
    void formsShownDuringStartUpShowWhenTheEventLoopRuns();
    void qtFollowsTheAccessibilityStatusFrom6_9_data();
    void qtFollowsTheAccessibilityStatusFrom6_9();

private:
    void write(const QString& name, const QByteArray& text);

    QTemporaryDir descriptions_;
    QList<std::pair<TObject*, QString>> errors_;
};

void LayerTest::write(const QString& name, const QByteArray& text)
{
    QFile file(descriptions_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void LayerTest::initTestCase()
{
    write("Picture.form", "object Picture: TPictureForm\n  ClientWidth = 40\n  ClientHeight = 30\n"
                          "  object Image: TImage\n  end\nend\n");
    write("Axis.form", "object Axis: TAxisForm\n"
                       "  object One: TRadioButton\n    Checked = True\n    TabStop = True\n  end\n"
                       "  object Two: TRadioButton\n  end\n  object Three: TRadioButton\n  end\nend\n");
    write("Outer.form", "object Outer: TOuterForm\n  Visible = True\n  OnCreate = CreateInner\n"
                        "  object Standard: TButton\n    OnClick = ThrowStandard\n  end\n"
                        "  object Other: TButton\n    OnClick = ThrowOther\n  end\nend\n");
    // Found by its first line that is not blank, however it is spaced.
    write("Inner.form", "\n  object Inner:TInnerForm\n  Visible = True\nend\n");
    write("Copier.form", "object Copier: TCopierForm\n  Visible = True\nend\n");
    write("Broken.form", "object Broken: TBrokenForm\n  Colour = clWhite\nend\n");
    QDir::setSearchPaths("forms", {descriptions_.path()});
    int argc = 0;
    Application->Initialize(argc, nullptr);
    Application->SetOnException([this](TObject* sender, std::exception_ptr error) {
        errors_.append({sender, TApplication::ExceptionMessage(error)});
    });
}

void LayerTest::cleanup()
{
    Application->DestroyForms();
    TOuterForm::failCreation = false;
    errors_.clear();
}

void LayerTest::newBitmapIsWhiteAndKeepsContentWhenResized()
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetWidth(3);
    bitmap.SetHeight(2);
    QCOMPARE(bitmap.Image().size(), QSize(3, 2));
    QCOMPARE(bitmap.Image().format(), QImage::Format_BGR888);
    QCOMPARE(pixel(bitmap, 2, 1), qRgb(255, 255, 255));

    bitmap.ScanLine(1)[0] = 7;
    bitmap.SetWidth(5);
    QCOMPARE(pixel(bitmap, 0, 1), qRgb(255, 255, 7));
    QCOMPARE(pixel(bitmap, 4, 1), qRgb(255, 255, 255));
}

void LayerTest::scanLineHoldsBlueGreenRedAndChecksTheRow()
{
    TBitmap bitmap;
    bitmap.SetWidth(256);
    bitmap.SetHeight(256);
    Byte* top = bitmap.ScanLine(0);
    top[0] = 3, top[1] = 2, top[2] = 1;
    Byte* bottom = bitmap.ScanLine(255);
    bottom[765] = 30, bottom[766] = 20, bottom[767] = 10;
    QCOMPARE(pixel(bitmap, 0, 0), qRgb(1, 2, 3));
    QCOMPARE(pixel(bitmap, 255, 255), qRgb(10, 20, 30));
    QCOMPARE(bitmap.ScanLine(1) - bitmap.ScanLine(0), bitmap.Image().bytesPerLine());

    for (int row : {-1, 256, INT_MIN})
        QVERIFY_THROWS_EXCEPTION(EInvalidGraphicOperation, bitmap.ScanLine(row));
}

void LayerTest::canvasReadsPixelsWithoutTouchingRows()
{
    TBitmap bitmap;
    fillWithDistinctPixels(bitmap, 5, 3);
    bitmap.TakeTouchedRows();
    const TColor color = bitmap.Canvas()->Pixels(4, 2);
    QCOMPARE(color, 224 + 2 * 256 + 4 * 65536);
    QCOMPARE(std::tuple(GetRValue(color), GetGValue(color), GetBValue(color)), std::tuple(224, 2, 4));
    for (auto [x, y] : {std::pair(-1, 0), {5, 0}, {0, -1}, {0, 3}, {INT_MIN, INT_MAX}})
        QCOMPARE(bitmap.Canvas()->Pixels(x, y), clNone);
    const auto [first, last] = bitmap.TakeTouchedRows();
    QVERIFY(first > last);
}

void LayerTest::clipboardTakesTheBitmapAsItIs()
{
    TPicture picture;
    fillWithDistinctPixels(*picture.Bitmap(), 5, 3);
    Clipboard()->Assign(&picture);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(copied.pixel(x, y), qRgb(200 + x + 10 * y, y, x));
}

// As a PNG file, whose every value, alpha and the RGB of a transparent pixel too, pastes as
// it is; and as an image of the same values.
void LayerTest::clipboardTakesAPngWithItsAlpha()
{
    constexpr int width = 5, height = 3;
    TPngImage png;
    png.CreateBlank(COLOR_RGBALPHA, width, height);
    const auto rgba = [](int x, int y) { return qRgba(200 + x + 10 * y, y, x, 60 * x); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Byte* bgr = png.Scanline(y) + 3 * x;
            bgr[0] = Byte(qBlue(rgba(x, y))), bgr[1] = Byte(qGreen(rgba(x, y))), bgr[2] = Byte(qRed(rgba(x, y)));
            png.AlphaScanline(y)[x] = Byte(qAlpha(rgba(x, y)));
        }
    Clipboard()->Assign(png);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasFormat("image/png"));
    for (const QImage& pasted :
         {QImage::fromData(data->data("image/png"), "png"), QGuiApplication::clipboard()->image()}) {
        const QImage straight = pasted.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(straight.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(straight.pixel(x, y), rgba(x, y));
    }
}

void LayerTest::rectangleFillsWithBrushAndOutlinesWithPen()
{
    TBitmap bitmap;
    bitmap.SetWidth(6);
    bitmap.SetHeight(5);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Pen()->SetColor(0x0000FF);    // red
    canvas->Brush()->SetColor(0xFF0000);  // blue
    canvas->Rectangle(1, 1, 5, 4);
    const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    const QList<QList<QRgb>> rows{
        {white, white, white, white, white, white},
        {white, red, red, red, red, white},
        {white, red, blue, blue, red, white},
        {white, red, red, red, red, white},
        {white, white, white, white, white, white},
    };
    QImage expected(6, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            expected.setPixel(x, y, rows[y][x]);
    COMPARE_IMAGES(bitmap.Image().convertToFormat(QImage::Format_RGB32), expected);
}

void LayerTest::rectangleKeepsItsShapeWhereverItLies_data()
{
    QTest::addColumn<QRect>("corners");  // X1, Y1, X2, Y2 as left, top, right, bottom
    QTest::newRow("inside") << QRect(QPoint(1, 1), QPoint(5, 4));
    QTest::newRow("whole bitmap") << QRect(QPoint(0, 0), QPoint(6, 5));
    QTest::newRow("over the top left") << QRect(QPoint(-3, -2), QPoint(2, 2));
    QTest::newRow("over the bottom right") << QRect(QPoint(4, 3), QPoint(100, 100));
    QTest::newRow("one column") << QRect(QPoint(2, 0), QPoint(3, 5));
    QTest::newRow("one row") << QRect(QPoint(0, 2), QPoint(6, 3));
    QTest::newRow("two by two") << QRect(QPoint(3, 1), QPoint(5, 3));
    QTest::newRow("outside") << QRect(QPoint(-10, -10), QPoint(-5, -5));
    QTest::newRow("extreme") << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
}

// The brush fills [X1, X2) x [Y1, Y2) and the pen outlines it one pixel wide; what lies
// outside the bitmap is cut off, and the rest keeps its outline, whatever the corners.
void LayerTest::rectangleKeepsItsShapeWhereverItLies()
{
    QFETCH(QRect, corners);
    const int X1 = corners.left(), Y1 = corners.top(), X2 = corners.right(), Y2 = corners.bottom();
    TBitmap bitmap;
    bitmap.SetWidth(6);
    bitmap.SetHeight(5);
    bitmap.Canvas()->Pen()->SetColor(0x0000FF);
    bitmap.Canvas()->Brush()->SetColor(0x00FF00);
    bitmap.Canvas()->Rectangle(X1, Y1, X2, Y2);

    QImage expected(6, 5, QImage::Format_RGB32);
    expected.fill(Qt::white);
    const auto within = [](int value, int from, int to) { return value >= from && value < to; };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            if (within(x, X1, X2) && within(y, Y1, Y2))
                expected.setPixel(x, y, x == X1 || x == X2 - 1 || y == Y1 || y == Y2 - 1 ? qRgb(255, 0, 0)
                                                                                         : qRgb(0, 255, 0));
    COMPARE_IMAGES(bitmap.Image().convertToFormat(QImage::Format_RGB32), expected);
}

void LayerTest::imageShowsWrittenRowsOnlyWhenRepainted()
{
    Application->CreateForm(Picture);
    TPictureForm* form = Picture;
    form->SetVisible(true);
    QVERIFY(shownOnScreen(form->Widget()));
    TBitmap* bitmap = form->Image->Picture()->Bitmap();
    bitmap->SetWidth(4);
    bitmap->SetHeight(3);
    form->Image->SetWidth(4);
    form->Image->SetHeight(3);
    form->Image->Repaint();
    QCOMPARE(onScreen(form->Image->Widget()).pixel(1, 2), qRgb(255, 255, 255));

    bitmap->ScanLine(2)[3] = 0;  // pixel (1, 2) loses its blue
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(form->Image->Widget()).pixel(1, 2), qRgb(255, 255, 255));
    form->Image->Repaint();
    QCOMPARE(onScreen(form->Image->Widget()).pixel(1, 2), qRgb(255, 255, 0));

    // So do the canvas's rows.
    form->Image->Canvas()->Pen()->SetColor(0x0000FF);
    form->Image->Canvas()->Brush()->SetColor(0x0000FF);
    form->Image->Canvas()->Rectangle(0, 1, 2, 3);
    form->Image->Repaint();
    QCOMPARE(onScreen(form->Image->Widget()).pixel(1, 2), qRgb(255, 0, 0));
}

void LayerTest::imageIsNeitherStretchedNorSmoothed()
{
    Application->CreateForm(Picture);
    TPictureForm* form = Picture;
    form->SetVisible(true);
    QVERIFY(shownOnScreen(form->Widget()));
    TBitmap* bitmap = form->Image->Picture()->Bitmap();
    bitmap->SetWidth(2);
    bitmap->SetHeight(1);
    bitmap->ScanLine(0)[0] = 0;  // pixel (0, 0) yellow, (1, 0) white
    form->Image->SetWidth(10);
    form->Image->SetHeight(10);
    form->Image->Repaint();
    const QImage shown = onScreen(form->Image->Widget());
    QCOMPARE(shown.pixel(0, 0), qRgb(255, 255, 0));
    QCOMPARE(shown.pixel(1, 0), qRgb(255, 255, 255));
    // Beyond the picture, the control's background.
    const QRgb background = form->Image->Widget()->palette().window().color().rgb();
    QCOMPARE(shown.pixel(2, 0), background);
    QCOMPARE(shown.pixel(5, 5), background);
}

void LayerTest::radioButtonsFormOneGroup()
{
    Application->CreateForm(Axis);
    TAxisForm* form = Axis;
    const auto state = [form] {
        return QList<bool>{form->One->Checked(), form->Two->Checked(), form->Three->Checked(),
                           form->One->TabStop(), form->Two->TabStop(), form->Three->TabStop()};
    };
    QCOMPARE(state(), (QList<bool>{true, false, false, true, false, false}));
    form->Three->SetChecked(true);
    QCOMPARE(state(), (QList<bool>{false, false, true, false, false, true}));
    form->SetVisible(true);
    QVERIFY(shownOnScreen(form->Widget()));
    QTest::mouseClick(form->Two->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(state(), (QList<bool>{false, true, false, false, true, false}));
}

void LayerTest::staticTextFitsItsCaptionUnlessToldNot()
{
    QWidget parent;
    TStaticText text(&parent);
    text.SetWidth(5);
    text.SetCaption("A caption wider than five pixels");
    QCOMPARE(text.Width(), 5);  // measured once shown
    parent.show();
    QCOMPARE(text.Width(), text.Widget()->sizeHint().width());
    text.Font()->SetHeight(-30);
    QCOMPARE(text.Width(), text.Widget()->sizeHint().width());

    text.SetAutoSize(false);
    text.SetWidth(5);
    QCOMPARE(text.Width(), 5);
}

// A large font, so that whole pixels of its strokes take the colour exactly.
void LayerTest::controlsDrawTheirTextInTheFontColour()
{
    QWidget parent;
    parent.resize(300, 60);
    TStaticText text(&parent);
    text.SetCaption("HH");
    TButton button(&parent);
    button.SetCaption("HH");
    TEdit edit(&parent);
    edit.SetText("HH");
    const QList<TControl*> controls{&text, &button, &edit};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        controls[i]->SetLeft(100 * int(i));
        controls[i]->SetWidth(90);
        controls[i]->SetHeight(50);
        controls[i]->Font()->SetHeight(-40);
    }
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QRgb red = qRgb(255, 0, 0);
    for (TControl* control : controls) {
        const char* const kind = control->metaObject()->className();
        control->Widget()->repaint();
        QVERIFY2(!holdsColour(onScreen(control->Widget()), red), kind);
        control->Font()->SetColor(0x0000FF);
        control->Widget()->repaint();
        QVERIFY2(holdsColour(onScreen(control->Widget()), red), kind);
    }
}

void LayerTest::symbolCaptionShowsTheCharactersOfItsCodes_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("characters");

    QTest::newRow("copyright sign, sans serif") << "ã" << "©";
    QTest::newRow("copyright sign, serif") << "Ó" << "©";
    QTest::newRow("heart") << "©" << "♥";
    QTest::newRow("Greek and an arrow") << "a b W ®" << "α β Ω →";
    QTest::newRow("no glyph, or beyond a byte") << "ð€\n" << "ð€\n";
}

// Shown and read out as the characters the codes stand for, whichever of caption and
// character set the description sets first; drawn in a Unicode font, never the symbol font.
void LayerTest::symbolCaptionShowsTheCharactersOfItsCodes()
{
    QFETCH(QString, codes);
    QFETCH(QString, characters);
    QWidget parent;
    TStaticText captionFirst(&parent);
    captionFirst.SetCaption(codes);
    captionFirst.Font()->SetCharset(SYMBOL_CHARSET);
    TStaticText charsetFirst(&parent);
    charsetFirst.Font()->SetCharset(SYMBOL_CHARSET);
    charsetFirst.SetCaption(codes);
    for (TStaticText* text : {&captionFirst, &charsetFirst}) {
        text->Font()->SetName("Symbol");
        QCOMPARE(text->Caption(), codes);
        QCOMPARE(text->Widget()->property("text").toString(), characters);
        // Read out without the blanks around them.
        QCOMPARE(QAccessible::queryAccessibleInterface(text->Widget())->text(QAccessible::Name), characters.trimmed());
        QVERIFY(!text->Widget()->font().families().contains("Symbol"));
    }

    charsetFirst.Font()->SetCharset(DEFAULT_CHARSET);
    QCOMPARE(charsetFirst.Widget()->property("text").toString(), codes);
    QVERIFY(charsetFirst.Widget()->font().families().contains("Symbol"));
}

void LayerTest::firstFormCompletedIsMainFormAndClosingRulesFollow()
{
    Application->CreateForm(Outer);
    QVERIFY(Outer && Inner);
    QCOMPARE(Application->MainForm(), Inner);
    QVERIFY(Outer->Visible() && Inner->Visible());

    Outer->Close();
    QVERIFY(!Outer->Visible());
    QVERIFY(!Application->Terminated());
    Inner->Close();
    QVERIFY(Application->Terminated());

    Application->DestroyForms();
    QVERIFY(!Application->MainForm());
    int argc = 0;
    Application->Initialize(argc, nullptr);  // ready to run again
}

// An enabled action runs by each of its keys; its menu entry and the window's description
// show its first. Its keys changed, all three follow; disabled, neither key nor entry runs it.
void LayerTest::actionsTakeTheirKeysAndTheMenuAndDescriptionFollow()
{
    Application->CreateForm(Copier);
    TCopierForm* form = Copier;
    QVERIFY(shownOnScreen(form->Widget()));
    QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
    TAction* copy = form->AddAction("Copy", ShortCut('C', ssCtrl), "Copied");
    copy->SetShortCuts({ShortCut('C', ssCtrl), ShortCut(VK_INSERT, ssCtrl)});
    TPopupMenu menu(form);
    form->SetPopupMenu(&menu);
    const TMenuItem* item = menu.Add(copy);
    const auto press = [form](Qt::Key key) {
        QTest::keyClick(form->Widget()->windowHandle(), key, Qt::ControlModifier);
    };
    const auto shown = [form, item] {
        return QStringList{item->ShortCutText(), form->Widget()->accessibleDescription()};
    };

    press(Qt::Key_C);
    press(Qt::Key_Insert);
    QCOMPARE(form->copies, 2);
    QCOMPARE(shown(), (QStringList{"Ctrl+C", "Copy: Ctrl+C"}));

    copy->SetShortCuts({ShortCut('K', ssCtrl)});
    press(Qt::Key_C);
    press(Qt::Key_K);
    QCOMPARE(form->copies, 3);
    QCOMPARE(shown(), (QStringList{"Ctrl+K", "Copy: Ctrl+K"}));

    copy->SetEnabled(false);
    press(Qt::Key_K);
    menu.Items()[0]->Click();
    QCoreApplication::processEvents();
    QCOMPARE(form->copies, 3);
    QVERIFY(!item->Enabled());

    // An entry of a submenu shows the same action and runs it alike.
    TMenuItem* inSubmenu = menu.AddSubmenu("Edit")->Add(copy);
    QVERIFY(!inSubmenu->Enabled());
    copy->SetEnabled(true);
    QCOMPARE(inSubmenu->ShortCutText(), "Ctrl+K");
    inSubmenu->Click();
    QCoreApplication::processEvents();
    QCOMPARE(form->copies, 4);
}

// A held key that toggles acts once a press; one that steps, at every repeat. A repeat
// is known by its mark, or by its time, that of the release before it.
void LayerTest::heldKeyRepeatsOnlyActionsThatRepeat()
{
    Application->CreateForm(Copier);
    TCopierForm* form = Copier;
    form->AddAction("Play", ShortCut(VK_SPACE, 0), "Toggled");
    form->AddAction("Up", ShortCut(VK_UP, 0), "Stepped")->SetAutoRepeat(true);
    quint64 at = 1000;
    for (const bool marked : {true, false})
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Up}) {
            QTest::keyPress(form->Widget(), key);
            for (int repeat = 0; repeat < 3; ++repeat)
                pressRepeated(form->Widget(), key, marked, at += 40);
            QTest::keyRelease(form->Widget(), key);
        }
    QCOMPARE(std::pair(form->toggles, form->steps), std::pair(2, 8));
}

// The entry runs its action once the menu is done with the event, so the action may free
// the window the menu belongs to.
void LayerTest::menuEntryMayFreeItsForm()
{
    Application->CreateForm(Copier);
    QPointer<TCopierForm> form = Copier;
    auto* menu = new TPopupMenu(form);
    form->SetPopupMenu(menu);
    menu->Add(form->AddAction("Close", ShortCut(VK_F10, 0), "Free"));
    menu->Popup(0, 0);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_VERIFY(form.isNull());
    QVERIFY(!Copier);
}

// An action whose state follows what it cannot watch is asked before its key counts and
// before its menu shows it.
void LayerTest::actionIsBroughtUpToDateBeforeItsKeyAndItsMenu()
{
    Application->CreateForm(Copier);
    TCopierForm* form = Copier;
    TAction* copy = form->AddAction("Copy", ShortCut('C', ssCtrl), "Copied");
    TPopupMenu menu(form);
    form->SetPopupMenu(&menu);
    const TMenuItem* item = menu.Add(copy);
    copy->SetOnUpdate(MethodOf<TNotifyEvent>(form, "Disable"));
    QVERIFY(item->Enabled());
    QTest::keyClick(form->Widget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(form->copies, 0);
    copy->SetEnabled(true);
    menu.Popup(0, 0);
    QVERIFY(!item->Enabled());
    QApplication::activePopupWidget()->close();
}

// The toolkit asks for a menu when the Menu key goes down (on X11, before the key itself):
// the request runs the Menu key's action, as the key does, rather than opening a menu.
void LayerTest::menuKeyRequestIsAKeyForTheActions()
{
    Application->CreateForm(Copier);
    TCopierForm* form = Copier;
    TPopupMenu menu(form);
    form->SetPopupMenu(&menu);
    form->AddAction("Menu", ShortCut(VK_APPS, 0), "Toggled");
    const QPoint centre = form->Widget()->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, form->Widget()->mapToGlobal(centre));
    QApplication::sendEvent(form->Widget(), &request);
    QTest::keyClick(form->Widget(), Qt::Key_Menu);
    QCOMPARE(form->toggles, 2);
    QVERIFY(!QApplication::activePopupWidget());
}

void LayerTest::errorsInHandlersReachTheHook()
{
    Application->CreateForm(Outer);
    Outer->Standard->Click();
    Outer->Other->Click();
    QCOMPARE(errors_, (QList<std::pair<TObject*, QString>>{{Outer->Standard, "standard failure"},
                                                           {Outer->Other, "An unknown error occurred."}}));
}

void LayerTest::errorInCreationHandlerStillShowsTheForm()
{
    TOuterForm::failCreation = true;
    Application->CreateForm(Outer);
    QCOMPARE(errors_, (QList<std::pair<TObject*, QString>>{{Outer, "creation failed"}}));
    QVERIFY(Outer->Visible());
}

// A reference CreateForm hands out is the form or null, never a freed form.
void LayerTest::referencesAreSetDuringCreationAndNulledWhenFormsGo()
{
    Application->CreateForm(Outer);
    QVERIFY(TOuterForm::referenceSetInCreation);
    QVERIFY(Outer && Inner);
    Application->DestroyForms();
    QVERIFY(!Outer && !Inner);

    TBrokenForm earlier(Application);
    Broken = &earlier;
    QVERIFY_THROWS_EXCEPTION(EReadError, Application->CreateForm(Broken));
    QVERIFY(!Broken);
    QVERIFY(!Application->MainForm());
}

void LayerTest::formSizeIsTheFramesUnlessTheClientAreaIsGiven_data()
{
    QTest::addColumn<QByteArray>("properties");  // of the form's description
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("outer");

    // Offscreen no window manager tells a frame: the one designed with, 4 px borders and
    // a title bar 23 px high, stands for it.
    QTest::newRow("frame's size") << QByteArray("Width = 274\n  Height = 214") << QSize(266, 187) << QSize(274, 214);
    QTest::newRow("client area's size") << QByteArray("ClientWidth = 40\n  ClientHeight = 30") << QSize(40, 30)
                                        << QSize(48, 57);
    QTest::newRow("the last given counts")
        << QByteArray("Width = 100\n  ClientWidth = 40\n  ClientHeight = 30\n  Height = 100") << QSize(40, 73)
        << QSize(48, 100);
}

// Width and Height are the outer frame's, as Left and Top are; a client area given
// explicitly is kept.
void LayerTest::formSizeIsTheFramesUnlessTheClientAreaIsGiven()
{
    QFETCH(QByteArray, properties);
    QFETCH(QSize, client);
    QFETCH(QSize, outer);
    write("Sized.form", "object Sized: TSizedForm\n  " + properties + "\nend\n");
    Application->CreateForm(Sized);
    QCOMPARE(QSize(Sized->ClientWidth(), Sized->ClientHeight()), client);
    QCOMPARE(Sized->Widget()->size(), client);
    QCOMPARE(QSize(Sized->Width(), Sized->Height()), outer);
}

// Window managers place a window as it is mapped: a form shown while the program starts
// is mapped once the event loop runs, with all that start-up set. The form shown last,
// which the user meets first, comes first.
void LayerTest::formsShownDuringStartUpShowWhenTheEventLoopRuns()
{
    int argc = 0;
    Application->Initialize(argc, nullptr);
    Application->CreateForm(Outer);  // whose creation handler creates and shows Inner
    QVERIFY(Outer->Visible() && Inner->Visible());
    QVERIFY(!Outer->Widget()->isVisible() && !Inner->Widget()->isVisible());
    ShowOrder order;
    Outer->Widget()->installEventFilter(&order);
    Inner->Widget()->installEventFilter(&order);
    QTRY_VERIFY(Outer->Widget()->isVisible() && Inner->Widget()->isVisible());
    QCOMPARE(order.shown, (QList<QObject*>{Outer->Widget(), Inner->Widget()}));
    QVERIFY(!Inner->Widget()->testAttribute(Qt::WA_ShowWithoutActivating));

    Outer->SetVisible(false);
    QVERIFY(!Outer->Widget()->isVisible());
    Outer->SetVisible(true);  // once running, at once
    QVERIFY(Outer->Widget()->isVisible());
}

// The running Qt decides whether the layer follows the status itself: a build on 6.4 may run
// on a later Qt. By version number, not text nor minor alone.
void LayerTest::qtFollowsTheAccessibilityStatusFrom6_9_data()
{
    QTest::addColumn<bool>("follows");
    QTest::newRow("6.4.2") << false;
    QTest::newRow("6.8.3") << false;
    QTest::newRow("6.9.0") << true;
    QTest::newRow("6.10.1") << true;
    QTest::newRow("7.0.0") << true;
}

void LayerTest::qtFollowsTheAccessibilityStatusFrom6_9()
{
    QFETCH(bool, follows);
    QCOMPARE(QtFollowsAccessibilityStatus(QVersionNumber::fromString(QTest::currentDataTag())), follows);
}

QTEST_MAIN(LayerTest)
#include "test_layer.moc"
