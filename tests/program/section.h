#pragma once
// The program's sections as they should look and as the bitmap and the screen hold
// them, and Start as the user works it: shared by the suites that drive the program.

#include "Control_Panel.h"
#include "Graph2d.h"
#include "expected_section.h"
#include "images.h"

#include <QDir>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// What the screen shows of the drawing window's client area.
inline QImage drawingOnScreen()
{
    QWidget* window = Draw2D->Widget();
    return window->screen()
        ->grabWindow(window->winId(), 0, 0, 256, 256)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage bitmapImage()
{
    return Draw2D->Image1->Picture()->Bitmap()->Image().convertToFormat(QImage::Format_RGB32);
}

inline TRadioButton* button(Axis axis)
{
    return axis == Axis::Red     ? ControlPanel->RedButton
           : axis == Axis::Green ? ControlPanel->GreenButton
                                 : ControlPanel->BlueButton;
}

inline void start(Axis axis, const QString& text)
{
    button(axis)->SetChecked(true);
    ControlPanel->EditCoor->SetText(text);
    QTest::mouseClick(ControlPanel->Button1->Widget(), Qt::LeftButton);
}

// What a suite that expects no error does with one the program reports.
inline void failTheTest(TObject*, std::exception_ptr error)
{
    QFAIL(qPrintable(TApplication::ExceptionMessage(error)));
}

// Creates the program's windows as start-up does, errors going to onException (the
// real error box if it is empty), and waits until both windows are on the screen.
inline void createProgram(TExceptionEvent onException = failTheTest)
{
    int argc = 0;
    Application->Initialize(argc, nullptr);
    Application->SetOnException(std::move(onException));
    Application->CreateForm(ControlPanel);
    QVERIFY(QTest::qWaitForWindowExposed(Draw2D->Widget()));
    QVERIFY(QTest::qWaitForWindowExposed(ControlPanel->Widget()));
}

// Creates the program afresh while the description in `fileName` reads `text` instead
// of the one compiled in.
inline void createWithDescription(const QString& fileName, const QByteArray& text)
{
    Application->DestroyForms();
    QTemporaryDir replaced;
    QFile description(replaced.filePath(fileName));
    QVERIFY(description.open(QIODevice::WriteOnly));
    description.write(text);
    description.close();
    QDir::setSearchPaths("forms", {replaced.path(), ":/forms"});
    const auto restoreSearchPaths = qScopeGuard([] { QDir::setSearchPaths("forms", {}); });
    Application->CreateForm(ControlPanel);
}

// Creates the program afresh while the drawing window's description is broken, so that
// creating the drawing window fails inside the control panel's creation handler.
inline void createWithBrokenDrawingWindow()
{
    createWithDescription("Graph2d.form", "object Draw2D: TDraw2D\n  Colour = clWhite\nend\n");
}
