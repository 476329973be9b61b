// The real program under its own Xvfb, used as a person would: the pointer on its
// buttons and picture, the keyboard in its edit box, a window manager's close request,
// the screen read back pixel by pixel, and the clipboard read by another program.

#include "Rgbcut.h"
#include "XSession.h"

#include <QTest>

using namespace rgbcut;

#define X_VERIFY(expr) QVERIFY2((expr), qPrintable(x_.error()))

class E2E : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { X_VERIFY(x_.startServer()); }

    // Each test gets a program of its own, just started.
    void init()
    {
        X_VERIFY(x_.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}));
        panel_ = x_.window(panelTitle);
        drawing_ = x_.window(drawingTitle);
    }

    void cleanup() { x_.stopProgram(); }

    void startsWhite() { X_VERIFY(x_.waitForImage(drawing_, whiteSection())); }

    void drawsTheChosenSectionOnStart_data()
    {
        QTest::addColumn<QList<Axis>>("axes");  // radio buttons clicked, in order
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("coordinate");

        QTest::newRow("Green 0") << QList{Axis::Green} << "0" << 0;
        QTest::newRow("Blue 255") << QList{Axis::Blue} << "255" << 255;
        QTest::newRow("Red again after Blue") << QList{Axis::Blue, Axis::Red} << "64" << 64;
        QTest::newRow("300 keeps its low byte") << QList{Axis::Green} << "300" << 44;
        QTest::newRow("-1 is 255") << QList{Axis::Red} << "-1" << 255;
        QTest::newRow("$FF is hex") << QList{Axis::Blue} << "$FF" << 255;
        QTest::newRow("leading spaces") << QList{Axis::Green} << "  7" << 7;
        QTest::newRow("no digits is 0") << QList{Axis::Red} << "abc" << 0;
        QTest::newRow("digits before letters") << QList{Axis::Blue} << "12abc" << 12;
        QTest::newRow("sign, digits, letter") << QList{Axis::Green} << "-12x" << 12;
    }

    // Start draws the section of what the panel shows: first as it comes up (Red,
    // 128), then after another axis and coordinate are chosen. Choosing alone
    // leaves the drawing as it is.
    void drawsTheChosenSectionOnStart()
    {
        QFETCH(QList<Axis>, axes);
        QFETCH(QString, text);
        QFETCH(int, coordinate);

        const QImage first = expectedSection(Axis::Red, 128);
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, first));

        for (Axis axis : axes)
            X_VERIFY(x_.click(panel_, radioButton(axis)));
        X_VERIFY(x_.click(panel_, coordinateBox));
        X_VERIFY(x_.key("ctrl+a"));
        X_VERIFY(x_.type(text));
        X_VERIFY(x_.settle(panel_));
        X_VERIFY(x_.shows(drawing_, first));

        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.waitForImage(drawing_, expectedSection(axes.last(), coordinate)));
    }

    void exitEndsTheProgram()
    {
        X_VERIFY(x_.click(panel_, exitButton));
        expectExitCodeZero();
    }

    void closingTheDrawingWindowEndsTheProgram()
    {
        x_.close(drawing_);
        expectExitCodeZero();
    }

    // The panel only hides: the program goes on until the drawing window closes.
    void closingThePanelKeepsTheProgramRunning()
    {
        x_.close(panel_);
        X_VERIFY(x_.waitUntilHidden(panel_));
        X_VERIFY(x_.settle(drawing_));
        QVERIFY(x_.programRunning());
        QVERIFY(x_.isMapped(drawing_));

        x_.close(drawing_);
        expectExitCodeZero();
    }

    // Hovering over the picture right after Start in the panel: a tooltip, though the
    // panel is the active window; it goes when the pointer leaves the picture.
    void hoveringOverThePictureShowsATooltip()
    {
        X_VERIFY(x_.click(panel_, startButton));
        X_VERIFY(x_.hover(drawing_, {37, 200}));
        X_VERIFY(x_.waitForTooltip());
        X_VERIFY(x_.hover(panel_, startButton));
        X_VERIFY(x_.waitUntilNoTooltip());
    }

    // Copy in the drawing window: another program pastes the section with its exact values.
    void copiedPicturePastesUnchanged()
    {
        X_VERIFY(x_.click(panel_, radioButton(Axis::Green)));
        X_VERIFY(x_.click(panel_, startButton));
        const QImage section = expectedSection(Axis::Green, 128);
        X_VERIFY(x_.waitForImage(drawing_, section));
        X_VERIFY(x_.click(drawing_, {10, 10}));  // the drawing window takes the keyboard
        X_VERIFY(x_.key("ctrl+c"));
        const QImage pasted = x_.pasteImage();
        X_VERIFY(!pasted.isNull());
        QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), section);
    }

    // As when a session ends or XWayland dies: the program ends as any Qt program does,
    // with status 1 and never by a signal.
    void endsWhenItsDisplayGoesAway()
    {
        XSession own;
        QVERIFY2(own.startServer() && own.startProgram(RGBCUT_BINARY, {panelTitle, drawingTitle}),
                 qPrintable(own.error()));
        own.stopServer();
        int code = -1;
        QVERIFY2(own.waitForExit(&code), qPrintable(own.error()));
        QCOMPARE(code, 1);
    }

private:
    void expectExitCodeZero()
    {
        int code = -1;
        X_VERIFY(x_.waitForExit(&code));
        QCOMPARE(code, 0);
    }

    XSession x_;
    WindowId panel_ = 0;
    WindowId drawing_ = 0;
};

QTEST_GUILESS_MAIN(E2E)
#include "tst_e2e.moc"
