// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Runs the program's start-up, then one way out named by the argument, printing what
// happens to the windows on the way: "exit" clicks Exit, "close" closes the control
// panel and then the drawing window.

#include "Application.h"
#include "Control_Panel.h"
#include "Graph2d.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void say(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

class HideWatcher : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            say("drawing window hidden");
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    const QByteArray wayOut = argc > 1 ? argv[1] : "";
    Application->Initialize(argc, argv);
    Application->CreateForm(ControlPanel);
    HideWatcher watcher;
    Draw2D->Widget()->installEventFilter(&watcher);
    QObject::connect(Draw2D, &QObject::destroyed, [] { say("drawing window freed"); });
    QObject::connect(ControlPanel, &QObject::destroyed, [] { say("control panel freed"); });
    QTimer::singleShot(0, [wayOut] {
        if (wayOut == "exit") {
            ControlPanel->Button2->Click();
        } else {
            ControlPanel->Close();
            say(ControlPanel->Visible() || !Draw2D->Visible() ? "panel close failed" : "panel hidden");
            Draw2D->Close();
        }
    });
    Application->Run();
    say("event loop ended");
    Halt();
}
