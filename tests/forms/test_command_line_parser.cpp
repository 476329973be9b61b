// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The command line as the layer reads it: the program's options beside Qt's own, which
// keep working with one dash or two, and arguments that do not fit named in the error.

#include "CommandLine.h"

#include <QTest>

class CommandLineParserTest : public QObject {
    Q_OBJECT
private slots:
    void readsArguments_data();
    void readsArguments();
};

void CommandLineParserTest::readsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<QString>("error");          // empty when they fit
    QTest::addColumn<QString>("axis");           // the value taken, when they fit

    QTest::newRow("none") << QStringList{} << ""
                          << "";
    QTest::newRow("ours, value apart") << QStringList{"--axis", "green"} << ""
                                       << "green";
    QTest::newRow("ours, value joined") << QStringList{"--axis=blue"} << ""
                                        << "blue";
    QTest::newRow("a value that starts with a dash") << QStringList{"--axis", "-1"} << ""
                                                     << "-1";
    QTest::newRow("Qt's, one dash") << QStringList{"-platform", "xcb", "-display", ":1", "--axis", "red"} << ""
                                    << "red";
    QTest::newRow("Qt's, two dashes") << QStringList{"--platform", "offscreen", "--style=fusion"} << ""
                                      << "";
    QTest::newRow("Qt's flags") << QStringList{"-reverse", "-nograb"} << ""
                                << "";
    QTest::newRow("unknown") << QStringList{"--colour"} << "Unknown option 'colour'."
                             << "";
    QTest::newRow("value missing") << QStringList{"--axis"} << "Missing value after '--axis'."
                                   << "";
    QTest::newRow("Qt's value missing") << QStringList{"--axis", "red", "-platform"}
                                        << "Missing value after '-platform'."
                                        << "";
    QTest::newRow("no option") << QStringList{"picture.png"} << "Unexpected argument 'picture.png'."
                               << "";
}

void CommandLineParserTest::readsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, axis);
    TCommandLine commandLine;
    commandLine.AddOption("axis", "The axis.", "axis");
    QCOMPARE(commandLine.Parse(QStringList{"/usr/bin/rgbcut"} + arguments), error.isEmpty());
    QCOMPARE(commandLine.ErrorText(), error);
    if (error.isEmpty())
        QCOMPARE(commandLine.Value("axis"), axis);
}

QTEST_GUILESS_MAIN(CommandLineParserTest)
#include "test_command_line_parser.moc"
