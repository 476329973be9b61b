// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The entry: read the command line, create the control panel (which creates the drawing
// window), then run the event loop, or write the files asked for; end the program.

#include "Application.h"
#include "Command_Line.h"
#include "Control_Panel.h"
#include "Cube_Window.h"
#include "Explorer.h"
#include "Finder.h"

int main(int argc, char* argv[])
{
    // The help and the command line's errors in the user's language, with no display.
    Application->InitializeLanguage(argc, argv);
    TCommandLine commandLine;
    const std::optional<TRunRequest> request = ReadCommandLine(commandLine, argc, argv);
    if (!request)
        Halt(ExitBadArguments);
    try {
        // Files need no screen, so no display either.
        Application->SetOffscreen(request->WritesFiles());
        Application->Initialize(argc, argv);
        Application->SetDesktopFileName(RGBCUT_APP_ID);
        Application->CreateForm(ControlPanel);
        if (request->WritesFiles())
            Halt(WriteSections(*request, commandLine));
        if (request->SectionChosen) {
            ControlPanel->Choose(request->Axis, request->Coordinate);
            ControlPanel->Button1->Click();
            if (request->Colour && ControlPanel->Finder)  // else the drawing window failed, and said so
                ControlPanel->Finder->MarkColour(*request->Colour);
        }
        if (request->Plane && ControlPanel->Explorer)  // else the drawing window failed, and said so
            ControlPanel->Explorer->ShowPlane(*request->Plane, request->Offset);
        if (ControlPanel->Cube) {  // else the drawing window failed, and said so
            ControlPanel->Cube->SetFirstView(request->View);
            if (request->ShowCube)
                ControlPanel->Cube->ShowCube();
        }
        Application->Run();
    } catch (...) {
        // The program could not start: say why, and end as a failure.
        Application->HandleException(Application);
        Halt(1);
    }
    Halt(Application->ExitCode());
}
