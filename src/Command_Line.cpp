// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Command_Line.h"

#include "Control_Panel.h"
#include "Cube_View.h"
#include "Explorer.h"
#include "Finder.h"
#include "Graph2d.h"
#include "Plane_Section.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr int sectionsOnEachAxis = 256;

struct Option {
    const char* name;
    const char* valueName;  // translated, but for a list of the values themselves
    const char* description;
    const char* alias = "";
};

// The texts are translated; the option names, and red, green and blue, are what the user
// types and stay as they are. The shell's completion reads the value names off the help in
// the C locale.
constexpr Option options[] = {
    {"axis", "red|green|blue",
     //: The help of --axis: red, green and blue are typed as they are and stay in English.
     QT_TRANSLATE_NOOP("TControlPanel", "Starts with this axis chosen: red (the default), green or blue.")},
    //: The help's name for the value of --coordinate.
    {"coordinate", QT_TRANSLATE_NOOP("TControlPanel", "text"),
     QT_TRANSLATE_NOOP("TControlPanel",
                       "Starts with this text in the coordinate box (the default 128), read as the box reads it; the "
                       "section is drawn at once.")},
    //: The help's name for the value of --colour.
    {"colour", QT_TRANSLATE_NOOP("TControlPanel", "colour"),
     //: The help of --colour: the forms a colour is given in, which stay as they are.
     QT_TRANSLATE_NOOP("TControlPanel",
                       "Starts with the section through this colour on the chosen axis, its pixel ringed: #RRGGBB, "
                       "#RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid. With --output, writes that "
                       "section."),
     "color"},
    //: The help's name for the value of --plane: its three numbers a, b and c.
    {"plane", QT_TRANSLATE_NOOP("TControlPanel", "a,b,c"),
     //: The help of --plane: R, G and B are red, green and blue; r+g+b_0000.png is a file's name and stays as it is.
     QT_TRANSLATE_NOOP("TControlPanel",
                       "The section by the plane a R + b G + c B = k instead of an axis's, a, b and c whole numbers "
                       "from -2 to 2 with no common factor, and k given by --offset. --output writes it; --all writes "
                       "every section of the plane, named after it and numbered from the least k on, such as "
                       "r+g+b_0000.png, so that the names sort in order of k. Pixels outside the cube are "
                       "transparent.")},
    //: The help's name for the value of --offset: the k of the plane's equation.
    {"offset", QT_TRANSLATE_NOOP("TControlPanel", "k"),
     QT_TRANSLATE_NOOP("TControlPanel",
                       "The k of the plane of --plane: a whole number from the least k at which the plane meets the "
                       "cube to the greatest, such as 0 to 765 for 1,1,1.")},
    //: The help's name for the value of --view.
    {"view", QT_TRANSLATE_NOOP("TControlPanel", "azimuth,elevation"),
     //: The help of --view.
     QT_TRANSLATE_NOOP(
         "TControlPanel",
         "Sees the cube from this side, in degrees (the default 15,60): the azimuth turns about the grey "
         "axis, from the Red corner's side towards Green, and is taken modulo 360; the elevation, from -90 "
         "to 90, rises towards White.")},
    {"cube", "",
     QT_TRANSLATE_NOOP("TControlPanel", "Opens the cube window too, the cube seen from --view with the section in it.")},
    //: The help's name for the value of --cube-output.
    {"cube-output", QT_TRANSLATE_NOOP("TControlPanel", "file"),
     QT_TRANSLATE_NOOP("TControlPanel",
                       "Writes the cube seen from --view, with the section in it, to the file as a PNG of 512 by 512 "
                       "pixels and ends, with no window.")},
    //: The help's name for the value of --output.
    {"output", QT_TRANSLATE_NOOP("TControlPanel", "file"),
     QT_TRANSLATE_NOOP("TControlPanel", "Writes that section to the file as a PNG and ends, with no window.")},
    //: The help's name for the value of --all.
    {"all", QT_TRANSLATE_NOOP("TControlPanel", "folder"),
     //: The help of --all: red-000.png ... blue-255.png are the files' names and stay in English.
     QT_TRANSLATE_NOOP("TControlPanel",
                       "Writes all 768 sections into the folder, made if need be, as red-000.png ... blue-255.png, "
                       "and ends, with no window.")},
};

// The options whose value names a file or a folder: an empty one names nothing.
constexpr const char* fileOptions[] = {"output", "cube-output", "all"};

// The cube's picture in the files: its size in pixels, each way.
constexpr double cubeViewSide = 512;

