// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Exploring from the drawing window, headless: a step is one repaint of the whole new
// section with the panel following, Play steps once a repaint, the zoom's sizes and the
// tooltip through it, the picture's menu.

#include "Explorer.h"
#include "Program.h"

#include <QFileDialog>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

QStringList menuCaptions()
{
    QStringList captions;
    for (const TMenuItem* item : Draw2D->PopupMenu1->Items())
        captions.append(item->Caption());
    return captions;
}

// Chooses the menu's entry with that caption, and lets it run.
void chooseFromMenu(const QString& caption)
{
    Draw2D->PopupMenu1->Items()[menuCaptions().indexOf(caption)]->Click();
    QCoreApplication::processEvents();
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
    void heldSpaceTogglesPlayOnce();
    void saveDuringPlayWritesTheSectionItsNameSays();
    void wheelStepsOnceANotchsWorth();
    void playStepsOnceARepaintAndStopsExactly();
    void stepKeysStopPlay();
    void zoomSizesTheWindowAndNotTheCopy();
    void zoomKeepsTheWindowInsideTheScreen();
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
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("c");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << Axis::Red << 129;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << Axis::Red << 112;
    QTest::newRow("End") << int(Qt::Key_End) << none << Axis::Red << 255;
    QTest::newRow("G") << int(Qt::Key_G) << none << Axis::Green << 128;
    QTest::newRow("B") << int(Qt::Key_B) << none << Axis::Blue << 128;
    QTest::newRow("Shift+G") << int(Qt::Key_G) << Qt::KeyboardModifiers(Qt::ShiftModifier) << Axis::Green << 128;
}

// Drawn before the key returns, in one repaint that shows the whole section; the box
// and the axis buttons name it.
void ExploreTest::stepIsOneRepaintOfTheWholeSection()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Axis, axis);
    QFETCH(int, c);
    PaintRecorder recorder;
    image()->installEventFilter(&recorder);
    QTest::keyClick(drawing(), Qt::Key(key), modifiers);
    image()->removeEventFilter(&recorder);
    QCOMPARE(recorder.bitmapAtPaint.size(), 1);
    COMPARE_IMAGES(recorder.bitmapAtPaint[0], expectedSection(axis, c));
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(axis, c));
    QCOMPARE(ControlPanel->EditCoor->Text(), QString::number(c));
    QVERIFY(button(axis)->Checked());
}

// Ctrl, Shift and Alt with a step key, and Ctrl and Alt with an axis key, are left to others.
void ExploreTest::keysWithModifiersAreNoSteps()
{
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier})
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Home})
            QTest::keyClick(drawing(), key, modifier);
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier})
        for (const Qt::Key key : {Qt::Key_R, Qt::Key_G})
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

// The key repeats of a held Space neither stop nor restart the sweep it started.
void ExploreTest::heldSpaceTogglesPlayOnce()
{
    QTest::keyPress(drawing(), Qt::Key_Space);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(drawing(), &press);
    }
    QTest::keyRelease(drawing(), Qt::Key_Space);
    QVERIFY(ControlPanel->Explorer->Playing());
    QTRY_VERIFY(coordinateShown() > 130);
}

