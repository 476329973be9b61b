// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Finding a colour, headless: the field at the window's top, the section through the colour
// with its pixel ringed on the screen and nowhere else, what the field says of a text that
// is no colour, the ways out, and the colour's name under the pointer.

#include "Explorer.h"
#include "Finder.h"
#include "Program.h"

#include <QClipboard>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

namespace {

// Looked up through Draw2D on every call and not kept, because cleanup destroys the forms after
// each test.
QWidget* drawing()
{
    return Draw2D->Widget();
}

// The edit box itself, which takes the keys and the focus. Qt counts a widget as visible only when
// its parents are too, so isVisible() on it also tells whether the field around it is open.
QWidget* field()
{
    return ControlPanel->Finder->Field->Edit->Widget();
}

// Text that is no number reads as 0, so a comparison with 0 would not tell the two apart.
int coordinateShown()
{
    return ControlPanel->EditCoor->Text().toInt();
}

// Ctrl+F, the text typed into the field, and Return.
void find(const QString& text)
{
    // Sent to the drawing window, since the field may still be closed. A check that fails here
    // returns from find alone; the calling test is marked as failed but runs on.
    QTest::keyClick(drawing(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field()->isVisible());
    QCOMPARE(drawing()->focusWidget(), field());
    // Selects what an earlier find left, so that the typing replaces it. With an empty text
    // nothing is typed, and Return submits the field as it opened.
    QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field(), text);
    QTest::keyClick(field(), Qt::Key_Return);
}

// Asks the picture's hint handler directly, so neither a pointer movement nor the tooltip's delay
// is involved.
QString tooltipAt(QPoint pixel)
{
    return Draw2D->Image1HintAt(nullptr, pixel.x(), pixel.y());
}

}  // namespace

// Each test starts from the red section at 128 in newly created forms. The checks hold two
// pictures apart: drawingOnScreen() is what the window shows, ring included, and bitmapImage() is
// the section itself, which a find must leave without a ring.
class FindTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsTheSectionWithThePixelRinged_data();
    void showsTheSectionWithThePixelRinged();
    void ringFollowsTheZoom();
    void textThatIsNoColourIsAnsweredInPlace_data();
    void textThatIsNoColourIsAnsweredInPlace();
    void escapeClosesTheFieldAndNothingElse();
    void stepAndStartRemoveTheRingAndAFindMovesIt();
    void menuOpensTheField();
    void noTooltipOverTheField();
    void tooltipNamesTheColour();
};

void FindTest::init()
{
    createProgram();
    start(Axis::Red, "128");
}

void FindTest::cleanup()
{
    // The tooltip belongs to the application and not to a form, so it is hidden separately, or it
    // could reach into the next test.
    QToolTip::hideText();
    Application->DestroyForms();
}

// The axis's own channel gives the section, and the other two, in the order red, green, blue, give
// x and y. For #9932CC on green, 0x32 is section 50, 0x99 is x 153 and 0xCC is y 204. In the last
// row 50% of 255 is 127.5, which rounds to 128, or 0x80.
void FindTest::showsTheSectionWithThePixelRinged_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("c");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("red, #102030") << Axis::Red << "#102030" << 16 << QPoint(32, 48)
                                  << "#102030 is at x 32, y 48 of the Red section at 16";
    QTest::newRow("green, darkorchid") << Axis::Green << "darkorchid" << 50 << QPoint(153, 204)
                                       << "#9932CC is at x 153, y 204 of the Green section at 50";
    QTest::newRow("blue, in a corner") << Axis::Blue << "rgb(100%, 0%, 50%)" << 128 << QPoint(255, 0)
                                       << "#FF0080 is at x 255, y 0 of the Blue section at 128";
}

// The section as a step shows it, the panel following; the ring only on the screen.
void FindTest::showsTheSectionWithThePixelRinged()
{
    QFETCH(Axis, axis);
    QFETCH(QString, text);
    QFETCH(int, c);
    QFETCH(QPoint, pixel);
    QFETCH(QString, spoken);
    // Section 7 is none of the expected ones, so the coordinate passes only if the find itself
    // moved it.
    start(axis, "7");
    find(text);
    QVERIFY(!field()->isVisible());
    QCOMPARE(coordinateShown(), c);
    QVERIFY(button(axis)->Checked());
    COMPARE_IMAGES(drawingOnScreen(), ringed(expectedSection(axis, c), pixel));
    COMPARE_IMAGES(bitmapImage(), expectedSection(axis, c));
    QCOMPARE(Draw2D->Image1->Widget()->accessibleDescription(), spoken);
    // Copied while the ring is still on the screen, to show that the clipboard gets the bare
    // section.
    QTest::keyClick(drawing(), Qt::Key_C, Qt::ControlModifier);
    COMPARE_IMAGES(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                   expectedSection(axis, c));
}

// The expected picture is ringed at its own size and then enlarged, so the ring has to grow with
// the pixels: at zoom 3 pixel 32, 48 becomes the 3 by 3 block from 96, 144.
void FindTest::ringFollowsTheZoom()
{
    find("16, 32, 48");
    Draw2D->SetZoom(3);
    Draw2D->Image1->Repaint();
    COMPARE_IMAGES(onScreen(drawing(), QRect(0, 0, 768, 768)),
                   ringed(expectedSection(Axis::Red, 16), QPoint(32, 48)).scaled(768, 768));
}