void AddOptions(TCommandLine& commandLine)
{
    //: The help's first lines.
    commandLine.SetDescription(
        TControlPanel::tr("Shows plane sections of the RGB colour cube, or writes them as PNG files.\n"
                          "Without options, the control panel starts with Red and 128, the picture white."));
    commandLine.SetVersion(QStringLiteral(RGBCUT_VERSION));
    for (const Option& option : options) {
        const String valueName = String::fromLatin1(option.valueName);
        commandLine.AddOption(String::fromLatin1(option.name), TControlPanel::tr(option.description),
                              valueName.isEmpty() || valueName.contains(u'|') ? valueName
                                                                               : TControlPanel::tr(option.valueName),
                              String::fromLatin1(option.alias));
    }
}

// Reports a fault of the arguments and gives nothing.
std::optional<TRunRequest> Rejected(const TCommandLine& commandLine, const String& fault)
{
    commandLine.ReportError(fault);
    return {};
}

void Cut(const String& axis, const String& coordinate)
{
    ControlPanel->Choose(axis, coordinate);
    ControlPanel->Rez_RGB(ControlPanel);
}

void WriteSection(const String& axis, const String& coordinate, const String& fileName)
{
    Cut(axis, coordinate);
    Draw2D->SavePicture(fileName);
}

// The cube seen from the view with the drawing window's section in it, as a file.
void SaveCubeView(const TCut& section, TView view, const String& fileName)
{
    TBitmap picture;
    DrawCubeView(picture, view, cubeViewSide, cubeViewSide, 1, section, Draw2D->Image1->Picture()->Bitmap());
    TPngImage png;
    png.Assign(&picture);
    png.SaveToFile(fileName);
}

void WriteCubeView(const String& axis, const String& coordinate, TView view, const String& fileName)
{
    Cut(axis, coordinate);
    SaveCubeView(TSection{int(ControlPanel->AxisIndex()), ControlPanel->Coordinate()}, view, fileName);
}

void WritePlaneCubeView(TPlaneNormal normal, int k, TView view, const String& fileName)
{
    if (!ControlPanel->Explorer)  // the drawing window failed
        throw Exception(TControlPanel::tr("There is no drawing window to draw on."));
    ControlPanel->Explorer->ShowPlane(normal, k);
    SaveCubeView(TPlaneSection{normal, k}, view, fileName);
}

// A picture to write and the name of its file.
using TNamedPicture = std::pair<TPngImage, String>;

// Writes Total pictures into the folder, made if need be, a few at once, counting them on a
// progress line: Picture(i) gives the i-th.
void WriteAll(const String& folder, int total, const std::function<TNamedPicture(int)>& picture)
{
    if (!ForceDirectories(folder)) {
        const int error = GetLastOSError();
        //: A folder could not be made: its name, then the system's reason, such as "Not a directory".
        throw EFCreateError(TControlPanel::tr("Cannot make the folder \"%1\": %2").arg(folder, SysErrorMessage(error)));
    }
    TProgressLine progress;
    //: Progress of writing every section as a file: how many are written, of how many.
    const auto showProgress = [&](int written) {
        progress.Show(TControlPanel::tr("Writing sections: %1 of %2").arg(written).arg(total));
    };
    TPngWriter writer;
    for (int i = 0; i < total; ++i) {
        const auto [png, name] = picture(i);
        writer.Save(png, folder + u'/' + name);
        showProgress(writer.Written());
    }
    writer.WaitFor();
    showProgress(total);
}

void WriteAllSections(const String& folder)
{
    WriteAll(folder, sectionsOnEachAxis * int(AxisNames.size()), [](int i) {
        const String& axis = AxisNames[size_t(i / sectionsOnEachAxis)];
        const int c = i % sectionsOnEachAxis;
        Cut(axis, IntToStr(c));
        return TNamedPicture(Draw2D->PictureAsPng(), SectionName(axis, Byte(c)) + ".png");
    });
}

void WritePlaneSection(TPlaneNormal normal, int k, const String& fileName)
{
    PlaneSectionPicture(TPlaneColours(normal), k).SaveToFile(fileName);
}

// Named after the plane and numbered from the least k on, four digits, so that the names
// sort in order of k: r+g+b_0000.png to r+g+b_0765.png.
void WriteAllPlaneSections(TPlaneNormal normal, const String& folder)
{
    const TPlaneColours sections(normal);
    const auto [least, greatest] = OffsetRange(normal);
    WriteAll(folder, greatest - least + 1, [&](int i) {
        return TNamedPicture(PlaneSectionPicture(sections, least + i),
                             FileNameOf(normal) + u'_' + IntToStr(i).rightJustified(4, u'0') + ".png");
    });
}

