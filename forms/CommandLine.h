// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The command line, read before the toolkit starts, so that asking for help, for the
// version or for files needs no display; and what a run from a terminal prints there.
// On Qt Core alone.

#include "SysUtils.h"

#include <QCommandLineParser>

class TCommandLine {
public:
    TCommandLine();
    // Heads the help.
    void SetDescription(const String& Description);
    // Follows the program's name for --version.
    void SetVersion(const String& Version) { version_ = Version; }

    // --Name, taking a value (named ValueName in the help) when ValueName is given; --Alias
    // means the same, where given.
    void AddOption(const String& Name, const String& Description, const String& ValueName = {},
                   const String& Alias = {});

    // Reads Arguments, the program's name first, Qt's own options among them (-platform,
    // -display, -style and the rest, with one dash or two), which are left to Qt. False
    // when they do not fit: an unknown option, one without its value, or an argument
    // that is no option; ErrorText names it.
    bool Parse(const QStringList& Arguments);
    String ErrorText() const { return errorText_; }

    // Parse for the program's own arguments, each read as DecodeFileName reads a file
    // name. Answers --help and --version on standard output and ends the program with
    // status 0; reports arguments that do not fit as ReportError does and returns false.
    bool Process(int argc, char** argv);

    bool IsSet(const String& Name) const { return parser_.isSet(Name); }
    String Value(const String& Name) const { return parser_.value(Name); }

    // "<program>: <Message>", and where to read how to call it, as one line on standard
    // error, for arguments that do not fit; in the user's language once the application
    // has installed it.
    void ReportError(const String& Message) const;
    // "<program>: <Message>" alone, for a failure that --help would not mend, such as a
    // file that cannot be written.
    void ReportFailure(const String& Message) const;

private:
    void AddQtOptions();
    String HelpText(int argc, char** argv);

    QCommandLineParser parser_;
    String version_;
    String program_ = QStringLiteral("rgbcut");
    String errorText_;
};

// A line on standard error that a long task rewrites as it goes, shown only when standard
// error is a terminal: where it is a file or a pipe, it would only fill it.
class TProgressLine {
public:
    TProgressLine();
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;
    // Ends the line, if one was shown.
    ~TProgressLine();
    void Show(const String& Text);

private:
    const bool terminal_;
    bool shown_ = false;
};
