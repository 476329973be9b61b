// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Reading a pixel's value off the drawing window, and copying and saving its picture: the
// tooltip under the pointer, the clipboard and the file, each checked against the bitmap.

#include "PngImage.h"
#include "Program.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

namespace {

QWidget* imageWidget()
{
    return Draw2D->Image1->Widget();
}

QString shownTooltip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Long enough for a tooltip to come up where the pointer rests.
void restThePointer()
{
    QTest::qWait(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) + 300);
}

}  // namespace

class HoverAndCopyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tooltipGivesThePixelUnderThePointer_data();
    void tooltipGivesThePixelUnderThePointer();
    void tooltipFollowsThePointerAndLeavesWithIt();
    void noTooltipWherePictureIsNot();
    void copyPutsTheBitmapOnTheClipboard();
    void copyInThePanelStillCopiesText();
    void pictureIsNamedAfterTheSectionDrawn();
    void saveKeysProposeTheNameInPictures_data();
    void saveKeysProposeTheNameInPictures();
    void savedPictureIsExactOrTheErrorSaysWhy();
};

void HoverAndCopyTest::init()
{
    createProgram();
}

void HoverAndCopyTest::cleanup()
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    Application->DestroyForms();
}

void HoverAndCopyTest::tooltipGivesThePixelUnderThePointer_data()
{
    QTest::addColumn<bool>("cut");  // false: the white picture from before the first Start
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("before Start") << false << Axis::Red << "" << QPoint(0, 0)
                                  << "x 0, y 0 — R 255 G 255 B 255 — #FFFFFF = white";
    QTest::newRow("red 128") << true << Axis::Red << "128" << QPoint(37, 200)
                             << "x 37, y 200 — R 128 G 37 B 200 — #8025C8";
    QTest::newRow("red 128, bottom right")
        << true << Axis::Red << "128" << QPoint(255, 255) << "x 255, y 255 — R 128 G 255 B 255 — #80FFFF";
    QTest::newRow("green 0") << true << Axis::Green << "0" << QPoint(200, 3) << "x 200, y 3 — R 200 G 0 B 3 — #C80003";
    QTest::newRow("blue 7, top right") << true << Axis::Blue << "7" << QPoint(255, 0)
                                       << "x 255, y 0 — R 255 G 0 B 7 — #FF0007 ≈ red";
    QTest::newRow("blue -1") << true << Axis::Blue << "-1" << QPoint(10, 160)
                             << "x 10, y 160 — R 10 G 160 B 255 — #0AA0FF";
}

void HoverAndCopyTest::tooltipGivesThePixelUnderThePointer()
{
    QFETCH(bool, cut);
    QFETCH(Axis, axis);
    QFETCH(QString, text);
    QFETCH(QPoint, at);
    QFETCH(QString, tooltip);
    if (cut)
        start(axis, text);
    movePointer(imageWidget(), at);
    QTRY_COMPARE(shownTooltip(), tooltip);
}

// The pointer as a person moves it: resting on a pixel, moving to the next, then off
// the picture onto the panel that shows around it in an enlarged window.
void HoverAndCopyTest::tooltipFollowsThePointerAndLeavesWithIt()
{
    Draw2D->SetClientWidth(400);
    Draw2D->SetClientHeight(400);
    start(Axis::Green, "77");
    movePointer(imageWidget(), QPoint(100, 50));
    QTRY_COMPARE(shownTooltip(), "x 100, y 50 — R 100 G 77 B 50 — #644D32");
    movePointer(imageWidget(), QPoint(101, 50));
    QTRY_COMPARE(shownTooltip(), "x 101, y 50 — R 101 G 77 B 50 — #654D32");
    movePointer(Draw2D->Panel1->Widget(), QPoint(300, 300));
    QTRY_VERIFY(!QToolTip::isVisible());
    // Nor does one come up after the pointer has rested there.
    restThePointer();
    QVERIFY(!QToolTip::isVisible());
}

// An image control larger than its picture, and the panel around it, have no value to show.
void HoverAndCopyTest::noTooltipWherePictureIsNot()
{
    Draw2D->SetClientWidth(400);
    Draw2D->SetClientHeight(400);
    Draw2D->Image1->SetWidth(300);
    movePointer(imageWidget(), QPoint(10, 10));
    QTRY_VERIFY(QToolTip::isVisible());
    movePointer(imageWidget(), QPoint(256, 10));
    QTRY_VERIFY(!QToolTip::isVisible());
    movePointer(Draw2D->Panel1->Widget(), QPoint(350, 350));
    restThePointer();
    QVERIFY(!QToolTip::isVisible());
}

