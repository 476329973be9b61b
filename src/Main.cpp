// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The entry: create the control panel (which creates the drawing window), run the
// event loop, end the program.

#include "Application.h"
#include "Control_Panel.h"

int main(int argc, char* argv[])
{
    try {
        Application->Initialize(argc, argv);
        Application->SetDesktopFileName(RGBCUT_APP_ID);
        Application->CreateForm(ControlPanel);
        Application->Run();
    } catch (...) {
        // The program could not start: say why, and end as a failure.
        Application->HandleException(Application);
        Halt(1);
    }
    Halt();
}
