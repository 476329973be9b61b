// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Exploring from the drawing window, headless: a step is one repaint of the whole new
// section with the panel following, Play steps once a repaint, the zoom's sizes and the
// tooltip through it, the picture's menu.

#include "Program.h"

#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// The bitmap at each paint of the image.
class PaintRecorder : public QObject {
public:
    QList<QImage> bitmapAtPaint;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            bitmapAtPaint.append(bitmapImage());
        return false;
    }
};

QWidget* drawing()
{
    return Draw2D->Widget();
}

QWidget* image()
{
    return Draw2D->Image1->Widget();
}

// A turn of the wheel over the window, in eighths of a degree as the toolkit counts. The
// toolkit passes a wheel event on from the picture to the window only when it comes from
// the window system, as the end-to-end suite's do.
void turnWheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(100, 100);
    QWheelEvent event(at, drawing()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(drawing(), &event);
}

int coordinateShown()
{
    return ControlPanel->EditCoor->Text().toInt();
}

}  // namespace

class ExploreTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stepIsOneRepaintOfTheWholeSection_data();
    void stepIsOneRepaintOfTheWholeSection();
    void keysWithModifiersAreNoSteps();
    void wheelStepsOnceANotchsWorth();
    void playStepsOnceARepaintAndStopsExactly();
    void stepKeysStopPlay();
    void zoomSizesTheWindowAndNotTheCopy();
    void tooltipNamesThePixelThroughTheZoom_data();
    void tooltipNamesThePixelThroughTheZoom();
    void tooltipFollowsAStep();
    void menuOffersItsEntriesAndPlayTurnsToStop();
};

void ExploreTest::init()
{
    createProgram();
    start(Axis::Red, "128");
}

void ExploreTest::cleanup()
{
    QToolTip::hideText();
    Application->DestroyForms();
}

void ExploreTest::stepIsOneRepaintOfTheWholeSection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("c");

    QTest::newRow("Up") << int(Qt::Key_Up) << Axis::Red << 129;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << Axis::Red << 112;
    QTest::newRow("End") << int(Qt::Key_End) << Axis::Red << 255;
    QTest::newRow("G") << int(Qt::Key_G) << Axis::Green << 128;
    QTest::newRow("B") << int(Qt::Key_B) << Axis::Blue << 128;
}

// Drawn before the key returns, in one repaint that shows the whole section; the box
// and the axis buttons name it.
void ExploreTest::stepIsOneRepaintOfTheWholeSection()
{
    QFETCH(int, key);
    QFETCH(Axis, axis);
    QFETCH(int, c);
    PaintRecorder recorder;
    image()->installEventFilter(&recorder);
    QTest::keyClick(drawing(), Qt::Key(key));
    image()->removeEventFilter(&recorder);
    QCOMPARE(recorder.bitmapAtPaint.size(), 1);
    COMPARE_IMAGES(recorder.bitmapAtPaint[0], expectedSection(axis, c));
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(axis, c));
    QCOMPARE(ControlPanel->EditCoor->Text(), QString::number(c));
    QVERIFY(button(axis)->Checked());
}

// Ctrl, Shift and Alt with a step key are left to others.
void ExploreTest::keysWithModifiersAreNoSteps()
{
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier})
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Home, Qt::Key_R, Qt::Key_G})
            QTest::keyClick(drawing(), key, modifier);
    turnWheel(120, Qt::ControlModifier);
    QCOMPARE(ControlPanel->EditCoor->Text(), "128");
    QVERIFY(ControlPanel->RedButton->Checked());
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, 128));
}

// A touchpad turns the wheel in parts of a notch: a step comes with each notch's worth.
void ExploreTest::wheelStepsOnceANotchsWorth()
{
    turnWheel(60);
    QCOMPARE(coordinateShown(), 128);
    turnWheel(60);
    QCOMPARE(coordinateShown(), 129);
    turnWheel(-120 * 3);
    QCOMPARE(coordinateShown(), 126);
    for (int part = 0; part < 4; ++part)
        turnWheel(-30);
    QCOMPARE(coordinateShown(), 125);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, 125));
}

