// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The command line: what the program is asked to do, read before anything starts, and
// sections written as files without a window.

#include "Colours.h"
#include "CommandLine.h"
#include "Cube_Geometry.h"
#include "Plane_Geometry.h"

#include <optional>

// Exit statuses besides 0 (done) and 1 (start-up failed).
constexpr int ExitBadArguments = 2;
constexpr int ExitCannotWrite = 3;

struct TRunRequest {
    String Axis = QStringLiteral("red");
    String Coordinate = QStringLiteral("128");
    // --axis, --coordinate or --colour: the panel starts with them, the section drawn.
    bool SectionChosen = false;
    // --colour: the section is the colour's on the axis, its pixel ringed.
    std::optional<TRgb> Colour;
    // --plane and --offset: the section by the plane A R + B G + C B = Offset, instead of an
    // axis's; with --all, every section of the plane, and Offset goes unused.
    std::optional<TPlaneNormal> Plane;
    int Offset = 0;
    std::optional<String> OutputFile;
    std::optional<String> AllFolder;
    // --cube: the cube window opens at start.
    bool ShowCube = false;
    // --cube-output: the cube seen from View, with the section in it; the cube window's view too.
    std::optional<String> CubeOutputFile;
    TView View;

    bool WritesFiles() const { return OutputFile || AllFolder || CubeOutputFile; }
};

// Reads the program's arguments. Answers --help and --version and ends the program; for
// arguments that do not fit, reports which and gives nothing.
std::optional<TRunRequest> ReadCommandLine(TCommandLine& CommandLine, int argc, char** argv);

// Writes the sections the request asks for, through the control panel as a user would
// get them, with no window shown; a progress line on a terminal. Gives the exit status.
int WriteSections(const TRunRequest& Request, const TCommandLine& CommandLine);