void WriteAxisFiles(const TRunRequest& request)
{
    if (request.OutputFile)
        WriteSection(request.Axis, request.Coordinate, *request.OutputFile);
    if (request.CubeOutputFile)
        WriteCubeView(request.Axis, request.Coordinate, request.View, *request.CubeOutputFile);
    if (request.AllFolder)
        WriteAllSections(*request.AllFolder);
}

void WritePlaneFiles(const TRunRequest& request)
{
    if (request.OutputFile)
        WritePlaneSection(*request.Plane, request.Offset, *request.OutputFile);
    if (request.CubeOutputFile)
        WritePlaneCubeView(*request.Plane, request.Offset, request.View, *request.CubeOutputFile);
    if (request.AllFolder)
        WriteAllPlaneSections(*request.Plane, *request.AllFolder);
}

// What is wrong with --plane's text, if anything; else normal holds the normal it gives.
std::optional<String> NormalFault(const String& text, TPlaneNormal& normal)
{
    const QStringList parts = text.split(u',');
    std::array<int, 3> c{};
    bool whole = parts.size() == qsizetype(c.size());
    for (size_t i = 0; whole && i < c.size(); ++i) {
        c[i] = parts[qsizetype(i)].trimmed().toInt(&whole);
        whole = whole && std::abs(c[i]) <= 2;
    }
    if (!whole)
        //: An argument fault: the text given as a plane, then the form a plane takes.
        return TControlPanel::tr("Not a plane: '%1'. Give a,b,c, three whole numbers from -2 to 2, such as 1,1,1.")
            .arg(text);
    normal = {c[0], c[1], c[2]};
    if (c == std::array{0, 0, 0})
        //: An argument fault: the text given as a plane, whose a, b and c are all 0.
        return TControlPanel::tr("Not a plane: '%1'. One of a, b and c at least must not be 0.").arg(text);
    if (!IsPlaneNormal(normal))  // from -2 to 2, the only common factor is 2
        //: An argument fault: the text given as a plane, then the same planes without the common factor.
        return TControlPanel::tr("'%1' has the common factor 2: give %2 for the same planes.")
            .arg(text, QStringLiteral("%1,%2,%3").arg(c[0] / 2).arg(c[1] / 2).arg(c[2] / 2));
    return {};
}

// Reads --plane and --offset into the request; gives what is wrong with them, if anything.
std::optional<String> PlaneFault(const TCommandLine& commandLine, TRunRequest& request)
{
    const bool offsetGiven = commandLine.IsSet("offset");
    if (!commandLine.IsSet("plane")) {
        if (offsetGiven)
            //: An argument fault: --offset given without --plane, both named as they are typed.
            return TControlPanel::tr("--offset goes only with --plane.");
        return {};
    }
    const String text = commandLine.Value("plane");
    TPlaneNormal normal;
    if (std::optional<String> fault = NormalFault(text, normal))
        return fault;
    for (const char* other : {"axis", "coordinate", "colour"})
        if (commandLine.IsSet(other))
            //: An argument fault: two options that do not go together, named as they are typed.
            return TControlPanel::tr("%1 and %2 cannot be given together.")
                .arg(QStringLiteral("--plane"), "--" + String::fromLatin1(other));
    request.Plane = normal;
    if (request.AllFolder) {
        if (offsetGiven)
            return TControlPanel::tr("--all writes every section of the plane: --offset does not apply.");
        return {};
    }
    const auto [least, greatest] = OffsetRange(normal);
    const String equation = EquationOf(normal);
    if (!offsetGiven)
        //: An argument fault: the plane given, then the least and greatest k, and the plane's left side.
        return TControlPanel::tr("--plane %1 needs --offset, a whole number from %2 to %3 for %4.")
            .arg(text, IntToStr(least), IntToStr(greatest), equation);
    const String offset = commandLine.Value("offset");
    bool whole = false;
    request.Offset = offset.trimmed().toInt(&whole);
    if (!whole)
        //: An argument fault: the text given as an offset, then the least and greatest k, and the plane's left side.
        return TControlPanel::tr("Not an offset: '%1'. Give a whole number from %2 to %3 for %4.")
            .arg(offset, IntToStr(least), IntToStr(greatest), equation);
    if (request.Offset < least || request.Offset > greatest)
        //: An argument fault: the offset given, then the least and greatest k, and the plane's left side.
        return TControlPanel::tr("--offset %1 is outside %2 to %3 for %4.")
            .arg(offset, IntToStr(least), IntToStr(greatest), equation);
    return {};
}

}  // namespace

