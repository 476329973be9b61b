// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The program against what a user may do to it: faults in handlers reported in the real
// error box, clicks and keys that arrive while a run is drawing, and hostile text in
// the coordinate box.

#include "CoordinateTexts.h"
#include "Program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Counts how deeply clicks on the watched button are being handled at once: a Start
// handled inside another would show as a depth of two.
class ClickDepthApplication : public QApplication {
public:
    using QApplication::QApplication;
    static ClickDepthApplication& instance() { return *static_cast<ClickDepthApplication*>(qApp); }

    void watch(QWidget* button)
    {
        watched_ = button;
        depth_ = deepest_ = handled_ = 0;
    }
    int depth() const { return depth_; }
    int deepest() const { return deepest_; }
    int handled() const { return handled_; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (receiver != watched_ || event->type() != QEvent::MouseButtonRelease)
            return QApplication::notify(receiver, event);
        ++handled_;
        deepest_ = std::max(deepest_, ++depth_);
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        return result;
    }

private:
    QPointer<QWidget> watched_;
    int depth_ = 0;
    int deepest_ = 0;
    int handled_ = 0;
};

// Clicks at a point of the widget, or its centre, once the event loop gets to it.
void postClick(QWidget* widget, QPointF at = {})
{
    if (at.isNull())
        at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(
        widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// What each paint of the image met while Start was being handled.
struct Paint {
    int click;  // how many clicks on Start had arrived
    QString text;
    bool blueChecked;
    QImage bitmap;
};

// Records every paint of the image made during a Start, and calls firstPaint at the first.
class RunObserver : public QObject {
public:
    explicit RunObserver(std::function<void()> firstPaint) : firstPaint_(std::move(firstPaint)) {}
    QList<Paint> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const ClickDepthApplication& application = ClickDepthApplication::instance();
        if (event->type() != QEvent::Paint || application.depth() == 0)
            return false;
        paints.append({application.handled(), ControlPanel->EditCoor->Text(), ControlPanel->BlueButton->Checked(),
                       bitmapImage()});
        if (paints.size() == 1)
            firstPaint_();
        return false;
    }

private:
    std::function<void()> firstPaint_;
};

// Presses OK in every error box as soon as it shows, as a user would, and keeps its text.
class ErrorBoxWatcher : public QObject {
public:
    ErrorBoxWatcher()
    {
        timer_.callOnTimeout(this, &ErrorBoxWatcher::dismissBoxes);
        timer_.start(10);
    }
    QStringList texts;

private:
    void dismissBoxes()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            texts.append(box->icon() == QMessageBox::Critical ? box->text() : "not an error box: " + box->text());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    }

    QTimer timer_;
};

struct NotAStandardException {};

// A handler the Start button can be bound to instead of its own.
class Thrower : public QObject {
    Q_OBJECT
public:
    TNotifyEvent handler() { return {this, metaObject()->method(metaObject()->indexOfSlot("ThrowForeign(TObject*)"))}; }

public slots:
    void ThrowForeign(TObject*) { throw NotAStandardException{}; }
};

}  // namespace

class RobustnessTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void faultInStartShowsTheErrorBoxAndTheNextStartDraws_data();
    void faultInStartShowsTheErrorBoxAndTheNextStartDraws();
    void failureCreatingTheDrawingWindowShowsTheErrorBoxAndThePanel();
    void descriptionsThatDoNotMatchTheirFormsAreErrors_data();
    void descriptionsThatDoNotMatchTheirFormsAreErrors();
    void inputDuringARunWaitsForItsEnd();
    void hostileTextGivesItsCoordinate_data();
    void hostileTextGivesItsCoordinate();
};

void RobustnessTest::init()
{
    createProgram({});  // the real error box
}

void RobustnessTest::cleanup()
{
    Application->DestroyForms();
}

enum class Fault { ShortBitmap, ForeignException };

void RobustnessTest::faultInStartShowsTheErrorBoxAndTheNextStartDraws_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("a standard exception: the bitmap too short") << Fault::ShortBitmap << "Scan line index out of range";
    QTest::newRow("an exception of no standard type") << Fault::ForeignException << "An unknown error occurred.";
}

