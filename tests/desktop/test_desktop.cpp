// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The program as a desktop user meets it: worked by keyboard alone, read by a screen
// reader, and matched to its desktop entry.

#include "FormReader.h"
#include "Program.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

// Keys go where the keyboard sends them: to the active window, which hands them to
// its focused control.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(ControlPanel->Widget()->windowHandle(), key, modifiers);
}

void type(const QByteArray& text)
{
    for (char c : text)
        QTest::keyClick(ControlPanel->Widget()->windowHandle(), c);
}

TControl* control(const QString& name)
{
    TControl* found = ControlPanel->FindComponent(name);
    return found ? found : Draw2D->FindComponent(name);
}

QString focusedName()
{
    QWidget* focused = QApplication::focusWidget();
    TControl* focusedControl = focused ? focused->findChild<TControl*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return focusedControl ? focusedControl->Name() : QString("(none)");
}

QStringList checkedButtons()
{
    QStringList checked;
    for (TRadioButton* button : {ControlPanel->RedButton, ControlPanel->GreenButton, ControlPanel->BlueButton})
        if (button->Checked())
            checked.append(button->Name());
    return checked;
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabFollowsTheTabOrderBothWays_data();
    void tabFollowsTheTabOrderBothWays();
    void arrowKeysMoveWithinTheAxisGroupAndCheck_data();
    void arrowKeysMoveWithinTheAxisGroupAndCheck();
    void aCompleteCutByKeyboardAlone();
    void returnStartsTheCut_data();
    void returnStartsTheCut();
    void returnOnTheAxisChangesNothing();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void aLabelNamesTheControlItLabelsWhereverItStands();
    void formsAreWindowsNamedByTheirCaptions();
    void theAxisButtonsAreAGroupNamedByTheTextsBesideIt();
    void anAxisButtonIsCheckedByItsActions_data();
    void anAxisButtonIsCheckedByItsActions();
    void windowsBelongToTheDesktopEntry();
};

void DesktopTest::init()
{
    createProgram();
    if (QTest::currentTestFailed())
        return;
    // Shown last, the control panel is where the keyboard starts.
    QVERIFY(QTest::qWaitForWindowActive(ControlPanel->Widget()));
}

void DesktopTest::cleanup()
{
    Application->DestroyForms();
}

void DesktopTest::tabFollowsTheTabOrderBothWays_data()
{
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QStringList>("stops");
    // The axis group is one stop: the checked button.
    QTest::newRow("Red checked") << "RedButton" << QStringList{"Button1", "Button2", "RedButton", "EditCoor"};
    QTest::newRow("Blue checked") << "BlueButton" << QStringList{"Button1", "Button2", "BlueButton", "EditCoor"};
}

void DesktopTest::tabFollowsTheTabOrderBothWays()
{
    QFETCH(QString, checked);
    QFETCH(QStringList, stops);
    static_cast<TRadioButton*>(control(checked))->SetChecked(true);
    QCOMPARE(focusedName(), stops.first());
    QStringList forwards, backwards;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        press(Qt::Key_Tab);
        forwards.append(focusedName());
    }
    for (qsizetype i = 0; i < stops.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        backwards.append(focusedName());
    }
    // Round from the first stop and back again.
    QCOMPARE(forwards, stops.mid(1) + stops.mid(0, 1));
    QCOMPARE(backwards, QStringList(stops.crbegin(), stops.crend()));
}

void DesktopTest::arrowKeysMoveWithinTheAxisGroupAndCheck_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("reached");
    QTest::newRow("down") << QList<Qt::Key>{Qt::Key_Down} << "GreenButton";
    QTest::newRow("right") << QList<Qt::Key>{Qt::Key_Right} << "GreenButton";
    QTest::newRow("down twice") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down} << "BlueButton";
    QTest::newRow("down past the last") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "RedButton";
    QTest::newRow("up before the first") << QList<Qt::Key>{Qt::Key_Up} << "BlueButton";
    QTest::newRow("left then down") << QList<Qt::Key>{Qt::Key_Left, Qt::Key_Down} << "RedButton";
}

void DesktopTest::arrowKeysMoveWithinTheAxisGroupAndCheck()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, reached);
    ControlPanel->RedButton->Widget()->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : keys)
        press(key);
    QCOMPARE(focusedName(), reached);
    QCOMPARE(checkedButtons(), QStringList{reached});
    for (TRadioButton* button : {ControlPanel->RedButton, ControlPanel->GreenButton, ControlPanel->BlueButton})
        QCOMPARE(button->TabStop(), button->Name() == reached);
}

// Tab to the axis group, arrow to Blue, Tab to the coordinate, type it, Tab round to
// Start and press it with Space.
void DesktopTest::aCompleteCutByKeyboardAlone()
{
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), "RedButton");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), "EditCoor");
    type("77");
    QCOMPARE(ControlPanel->EditCoor->Text(), "77");
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), "Button1");
    press(Qt::Key_Space);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Blue, 77));
}

void DesktopTest::returnStartsTheCut_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Return in the coordinate box") << "EditCoor" << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter in the coordinate box") << "EditCoor" << Qt::Key_Enter
                                                        << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Return on Start") << "Button1" << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter on Start") << "Button1" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Return does what Start does where the coordinate is typed, and presses the focused button.
void DesktopTest::returnStartsTheCut()
{
    QFETCH(QString, focused);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ControlPanel->BlueButton->SetChecked(true);
    ControlPanel->EditCoor->SetText("200");
    control(focused)->Widget()->setFocus(Qt::TabFocusReason);
    press(key, modifiers);
    COMPARE_IMAGES(drawingOnScreen(), expectedSection(Axis::Blue, 200));
    QCOMPARE(focusedName(), focused);
}