std::optional<TRunRequest> ReadCommandLine(TCommandLine& CommandLine, int argc, char** argv)
{
    AddOptions(CommandLine);
    if (!CommandLine.Process(argc, argv))
        return {};
    TRunRequest request;
    const bool axisGiven = CommandLine.IsSet("axis");
    const bool coordinateGiven = CommandLine.IsSet("coordinate");
    const bool colourGiven = CommandLine.IsSet("colour");
    if (axisGiven)
        request.Axis = CommandLine.Value("axis");
    if (coordinateGiven)
        request.Coordinate = CommandLine.Value("coordinate");
    request.SectionChosen = axisGiven || coordinateGiven || colourGiven;
    if (CommandLine.IsSet("output"))
        request.OutputFile = CommandLine.Value("output");
    if (CommandLine.IsSet("all"))
        request.AllFolder = CommandLine.Value("all");
    request.ShowCube = CommandLine.IsSet("cube");
    if (CommandLine.IsSet("cube-output"))
        request.CubeOutputFile = CommandLine.Value("cube-output");
    if (CommandLine.IsSet("view")) {
        const std::optional<TView> view = ReadView(CommandLine.Value("view"));
        if (!view)
            //: An argument fault: the text given as a view, then the form a view takes.
            return Rejected(CommandLine, TControlPanel::tr("Not a view: '%1'. Give AZIMUTH,ELEVATION in degrees, "
                                                           "such as 15,60.")
                                             .arg(CommandLine.Value("view")));
        request.View = *view;
    }

    if (std::find(AxisNames.begin(), AxisNames.end(), request.Axis) == AxisNames.end())
        //: An argument fault: red, green and blue are typed as they are and stay in English.
        return Rejected(CommandLine,
                        TControlPanel::tr("Unknown axis '%1': choose red, green or blue.").arg(request.Axis));
    if (colourGiven) {
        request.Colour = ReadColour(CommandLine.Value("colour"));
        if (!request.Colour)
            //: An argument fault: the text given as a colour, then the forms a colour may take.
            return Rejected(CommandLine, TControlPanel::tr("Not a colour: '%1'. Give #RRGGBB, #RGB, rgb(R, G, B), "
                                                           "R, G, B or a CSS name such as darkorchid.")
                                             .arg(CommandLine.Value("colour")));
        if (coordinateGiven)
            //: An argument fault: two options that do not go together, named as they are typed.
            return Rejected(CommandLine, TControlPanel::tr("--colour and --coordinate cannot be given together."));
        const auto axis = std::find(AxisNames.begin(), AxisNames.end(), request.Axis) - AxisNames.begin();
        request.Coordinate = IntToStr(CoordinateOf(*request.Colour, axis));
    }
    for (const char* option : fileOptions)
        if (CommandLine.IsSet(option) && CommandLine.Value(option).isEmpty())
            //: An argument fault: an empty file or folder name after the option, such as '--output'.
            return Rejected(CommandLine,
                            TControlPanel::tr("Empty name after '%1'.").arg("--" + String::fromLatin1(option)));
    if (request.OutputFile && request.AllFolder)
        return Rejected(CommandLine, TControlPanel::tr("--output and --all cannot be given together."));
    if (request.CubeOutputFile && request.AllFolder)
        //: An argument fault: two options that do not go together, named as they are typed.
        return Rejected(CommandLine, TControlPanel::tr("--cube-output and --all cannot be given together."));
    if (request.AllFolder && request.SectionChosen)
        return Rejected(
            CommandLine,
            TControlPanel::tr("--all writes every section: --axis, --coordinate and --colour do not apply."));
    if (const std::optional<String> fault = PlaneFault(CommandLine, request))
        return Rejected(CommandLine, *fault);
    return request;
}

int WriteSections(const TRunRequest& Request, const TCommandLine& CommandLine)
{
    // Nothing is shown, so that a cut's repaints cost nothing.
    ControlPanel->SetVisible(false);
    if (Draw2D)  // else the cut fails, saying why
        Draw2D->SetVisible(false);
    try {
        if (Request.Plane)
            WritePlaneFiles(Request);
        else
            WriteAxisFiles(Request);
    } catch (const EFCreateError& error) {
        CommandLine.ReportFailure(error.Message());
        return ExitCannotWrite;
    }
    return 0;
}