// Each repaint of a sweep shows the next section whole, from 255 on to 0; stopped, the
// picture is the box's section, though the box was changed meanwhile.
void ExploreTest::playStepsOnceARepaintAndStopsExactly()
{
    QTest::keyClick(drawing(), Qt::Key_End);
    QTest::keyClick(drawing(), Qt::Key_PageDown);  // 239
    PaintRecorder recorder;
    image()->installEventFilter(&recorder);
    QTest::keyClick(drawing(), Qt::Key_Space);
    QTRY_VERIFY(recorder.bitmapAtPaint.size() >= 20);
    image()->removeEventFilter(&recorder);
    for (qsizetype i = 0; i < 20; ++i)
        COMPARE_IMAGES(recorder.bitmapAtPaint[i], expectedSection(Axis::Red, (240 + i) % 256));
    ControlPanel->EditCoor->SetText("77");
    QTest::keyClick(drawing(), Qt::Key_Space);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, 77));
    QTest::qWait(100);
    QCOMPARE(ControlPanel->EditCoor->Text(), "77");
}

void ExploreTest::stepKeysStopPlay()
{
    QTest::keyClick(drawing(), Qt::Key_Space);
    QTRY_VERIFY(coordinateShown() > 130);
    QTest::keyClick(drawing(), Qt::Key_Home);
    QCOMPARE(coordinateShown(), 0);
    QTest::qWait(100);
    QCOMPARE(coordinateShown(), 0);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, 0));
}

void ExploreTest::zoomSizesTheWindowAndNotTheCopy()
{
    for (const auto& [zoom, size] : {std::pair{3, 768}, std::pair{9, 2048}, std::pair{0, 256}}) {
        Draw2D->SetZoom(zoom);
        QCOMPARE(Draw2D->ClientWidth(), size);
        QCOMPARE(Draw2D->ClientHeight(), size);
        QCOMPARE(Draw2D->Image1->Width(), size);
    }
    QTest::keyClick(drawing(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(drawing(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(Draw2D->Zoom(), 3);
    QTest::keyClick(drawing(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Draw2D->Zoom(), 2);
    QCOMPARE(Draw2D->Image1->Picture()->Bitmap()->Width(), 256);
    QCoreApplication::processEvents();
    COMPARE_IMAGES(onScreen(image(), QRect(0, 0, 512, 512)),
                   expectedSection(Axis::Red, 128).scaled(512, 512, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QTest::keyClick(drawing(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Draw2D->ClientWidth(), 256);
}

void ExploreTest::tooltipNamesThePixelThroughTheZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("zoom 3, a block's first pixel") << 3 << QPoint(6, 6) << "x 2, y 2 — R 128 G 2 B 2 — #800202";
    QTest::newRow("zoom 3, its last") << 3 << QPoint(8, 6) << "x 2, y 2 — R 128 G 2 B 2 — #800202";
    QTest::newRow("zoom 3, the next") << 3 << QPoint(9, 8) << "x 3, y 2 — R 128 G 3 B 2 — #800302";
    QTest::newRow("zoom 8, the last pixel") << 8 << QPoint(2047, 2047) << "x 255, y 255 — R 128 G 255 B 255 — #80FFFF";
}

void ExploreTest::tooltipNamesThePixelThroughTheZoom()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, at);
    QFETCH(QString, tooltip);
    Draw2D->SetZoom(zoom);
    movePointer(image(), at);
    QTRY_COMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip);
}

// The pointer rests while a step redraws: the tooltip names the new value at once.
void ExploreTest::tooltipFollowsAStep()
{
    movePointer(image(), QPoint(10, 20));
    QTRY_COMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), "x 10, y 20 — R 128 G 10 B 20 — #800A14");
    QTest::keyClick(drawing(), Qt::Key_Up);
    QCOMPARE(QToolTip::text(), "x 10, y 20 — R 129 G 10 B 20 — #810A14");
}

void ExploreTest::menuOffersItsEntriesAndPlayTurnsToStop()
{
    const auto captions = [] {
        QStringList texts;
        for (const TMenuItem* item : Draw2D->PopupMenu1->Items())
            texts.append(item->Caption());
        return texts;
    };
    QCOMPARE(captions(), (QStringList{"Copy", "Save picture…", "Zoom in", "Zoom out", "Actual size", "Play"}));
    Draw2D->PlayItem->Click();
    QCOMPARE(captions().last(), "Stop");
    QTRY_VERIFY(coordinateShown() > 128);
    Draw2D->PlayItem->Click();
    QCOMPARE(captions().last(), "Play");
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, coordinateShown()));
    Draw2D->PopupMenu1->Items()[captions().indexOf("Zoom in")]->Click();
    QCOMPARE(Draw2D->Zoom(), 2);
}

QTEST_MAIN(ExploreTest)
#include "test_explore.moc"