// On the axis group Return neither starts a cut nor moves or checks anything.
void DesktopTest::returnOnTheAxisChangesNothing()
{
    ControlPanel->GreenButton->SetChecked(true);
    ControlPanel->GreenButton->Widget()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(focusedName(), "GreenButton");
    QCOMPARE(checkedButtons(), QStringList{"GreenButton"});
    COMPARE_IMAGES(drawingOnScreen(), whiteSection());
}

void DesktopTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("Start") << "Button1" << "Start" << QAccessible::Button;
    QTest::newRow("Exit") << "Button2" << "Exit" << QAccessible::Button;
    QTest::newRow("Red") << "RedButton" << "Red" << QAccessible::RadioButton;
    QTest::newRow("Green") << "GreenButton" << "Green" << QAccessible::RadioButton;
    QTest::newRow("Blue") << "BlueButton" << "Blue" << QAccessible::RadioButton;
    QTest::newRow("coordinate") << "EditCoor" << "Coordinate of intersect" << QAccessible::EditableText;
    QTest::newRow("image") << "Image1" << "Section of the RGB cube" << QAccessible::Graphic;
}

void DesktopTest::everyControlHasAName()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(::control(control)->Widget());
    QVERIFY(accessible);
    // Without the blanks that place the caption on screen.
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->role(), role);
}

// Here the label sits in a panel and the edit box it names comes after it. Pointed at
// another box, it names that one alone.
void DesktopTest::aLabelNamesTheControlItLabelsWhereverItStands()
{
    TForm form(Application);
    ReadForm(form, "Labelled.form",
             "object Labelled: TForm\n"
             "  object Frame: TPanel\n"
             "    object Label: TStaticText\n      Caption = 'Width in pixels'\n      FocusControl = Box\n    end\n"
             "  end\n"
             "  object Box: TEdit\n  end\n"
             "  object Other: TEdit\n  end\nend\n");
    const auto name = [&form](const char* control) {
        return QAccessible::queryAccessibleInterface(form.FindComponent(control)->Widget())->text(QAccessible::Name);
    };
    auto* label = static_cast<TStaticText*>(form.FindComponent("Label"));
    QCOMPARE(name("Box"), "Width in pixels");
    label->SetCaption("Height in pixels");
    QCOMPARE(name("Box"), "Height in pixels");
    label->SetFocusControl(form.FindComponent("Other"));
    QCOMPARE(name("Box"), QString());
    QCOMPARE(name("Other"), "Height in pixels");
}

void DesktopTest::formsAreWindowsNamedByTheirCaptions()
{
    for (TForm* form : std::initializer_list<TForm*>{ControlPanel, Draw2D}) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Widget());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), form->Caption());
    }
    // The panel holding the image is a panel, unnamed as it has no caption.
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Draw2D->Panel1->Widget());
    QCOMPARE(panel->role(), QAccessible::Pane);
    QCOMPARE(panel->text(QAccessible::Name), QString());
    QCOMPARE(panel->parent()->object(), Draw2D->Widget());
}

// A screen reader entering the group speaks its name once, then the button: "Cut is
// perpendicular to … axis, Green, radio button". A label relation would have Orca speak
// the first label before the name.
void DesktopTest::theAxisButtonsAreAGroupNamedByTheTextsBesideIt()
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(ControlPanel->Widget());
    QAccessibleInterface* green = QAccessible::queryAccessibleInterface(ControlPanel->GreenButton->Widget());
    QAccessibleInterface* group = green->parent();
    QVERIFY(group);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), "Cut is perpendicular to … axis");
    QCOMPARE(group->parent()->object(), ControlPanel->Widget());
    QCOMPARE(panel->child(panel->indexOfChild(group)), group);
    QCOMPARE(group->childCount(), 3);
    QCOMPARE(group->indexOfChild(green), 1);
    QCOMPARE(group->child(1), green);
    QVERIFY(group->relations(QAccessible::Label).isEmpty());
    // The buttons sit in the group only: the panel lists the group in their place.
    QStringList children;
    for (int i = 0; i < panel->childCount(); ++i)
        children.append(panel->child(i)->text(QAccessible::Name));
    QCOMPARE(children, (QStringList{"Start", "Exit", "Cut is perpendicular to", "Cut is perpendicular to … axis",
                                    "Coordinate of intersect", "Coordinate of intersect", "axis", "©", "rgbcut authors"}));
}

// A screen reader checks a button by either action; the other buttons of the group go off.
void DesktopTest::anAxisButtonIsCheckedByItsActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("Press") << QAccessibleActionInterface::pressAction();
}

void DesktopTest::anAxisButtonIsCheckedByItsActions()
{
    QFETCH(QString, action);
    QCOMPARE(checkedButtons(), QStringList{"RedButton"});
    QAccessibleInterface* green = QAccessible::queryAccessibleInterface(ControlPanel->GreenButton->Widget());
    QVERIFY(green->actionInterface());
    green->actionInterface()->doAction(action);
    QCOMPARE(checkedButtons(), QStringList{"GreenButton"});
}

void DesktopTest::windowsBelongToTheDesktopEntry()
{
    Application->SetDesktopFileName(RGBCUT_APP_ID);
    QCOMPARE(QGuiApplication::desktopFileName(), RGBCUT_APP_ID);
}

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