void RobustnessTest::faultInStartShowsTheErrorBoxAndTheNextStartDraws()
{
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    TButton* startButton = ControlPanel->Button1;
    const QVariant ownHandler = startButton->property("OnClick");
    Thrower thrower;
    if (fault == Fault::ShortBitmap)
        Draw2D->InitImage(256, 8);
    else
        startButton->setProperty("OnClick", QVariant::fromValue(thrower.handler()));

    ErrorBoxWatcher boxes;
    start(Axis::Red, "5");
    QCOMPARE(boxes.texts, QStringList{message});

    Draw2D->InitImage(256, 256);
    startButton->setProperty("OnClick", ownHandler);
    start(Axis::Blue, "9");
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Blue, 9));
    QCOMPARE(boxes.texts.size(), 1);
}

void RobustnessTest::failureCreatingTheDrawingWindowShowsTheErrorBoxAndThePanel()
{
    ErrorBoxWatcher boxes;
    createWithBrokenDrawingWindow();

    QCOMPARE(boxes.texts, QStringList{"Graph2d.form:2: TDraw2D has no property 'Colour'"});
    QVERIFY(ControlPanel->Visible());
    QTest::mouseClick(ControlPanel->Button1->Widget(), Qt::LeftButton);
    QCOMPARE(boxes.texts.last(), "There is no drawing window to draw on.");
    QVERIFY(ControlPanel->Visible());
}

// The compiled-in description in `fileName` with the lines from the one starting with
// `first` to the next `end` at its indentation replaced by `replacement`.
QByteArray editedDescription(const QString& fileName, const QByteArray& first, const QByteArray& replacement)
{
    QFile file(":/forms/" + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList lines = file.readAll().split('\n');
    const qsizetype from = lines.indexOf(first);
    const QByteArray end = first.left(first.indexOf("object")) + "end";
    const qsizetype to = lines.indexOf(end, from);
    if (from < 0 || to < 0)
        return {};
    lines.remove(from, to - from + 1);
    lines.insert(from, replacement);
    return lines.join('\n');
}

void RobustnessTest::descriptionsThatDoNotMatchTheirFormsAreErrors_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("error");
    QTest::newRow("the panel's Blue button left out")
        << "Control_Panel.form" << editedDescription("Control_Panel.form", "  object BlueButton: TRadioButton", "")
        << "Control_Panel.form: TControlPanel declares 'BlueButton: TRadioButton', which the description lacks";
    QTest::newRow("the panel's edit box left out, its label naming it")
        << "Control_Panel.form" << editedDescription("Control_Panel.form", "  object EditCoor: TEdit", "")
        << "Control_Panel.form:72: no control named 'EditCoor'";
    QTest::newRow("an image the drawing window has no field for")
        << "Graph2d.form"
        << editedDescription("Graph2d.form", "    object Image1: TImage",
                             "    object Image1: TImage\n    end\n    object Image2: TImage\n    end")
        << "Graph2d.form:24: TDraw2D has no field 'Image2' for the TImage";
}

// Either is an error at start-up that names the file and the form's class: the panel's
// ends the start (the program's entry reports it and exits with 1), the drawing
// window's reaches the error box from the panel's creation handler.
void RobustnessTest::descriptionsThatDoNotMatchTheirFormsAreErrors()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, description);
    QFETCH(QString, error);
    QVERIFY(!description.isEmpty());
    const bool endsTheStart = fileName == "Control_Panel.form";
    ErrorBoxWatcher boxes;
    try {
        createWithDescription(fileName, description);
        QVERIFY2(!endsTheStart, "the panel came up from a description that does not match it");
        QCOMPARE(boxes.texts, QStringList{error});
        QVERIFY(ControlPanel && ControlPanel->Visible());
    } catch (const EReadError& readError) {
        QVERIFY2(endsTheStart, qPrintable("the start ended: " + readError.Message()));
        QCOMPARE(readError.Message(), error);
        QVERIFY(!ControlPanel);
    }
    QVERIFY(!Draw2D);
}

