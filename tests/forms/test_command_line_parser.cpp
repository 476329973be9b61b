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
    void fileNamesKeepTheirBytes_data();
    void fileNamesKeepTheirBytes();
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

// Arguments are read as file names: bytes that are UTF-8 read as Qt reads them, and any
// others come back exactly, whatever they are next to.
void CommandLineParserTest::fileNamesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << QByteArray("/tmp/red-128.png") << true;
    QTest::newRow("UTF-8 of two, three and four bytes")
        << QByteArray("gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x8e\xa8") << true;
    QTest::newRow("a Latin-1 byte") << QByteArray("gr\xfcn.png") << false;
    QTest::newRow("every byte that starts no character") << QByteArray("\x80\xbf\xc0\xc1\xf5\xf8\xfc\xfe\xff") << false;
    QTest::newRow("a character cut short") << QByteArray("a\xe2\x82") << false;
    QTest::newRow("a character cut short, then one whole") << QByteArray("\xf0\x9f\xc3\xa9") << false;
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("a surrogate's bytes") << QByteArray("\xed\xa0\x80\xed\xb2\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
}

void CommandLineParserTest::fileNamesKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const String name = DecodeFileName(bytes);
    QCOMPARE(EncodeFileName(name), bytes);
    if (utf8)
        QCOMPARE(name, QString::fromUtf8(bytes));
    else
        QVERIFY(!name.contains(QChar::ReplacementCharacter));
}

QTEST_GUILESS_MAIN(CommandLineParserTest)
#include "test_command_line_parser.moc"