// Both of the desktop's Copy keys; the copy stays as it was when the next Start draws.
void HoverAndCopyTest::copyPutsTheBitmapOnTheClipboard()
{
    QWidget* drawing = Draw2D->Widget();
    drawing->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drawing));

    start(Axis::Red, "128");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(drawing, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(256, 256));
    COMPARE_IMAGES(copied.convertToFormat(QImage::Format_RGB32), bitmapImage());

    start(Axis::Blue, "0");
    COMPARE_IMAGES(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                   expectedSection(Axis::Red, 128));
    QTest::keyClick(drawing, Qt::Key_Insert, Qt::ControlModifier);
    COMPARE_IMAGES(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                   expectedSection(Axis::Blue, 0));
}

// The picture is copied from the drawing window only: in the panel's edit box Copy
// copies the selected text, and elsewhere in the panel nothing.
void HoverAndCopyTest::copyInThePanelStillCopiesText()
{
    QWidget* panel = ControlPanel->Widget();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    QWidget* edit = ControlPanel->EditCoor->Widget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "128");
    QVERIFY(QGuiApplication::clipboard()->image().isNull());

    // Nor does the panel copy the picture where no text box takes the keys.
    QWidget* start = ControlPanel->Button1->Widget();
    start->setFocus();
    QTest::keyClick(start, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "128");
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

// Named when drawn: choosing another axis or text alone leaves the name as it was.
void HoverAndCopyTest::pictureIsNamedAfterTheSectionDrawn()
{
    QCOMPARE(Draw2D->PictureName(), "rgbcut");
    start(Axis::Green, "77");
    QCOMPARE(Draw2D->PictureName(), "rgbcut-green-077");
    start(Axis::Blue, "-1");
    QCOMPARE(Draw2D->PictureName(), "rgbcut-blue-255");
    ControlPanel->RedButton->SetChecked(true);
    ControlPanel->EditCoor->SetText("3");
    QCOMPARE(Draw2D->PictureName(), "rgbcut-blue-255");
}

void HoverAndCopyTest::saveKeysProposeTheNameInPictures_data()
{
    QTest::addColumn<bool>("pictures");  // whether the home folder has a Pictures folder
    QTest::newRow("Pictures") << true;
    QTest::newRow("no Pictures: home") << false;
}

// Ctrl+S in the drawing window: the dialog proposes the section's name, in Pictures or
// else at home. Cancelling it writes nothing.
void HoverAndCopyTest::saveKeysProposeTheNameInPictures()
{
    QFETCH(bool, pictures);
    QTemporaryDir home;
    QVERIFY(!pictures || QDir(home.path()).mkdir("Pictures"));
    const QByteArray homeWas = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString folder = pictures ? home.filePath("Pictures") : home.path();

    start(Axis::Red, "9");
    QWidget* drawing = Draw2D->Widget();
    drawing->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drawing));
    QStringList proposed;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            proposed = dialog->selectedFiles();
            dialog->reject();
        }
    });
    QTest::keyClick(drawing, Qt::Key_S, Qt::ControlModifier);
    qputenv("HOME", homeWas);
    QCOMPARE(proposed, QStringList{folder + "/rgbcut-red-009.png"});
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{});
}

void HoverAndCopyTest::savedPictureIsExactOrTheErrorSaysWhy()
{
    QTemporaryDir folder;
    start(Axis::Blue, "200");
    Draw2D->SavePicture(folder.filePath("blue.png"));
    COMPARE_IMAGES(QImage(folder.filePath("blue.png"), "png").convertToFormat(QImage::Format_RGB32),
                   expectedSection(Axis::Blue, 200));

    const QString inAFile = folder.filePath("blue.png/red.png");
    QString message;
    try {
        Draw2D->SavePicture(inAFile);
    } catch (const EFCreateError& error) {
        message = error.Message();
    }
    QCOMPARE(message, "Cannot save \"" + inAFile + "\": Not a directory");
}

QTEST_MAIN(HoverAndCopyTest)
#include "test_hover_and_copy.moc"