// From inside the first run's first repaint, a user clicks Blue, replaces the text
// with 77 and clicks Start. The first run draws on, untouched, to the end; only then
// do the clicks and keys arrive, and Start runs once more, not nested in the first.
void RobustnessTest::inputDuringARunWaitsForItsEnd()
{
    ClickDepthApplication& application = ClickDepthApplication::instance();
    application.watch(ControlPanel->Button1->Widget());
    RunObserver observer([] {
        postClick(ControlPanel->BlueButton->Widget(), QPointF(6, 7));
        QWidget* edit = ControlPanel->EditCoor->Widget();
        postKey(edit, Qt::Key_A, Qt::ControlModifier);
        postKey(edit, Qt::Key_7, Qt::NoModifier, "7");
        postKey(edit, Qt::Key_7, Qt::NoModifier, "7");
        postClick(ControlPanel->Button1->Widget());
    });
    Draw2D->Image1->Widget()->installEventFilter(&observer);

    QTest::mouseClick(ControlPanel->Button1->Widget(), Qt::LeftButton);
    QCOMPARE(observer.paints.size(), 17);
    QTRY_COMPARE(observer.paints.size(), 34);
    Draw2D->Image1->Widget()->removeEventFilter(&observer);

    QCOMPARE(application.handled(), 2);
    QCOMPARE(application.deepest(), 1);
    for (qsizetype i = 0; i < observer.paints.size(); ++i) {
        const Paint& paint = observer.paints[i];
        const bool first = i < 17;
        QCOMPARE(paint.click, first ? 1 : 2);
        QCOMPARE(paint.text, first ? "128" : "77");
        QCOMPARE(paint.blueChecked, !first);
    }
    COMPARE_IMAGES(observer.paints[16].bitmap, expectedSection(Axis::Red, 128));
    COMPARE_IMAGES(observer.paints[33].bitmap, expectedSection(Axis::Blue, 77));
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Blue, 77));
}

void RobustnessTest::hostileTextGivesItsCoordinate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("c");
    for (const CoordinateText& row : coordinateTexts())
        QTest::newRow(row.name) << row.text << coordinateOf(row.value);
    // Hostile texts the conversion's own suite leaves to this one.
    QTest::newRow("-12 then a million letters") << "-12" + QString(1'000'000, u'x') << 12;
    QTest::newRow("control characters first") << codeUnits(u"\x01\x02\x1B") + "5" << 0;
    QTest::newRow("tab, CR and LF after digits") << codeUnits(u"42\t\r\n") << 42;
    QTest::newRow("DEL after a sign") << "-" + QString(QChar(0x7F)) + "3" << 0;
    QTest::newRow("right-to-left mark after digits") << codeUnits(u"12\u200F") << 12;
    QTest::newRow("left-to-right mark ends a negative") << codeUnits(u"-12\u200E") << 12;
    QTest::newRow("right-to-left override first") << codeUnits(u"\u202E34") << 0;
    QTest::newRow("unpaired low surrogate first") << QString(QChar(0xDC00)) + "12" << 0;
    QTest::newRow("surrogates the wrong way round") << codeUnits(u"-7\xDC00\xD800") << 7;
    QTest::newRow("full-width digit after a digit") << codeUnits(u"3\uFF14") << 3;
    QTest::newRow("full-width minus") << codeUnits(u"\uFF0D") + "5" << 0;
    QTest::newRow("full-width dollar") << codeUnits(u"\uFF04") + "FF" << 0;
    QTest::newRow("superscript two") << codeUnits(u"\u00B2") << 0;
    QTest::newRow("no-break space first") << codeUnits(u"\u00A0") + "7" << 0;
    QTest::newRow("full-width hex digits") << codeUnits(u"$\uFF21") << 0;
}

// The box holds and shows the text whole, and Start draws the section at its coordinate.
void RobustnessTest::hostileTextGivesItsCoordinate()
{
    QFETCH(QString, text);
    QFETCH(int, c);
    start(Axis::Green, text);
    ControlPanel->Widget()->repaint();
    QCOMPARE(ControlPanel->EditCoor->Text(), text);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Green, c));
}

int main(int argc, char* argv[])
{
    ClickDepthApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    RobustnessTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_robustness.moc"
