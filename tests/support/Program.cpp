// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Program.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

QImage drawingOnScreen()
{
    return onScreen(Draw2D->Widget(), QRect(0, 0, 256, 256));
}

QImage bitmapImage()
{
    return Draw2D->Image1->Picture()->Bitmap()->Image().convertToFormat(QImage::Format_RGB32);
}

TRadioButton* button(Axis axis)
{
    return axis == Axis::Red     ? ControlPanel->RedButton
           : axis == Axis::Green ? ControlPanel->GreenButton
                                 : ControlPanel->BlueButton;
}

void start(Axis axis, const QString& text)
{
    button(axis)->SetChecked(true);
    ControlPanel->EditCoor->SetText(text);
    QTest::mouseClick(ControlPanel->Button1->Widget(), Qt::LeftButton);
}

void movePointer(QWidget* widget, QPoint at)
{
    QWindow* window = widget->window()->windowHandle();
    const QPointF inWindow = widget->mapTo(widget->window(), at);
    qt_handleMouseEvent(window, inWindow, window->mapToGlobal(inWindow), {}, Qt::NoButton, QEvent::MouseMove, {},
                        ++QTest::lastMouseTimestamp);
}

void failTheTest(TObject*, std::exception_ptr error)
{
    QFAIL(qPrintable(TApplication::ExceptionMessage(error)));
}

void createProgram(TExceptionEvent onException)
{
    int argc = 0;
    Application->Initialize(argc, nullptr);
    Application->SetOnException(std::move(onException));
    Application->CreateForm(ControlPanel);
    QVERIFY(shownOnScreen(Draw2D->Widget()));
    QVERIFY(shownOnScreen(ControlPanel->Widget()));
}

void createWithDescription(const QString& fileName, const QByteArray& text)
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

void createWithBrokenDrawingWindow()
{
    createWithDescription("Graph2d.form", "object Draw2D: TDraw2D\n  Colour = clWhite\nend\n");
}
