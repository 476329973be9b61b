// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The program's whole life, scripted: start-up as the entry does it, three cuts on
// different axes, each checked pixel by pixel, then Exit. It exits with 0 after Exit,
// with 2 as soon as a cut is wrong, or with 3 if Exit comes back.

#include "Program.h"

#include <QTimer>
#include <cstdio>

namespace {

struct Cut {
    Axis axis;
    const char* text;
    int coordinate;
};

const Cut cuts[] = {{Axis::Green, "40", 40}, {Axis::Blue, "-1", 255}, {Axis::Red, "$A0", 160}};

void runTheCutsThenExit()
{
    for (const Cut& cut : cuts) {
        button(cut.axis)->SetChecked(true);
        ControlPanel->EditCoor->SetText(cut.text);
        ControlPanel->Button1->Click();
        if (const QString fault = imageDifference(bitmapImage(), expectedSection(cut.axis, cut.coordinate));
            !fault.isEmpty()) {
            std::fprintf(stderr, "cut at '%s': %s\n", cut.text, qPrintable(fault));
            Halt(2);
        }
    }
    ControlPanel->Button2->Click();
    std::fprintf(stderr, "Exit returned\n");
    Halt(3);
}

}  // namespace

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    Application->CreateForm(ControlPanel);
    QTimer::singleShot(0, runTheCutsThenExit);
    Application->Run();
    Halt();
}