// Save takes the picture and its name when asked: the file holds the section its proposed
// name says, though the sweep went on behind the dialog.
void ExploreTest::saveDuringPlayWritesTheSectionItsNameSays()
{
    QTemporaryDir folder;
    QTest::keyClick(drawing(), Qt::Key_Space);
    QTRY_VERIFY(coordinateShown() > 130);
    QString proposed;
    int shownWhenOpened = -1, shownWhenAccepted = -1;
    // Only notes what it sees, and always closes the dialog: the checks come after.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        shownWhenOpened = coordinateShown();
        QDeadlineTimer sweptOn(10'000);
        while (coordinateShown() <= shownWhenOpened + 2 && !sweptOn.hasExpired())
            QTest::qWait(10);
        shownWhenAccepted = coordinateShown();
        dialog->setDirectory(folder.path());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const int shownWhenAsked = coordinateShown();
    QTest::keyClick(drawing(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(drawing(), Qt::Key_Escape);
    QVERIFY2(shownWhenAccepted > shownWhenOpened + 2, "the sweep went on behind the dialog");
    QCOMPARE(proposed, QString("rgbcut-red-%1.png").arg(shownWhenAsked, 3, 10, QChar('0')));
    COMPARE_IMAGES(QImage(folder.filePath(proposed)), expectedSection(Axis::Red, shownWhenAsked));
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
    QTest::keyClick(drawing(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);  // plus on a US keyboard
    QCOMPARE(Draw2D->Zoom(), 4);
    QTest::keyClick(drawing(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(drawing(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Draw2D->Zoom(), 2);
    QCOMPARE(Draw2D->Image1->Picture()->Bitmap()->Width(), 256);
    QCoreApplication::processEvents();
    COMPARE_IMAGES(onScreen(image(), QRect(0, 0, 512, 512)),
                   expectedSection(Axis::Red, 128).scaled(512, 512, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QTest::keyClick(drawing(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Draw2D->ClientWidth(), 256);
}

// Zoom stops at the largest zoom whose window fits the screen's work area, Zoom in greyed
// there, and a window that would cross the area's edge moves back inside it. Run on
// screens of several sizes.
void ExploreTest::zoomKeepsTheWindowInsideTheScreen()
{
    const QRect area = drawing()->screen()->availableGeometry();
    const int largest = std::min({TDraw2D::MaxZoom, (area.width() - (Draw2D->Width() - Draw2D->ClientWidth())) / 256,
                                  (area.height() - (Draw2D->Height() - Draw2D->ClientHeight())) / 256});
    Draw2D->SetLeft(area.right() - 300);
    Draw2D->SetTop(area.bottom() - 300);
    for (int press = 0; press < TDraw2D::MaxZoom; ++press)
        QTest::keyClick(drawing(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(Draw2D->Zoom(), largest);
    QVERIFY(!Draw2D->PopupMenu1->Items()[menuCaptions().indexOf("Zoom in")]->Enabled());
    const QRect frame(Draw2D->Left(), Draw2D->Top(), Draw2D->Width(), Draw2D->Height());
    QVERIFY2(area.contains(frame),
             qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QTest::keyClick(drawing(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(Draw2D->PopupMenu1->Items()[menuCaptions().indexOf("Zoom in")]->Enabled());
}

void ExploreTest::tooltipNamesThePixelThroughTheZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("zoom 3, a block's first pixel") << 3 << QPoint(6, 6) << "x 2, y 2 — R 128 G 2 B 2 — #800202 ≈ maroon";
    QTest::newRow("zoom 3, its last") << 3 << QPoint(8, 6) << "x 2, y 2 — R 128 G 2 B 2 — #800202 ≈ maroon";
    QTest::newRow("zoom 3, the next") << 3 << QPoint(9, 8) << "x 3, y 2 — R 128 G 3 B 2 — #800302 ≈ maroon";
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
    QTRY_COMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), "x 10, y 20 — R 128 G 10 B 20 — #800A14 ≈ maroon");
    QTest::keyClick(drawing(), Qt::Key_Up);
    QCOMPARE(QToolTip::text(), "x 10, y 20 — R 129 G 10 B 20 — #810A14 ≈ maroon");
}

void ExploreTest::menuOffersItsEntriesAndPlayTurnsToStop()
{
    QCOMPARE(menuCaptions(), (QStringList{"Copy", "Save picture…", "Zoom in", "Zoom out", "Actual size", "Play",
                                          "Find a colour…", "Show the cube"}));
    chooseFromMenu("Play");
    QCOMPARE(menuCaptions()[5], "Stop");
    QTRY_VERIFY(coordinateShown() > 128);
    chooseFromMenu("Stop");
    QCOMPARE(menuCaptions()[5], "Play");
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, coordinateShown()));
    chooseFromMenu("Zoom in");
    QCOMPARE(Draw2D->Zoom(), 2);
}

QTEST_MAIN(ExploreTest)
#include "test_explore.moc"