// An unknown name, five hex digits, a channel above 255, and no text at all.
void FindTest::textThatIsNoColourIsAnsweredInPlace_data()
{
    QTest::addColumn<QString>("text");
    for (const char* text : {"nosuch", "#12345", "rgb(300, 0, 0)", ""})
        QTest::newRow(text) << text;
}

void FindTest::textThatIsNoColourIsAnsweredInPlace()
{
    QFETCH(QString, text);
    find(text);
    QVERIFY(field()->isVisible());
    QCOMPARE(drawing()->focusWidget(), field());
    const TStaticText* message = ControlPanel->Finder->Field->Message;
    QVERIFY(message->Visible());
    // Only the opening words are fixed here; the whole caption is printed if they differ.
    QVERIFY2(message->Caption().startsWith("Not a colour."), qPrintable(message->Caption()));
    // Broken into lines within the window, below the box.
    const QRect shown = message->Widget()->geometry().translated(ControlPanel->Finder->Field->Widget()->pos());
    QVERIFY(drawing()->rect().contains(shown));
    QVERIFY(message->Top() > ControlPanel->Finder->Field->Edit->Top());
    QCOMPARE(coordinateShown(), 128);
    COMPARE_IMAGES(bitmapImage(), expectedSection(Axis::Red, 128));
    // The field follows the window's width as it zooms, the message still within it.
    Draw2D->SetZoom(2);
    // Twice the picture's 256 pixels.
    QCOMPARE(ControlPanel->Finder->Field->Width(), 512);
    QVERIFY(drawing()->rect().contains(
        message->Widget()->geometry().translated(ControlPanel->Finder->Field->Widget()->pos())));
}

// Escape is the field's while it is open: a sweep goes on.
void FindTest::escapeClosesTheFieldAndNothingElse()
{
    QTest::keyClick(drawing(), Qt::Key_Space);
    QVERIFY(ControlPanel->Explorer->Playing());
    QTest::keyClick(drawing(), Qt::Key_F, Qt::ControlModifier);
    // Typed but not submitted, so that Escape has a pending text to keep.
    QTest::keyClicks(field(), "#102030");
    QTest::keyClick(field(), Qt::Key_Escape);
    QVERIFY(!field()->isVisible());
    QVERIFY(ControlPanel->Explorer->Playing());
    // With the field closed, the same key reaches the window and stops the sweep.
    QTest::keyClick(drawing(), Qt::Key_Escape);
    QVERIFY(!ControlPanel->Explorer->Playing());
    // Opened again, the field holds the text, selected to be typed over.
    QTest::keyClick(drawing(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(ControlPanel->Finder->Field->Edit->Text(), "#102030");
    QCOMPARE(static_cast<QLineEdit*>(field())->selectedText(), "#102030");
}

void FindTest::stepAndStartRemoveTheRingAndAFindMovesIt()
{
    find("#102030");
    QTest::keyClick(drawing(), Qt::Key_Up);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, 17));
    // Both colours lie in section 16, so only the ring moves, from 32, 48 to 48, 64. A first ring
    // left behind would fail the comparison.
    find("#102030");
    find("#103040");
    COMPARE_IMAGES(drawingOnScreen(), ringed(expectedSection(Axis::Red, 16), QPoint(48, 64)));
    // The section is the one already shown, so the ring has to go even though the coordinate stays
    // the same.
    start(Axis::Red, "16");
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Red, 16));
}

void FindTest::menuOpensTheField()
{
    const QList<TMenuItem*> items = Draw2D->PopupMenu1->Items();
    // Found by its caption, so the entry's place in the menu does not matter here.
    const auto entry = std::find_if(items.begin(), items.end(),
                                    [](const TMenuItem* item) { return item->Caption() == "Find a colour…"; });
    QVERIFY(entry != items.end());
    (*entry)->Click();
    QCoreApplication::processEvents();
    QTRY_VERIFY(field()->isVisible());
    QCOMPARE(drawing()->focusWidget(), field());
    QCOMPARE(field()->accessibleDescription(), "Show the colour: Return; Close: Esc");
    QVERIFY(Draw2D->ActionList()->KeysDescription().contains("Find a colour: Ctrl+F"));
}

// No tooltip of the picture's over the open field, which covers it.
void FindTest::noTooltipOverTheField()
{
    QTest::keyClick(drawing(), Qt::Key_F, Qt::ControlModifier);
    movePointer(drawing(), field()->geometry().center());
    // Three times the delay after which a tooltip comes up, so its absence is not just a matter of
    // looking too early.
    QTest::qWait(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) * 3);
    QVERIFY(!QToolTip::isVisible());
    // Below the field the tooltip does come up, which shows that the check above did not pass
    // merely because tooltips never appear.
    movePointer(drawing(), QPoint(128, 200));
    QTRY_VERIFY(QToolTip::isVisible());
}

// The three endings: "=" for a colour that has the name exactly, "≈" for one close to it, here a
// single step of red away, and no name for #103230.
void FindTest::tooltipNamesTheColour()
{
    start(Axis::Green, "50");
    QCOMPARE(tooltipAt(QPoint(153, 204)), "x 153, y 204 — R 153 G 50 B 204 — #9932CC = darkorchid");
    QCOMPARE(tooltipAt(QPoint(152, 204)), "x 152, y 204 — R 152 G 50 B 204 — #9832CC ≈ darkorchid");
    QCOMPARE(tooltipAt(QPoint(16, 48)), "x 16, y 48 — R 16 G 50 B 48 — #103230");
}

QTEST_MAIN(FindTest)
#include "test_find.moc"
