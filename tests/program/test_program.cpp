// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The program headless: start-up, the cut pixel by pixel, its repaints, and the ways
// windows close and errors are reported.

#include "CoordinateTexts.h"
#include "Program.h"

#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Records, at each paint of the image, what the bitmap and the screen held just before.
class PaintRecorder : public QObject {
public:
    QList<QImage> bitmapAtPaint;
    QList<QImage> screenBeforePaint;

protected:
    // The filter runs before the widget gets the event, so the screen copy still lacks what this
    // paint will show. Returning false passes the paint on; true would swallow it and the screen
    // would stay as it was.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            bitmapAtPaint.append(bitmapImage());
            screenBeforePaint.append(drawingOnScreen());
        }
        return false;
    }
};

}  // namespace

// Each test, and each row of a data-driven test, gets its own forms: Qt Test calls init() before
// it and cleanup() after it.
class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsWithBothWindowsAndAWhiteImage();
    void startDrawsEverySectionExactly_data();
    void startDrawsEverySectionExactly();
    void coordinateTextGivesTheCoordinate_data();
    void coordinateTextGivesTheCoordinate();
    void sectionShowsInSeventeenBands();
    void nothingChangesUntilStart();
    void closingTheControlPanelOnlyHidesIt();
    void startedMaximisedMaximisesTheDrawingWindow();
    void errorInStartIsReportedAndTheNextStartDraws();
    void failureCreatingTheDrawingWindowStillShowsThePanel();
    void everyWayOutEndsWithCodeZero_data();
    void everyWayOutEndsWithCodeZero();

private:
    // Messages of the reported exceptions, oldest first, filled by the handler that init() hands
    // to createProgram.
    QStringList errors_;
};

void ProgramTest::init()
{
    // The show state belongs to Application, which outlives the forms, so the maximised test would
    // otherwise leak its setting into the next one.
    Application->SetShowState(TShowState::Normal);
    createProgram([this](TObject*, std::exception_ptr error) { errors_.append(TApplication::ExceptionMessage(error)); });
}

void ProgramTest::cleanup()
{
    // The forms go first, so that an error reported while they are destroyed is cleared too and
    // cannot show up in the next test.
    Application->DestroyForms();
    errors_.clear();
}

void ProgramTest::startsWithBothWindowsAndAWhiteImage()
{
    QCOMPARE(Application->MainForm(), Draw2D);
    QCOMPARE(Draw2D->Caption(), "Cut of RGB Box");
    QCOMPARE(Draw2D->Widget()->size(), QSize(256, 256));
    QCOMPARE(Draw2D->Image1->Widget()->geometry(), QRect(0, 0, 256, 256));
    QCOMPARE(Draw2D->Panel1->Widget()->geometry(), QRect(0, 0, 256, 256));
    QCOMPARE(ControlPanel->Caption(), "Control panel");
    QVERIFY(ControlPanel->Visible() && Draw2D->Visible());
    QCOMPARE(ControlPanel->EditCoor->Text(), "128");
    QVERIFY(ControlPanel->RedButton->Checked());
    QVERIFY(!ControlPanel->GreenButton->Checked() && !ControlPanel->BlueButton->Checked());
    // The frame width counts the window borders, so the panel must end at or before the drawing
    // window's left edge.
    QVERIFY(ControlPanel->Left() + ControlPanel->Widget()->frameGeometry().width() <= Draw2D->Left());

    QTRY_VERIFY(imageDifference(drawingOnScreen(), whiteSection()).isEmpty());

    // Neither the axis nor the text is touched before this click, so the cut has to come from the
    // defaults checked above, Red and 128.
    QTest::mouseClick(ControlPanel->Button1->Widget(), Qt::LeftButton);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, 128));
}

void ProgramTest::startDrawsEverySectionExactly_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("c");
    QTest::newRow("red 128") << Axis::Red << "128" << 128;
    QTest::newRow("red 0") << Axis::Red << "0" << 0;
    QTest::newRow("green 0") << Axis::Green << "0" << 0;
    QTest::newRow("green 77") << Axis::Green << "77" << 77;
    QTest::newRow("blue 255") << Axis::Blue << "255" << 255;
    // A negative text is accepted: "-1" has to draw the same section as "255" in the row above.
    QTest::newRow("blue -1") << Axis::Blue << "-1" << 255;
}

void ProgramTest::startDrawsEverySectionExactly()
{
    QFETCH(Axis, axis);
    QFETCH(QString, text);
    QFETCH(int, c);
    start(axis, text);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(axis, c));
    // The screen and the bitmap are compared separately, so a cut that is computed but not
    // repainted fails as well.
    COMPARE_IMAGES(bitmapImage(), expectedSection(axis, c));
}

void ProgramTest::coordinateTextGivesTheCoordinate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("c");
    for (const CoordinateText& row : coordinateTexts())
        QTest::newRow(row.name) << row.text << coordinateOf(row.value);
}

// The coordinate shows as the red of the top-left pixel of the Red section.
void ProgramTest::coordinateTextGivesTheCoordinate()
{
    QFETCH(QString, text);
    QFETCH(int, c);
    start(Axis::Red, text);
    QCOMPARE(qRed(drawingOnScreen().pixel(0, 0)), c);
    // The opposite corner lies in the last row and column, so the coordinate must hold from the
    // first row drawn to the last.
    QCOMPARE(qRed(drawingOnScreen().pixel(255, 255)), c);
}

