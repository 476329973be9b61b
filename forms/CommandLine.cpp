// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The options Qt 6 reads itself (QGuiApplication, QApplication, the X11 platform), with
// whether each takes a value. Qt takes them with one dash or two.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowicon", true},
    {"icon", true},
    {"qwindowtitle", true},
    {"title", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
};

void writeLine(std::FILE* stream, const String& text)
{
    std::fputs(qPrintable(text + u'\n'), stream);
    std::fflush(stream);
}

}  // namespace

TCommandLine::TCommandLine()
{
    // Qt's own options have one dash; ours are long and take two.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption({{"h", "help"}, QCoreApplication::translate("TCommandLine", "Displays this help.")});
    parser_.addOption({{"v", "version"}, QCoreApplication::translate("TCommandLine", "Displays the version.")});
    AddQtOptions();
}

void TCommandLine::SetDescription(const String& Description)
{
    parser_.setApplicationDescription(Description);
}

void TCommandLine::AddQtOptions()
{
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(String::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }
}

void TCommandLine::AddOption(const String& Name, const String& Description, const String& ValueName,
                             const String& Alias)
{
    QStringList names{Name};
    if (!Alias.isEmpty())
        names.append(Alias);
    parser_.addOption(QCommandLineOption(names, Description, ValueName));
}

bool TCommandLine::Parse(const QStringList& Arguments)
{
    if (!Arguments.isEmpty())
        program_ = QFileInfo(Arguments.constFirst()).fileName();
    if (!parser_.parse(Arguments)) {
        errorText_ = parser_.errorText();
        return false;
    }
    if (!parser_.positionalArguments().isEmpty()) {
        errorText_ = QCoreApplication::translate("TCommandLine", "Unexpected argument '%1'.")
                         .arg(parser_.positionalArguments().constFirst());
        return false;
    }
    errorText_.clear();
    return true;
}

bool TCommandLine::Process(int argc, char** argv)
{
    // Read as file names are, so that one that is not UTF-8 still names its file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(DecodeFileName(QByteArray(argv[i])));
    if (!Parse(arguments)) {
        ReportError(errorText_);
        return false;
    }
    if (IsSet("help")) {
        writeLine(stdout, HelpText(argc, argv).trimmed());
        std::exit(0);
    }
    if (IsSet("version")) {
        writeLine(stdout, program_ + u' ' + version_);
        std::exit(0);
    }
    return true;
}

// Qt's help text names the program as the application object has it: one with no
// display, for as long as the text is made.
String TCommandLine::HelpText(int argc, char** argv)
{
    if (QCoreApplication::instance())
        return parser_.helpText();
    int justTheName = std::min(argc, 1);
    QCoreApplication application(justTheName, argv);
    return parser_.helpText();
}

void TCommandLine::ReportError(const String& Message) const
{
    String message = Message;
    while (message.endsWith(u'.'))
        message.chop(1);
    //: After an error on the command line: the error, then where to read how the program is called.
    const String pointer = QCoreApplication::translate("TCommandLine", "%1. See '%2 --help'.");
    writeLine(stderr, program_ + ": " + pointer.arg(message, program_));
}

void TCommandLine::ReportFailure(const String& Message) const
{
    writeLine(stderr, program_ + ": " + Message);
}

TProgressLine::TProgressLine() : terminal_(isatty(fileno(stderr))) {}

TProgressLine::~TProgressLine()
{
    if (shown_)
        std::fputs("\n", stderr);
}

void TProgressLine::Show(const String& Text)
{
    if (!terminal_)
        return;
    // Back to the line's start, the text, and the rest of the line cleared.
    std::fputs(qPrintable(u'\r' + Text + QStringLiteral("\x1b[K")), stderr);
    std::fflush(stderr);
    shown_ = true;
}