// Repaints come after rows 0, 16, ..., 240 and after the last row, and the screen changes
// only at them.
void ProgramTest::sectionShowsInSeventeenBands()
{
    start(Axis::Blue, "0");
    // Paints still pending from the first cut are delivered here, before the recorder is
    // installed; later they would be counted among the seventeen.
    QCoreApplication::processEvents();
    const QImage before = expectedSection(Axis::Blue, 0);
    const QImage after = expectedSection(Axis::Green, 200);

    PaintRecorder recorder;
    Draw2D->Image1->Widget()->installEventFilter(&recorder);
    start(Axis::Green, "200");
    Draw2D->Image1->Widget()->removeEventFilter(&recorder);

    QCOMPARE(recorder.bitmapAtPaint.size(), 17);
    QImage shown = before;
    for (int band = 0; band < 17; ++band) {
        COMPARE_IMAGES(recorder.screenBeforePaint[band], shown);
        // Band 0 is painted with 1 row written, band 1 with 17, band 15 with 241; band 16 is the
        // final repaint, with all 256.
        const int rowsWritten = band < 16 ? band * 16 + 1 : 256;
        // Rows the cut has not reached still hold the old blue section. The copy detaches on the
        // first scanLine() call, so `before` stays unchanged.
        QImage written = before;
        for (int y = 0; y < rowsWritten; ++y)
            std::copy_n(after.constScanLine(y), after.bytesPerLine(), written.scanLine(y));
        COMPARE_IMAGES(recorder.bitmapAtPaint[band], written);
        // What one paint puts on the screen is what the next paint must find there.
        shown = written;
    }
    COMPARE_IMAGES(drawingOnScreen(), after);
}

void ProgramTest::nothingChangesUntilStart()
{
    start(Axis::Red, "10");
    const QImage first = drawingOnScreen();
    ControlPanel->BlueButton->SetChecked(true);
    ControlPanel->EditCoor->SetText("99");
    // Runs the event loop for a moment, so a repaint wrongly set off by the new choice or text
    // would have arrived before the comparison.
    QTest::qWait(20);
    COMPARE_IMAGES(drawingOnScreen(), first);

    start(Axis::Red, "10");
    COMPARE_IMAGES(drawingOnScreen(), first);
}

void ProgramTest::closingTheControlPanelOnlyHidesIt()
{
    bool panelHiddenWhileRunning = false;
    QObject scope;  // the timers end with the test
    // A zero timer fires only once an event loop runs, so this happens inside Run() below. The
    // state is read between the two closes, since closing the drawing window ends the run.
    QTimer::singleShot(0, &scope, [&] {
        ControlPanel->Close();
        panelHiddenWhileRunning = !ControlPanel->Visible() && Draw2D->Visible() && !Application->Terminated();
        Draw2D->Close();
    });
    // Leaves the event loop after ten seconds, so a Run() that fails to end does not hang the
    // suite.
    QTimer::singleShot(10'000, &scope, [] { QCoreApplication::exit(1); });
    Application->Run();
    QVERIFY(panelHiddenWhileRunning);
    QVERIFY(Application->Terminated());
}

void ProgramTest::startedMaximisedMaximisesTheDrawingWindow()
{
    Application->SetShowState(TShowState::Maximized);
    Qt::WindowStates drawing, panel;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        // The states are read while the program runs, before Terminate(), and checked after Run()
        // has returned.
        drawing = Draw2D->Widget()->windowState();
        panel = ControlPanel->Widget()->windowState();
        Application->Terminate();
    });
    Application->Run();
    QCOMPARE(drawing, Qt::WindowMaximized);
    QCOMPARE(panel, Qt::WindowNoState);
}

// A bitmap too short for the cut makes the row lookup fail part way through.
void ProgramTest::errorInStartIsReportedAndTheNextStartDraws()
{
    // Only rows 0 to 7 exist, so the cut, which works downwards, fails when it asks for row 8.
    Draw2D->InitImage(256, 8);
    start(Axis::Red, "5");
    QCOMPARE(errors_, QStringList{"Scan line index out of range"});

    Draw2D->InitImage(256, 256);
    start(Axis::Blue, "9");
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Blue, 9));
}

void ProgramTest::failureCreatingTheDrawingWindowStillShowsThePanel()
{
    createWithBrokenDrawingWindow();

    QCOMPARE(errors_, QStringList{"Graph2d.form:2: TDraw2D has no property 'Colour'"});
    QVERIFY(ControlPanel->Visible());
    // With no drawing window created, the panel takes the place of main form.
    QCOMPARE(Application->MainForm(), ControlPanel);

    ControlPanel->Button1->Click();
    // The creation error is still first in the list, so only the newest message is compared.
    QCOMPARE(errors_.last(), "There is no drawing window to draw on.");
}

void ProgramTest::everyWayOutEndsWithCodeZero_data()
{
    QTest::addColumn<QString>("wayOut");
    QTest::addColumn<QStringList>("events");
    // Exit does not return to the event loop, so this row has no "event loop ended"; both ways
    // free the panel before the drawing window.
    QTest::newRow("Exit") << "exit"
                          << QStringList{"drawing window hidden", "control panel freed", "drawing window freed"};
    QTest::newRow("closing both windows")
        << "close"
        << QStringList{"panel hidden", "drawing window hidden", "event loop ended", "control panel freed",
                       "drawing window freed"};
}

void ProgramTest::everyWayOutEndsWithCodeZero()
{
    QFETCH(QString, wayOut);
    QFETCH(QStringList, events);
    // The probe is a process of its own because Exit ends the process it is called in.
    QProcess probe;
    probe.start(EXIT_PROBE, {wayOut});
    QVERIFY(probe.waitForFinished(30'000));
    // Checked before the code, because an exit code means nothing after a crash.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    // The order of the events counts as well as their presence. Skipping empty parts drops the
    // piece after the final newline.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), events);
}

QTEST_MAIN(ProgramTest)
#include "test_program.moc"
