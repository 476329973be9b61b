// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The real program from the command line, with no display at all: --help, --version,
// one section or all of them as PNG files, pixel-exact, by an axis or by any plane; and
// every kind of bad input, each answered by one line on standard error, a documented
// status and no file.

#include "CoordinateTexts.h"
#include "Cube_Geometry.h"
#include "Images.h"
#include "Plane_Geometry.h"
#include "Sections.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Drives the built program as a child process and judges it by its exit status, its two output
// streams and the files it leaves. A test passes an argument list to run(), checks the Run it gets
// back, and where a picture was written compares it with one computed here. Most tests come in
// pairs: the method ending in _data fills rows, and its partner is called once for each row and
// reads it with QFETCH. The two types registered here must be metatypes to travel in those rows.
// One scratch folder serves every test and is emptied after each row, so no test may count on
// another's files.
Q_DECLARE_METATYPE(TView)
Q_DECLARE_METATYPE(TPlaneNormal)

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The exit code stays -1 when the program did not end normally, so no expected status (0, 2 or 3)
// can match by accident; err then says what happened.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program as a person runs it in a terminal with no display: no DISPLAY, no Wayland,
// no platform named.
QProcessEnvironment noDisplay()
{
    // A copy of the test's own environment: removing names from it changes only what the child
    // sees, and everything else, such as PATH, is passed on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A build machine often sets QT_QPA_PLATFORM to offscreen. Left in, it would let a program
    // that wrongly asks for a display pass here.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

// Blocks until the program has ended and returns all it wrote. The arguments go to the program as
// a list, with no shell between, so spaces and quotes arrive as they are. Tests that need a shell
// or a terminal name another program, sh or script, and let that one start rgbcut.
Run run(const QStringList& arguments, const QString& program = RGBCUT_BINARY,
        const QProcessEnvironment& environment = noDisplay())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // The limit is in milliseconds, two minutes. The wait comes first because the exit status
    // means nothing while the program runs. It also fails if the program could not be started; a
    // crash is caught by the second condition, as its exit code is not one the program chose.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) {
        // Killing does nothing to a process that has ended. One that hangs must be waited for
        // after the kill, or QProcess would be destroyed with its child still running.
        process.kill();
        process.waitForFinished();
        result.err = "did not end normally: " + QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The program in the user's language: LANG and LANGUAGE name it, nothing overrides them.
QProcessEnvironment inLanguage(const QString& language)
{
    QProcessEnvironment environment = noDisplay();
    // LC_ALL outranks LC_MESSAGES, which outranks LANG: either one, inherited from the tester's
    // session, would win over the LANG set below.
    for (const char* name : {"LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    // LANG carries the encoding, LANGUAGE the bare name: "pt_BR" gives LANG=pt_BR.UTF-8 and
    // LANGUAGE=pt_BR.
    environment.insert("LANG", language + ".UTF-8");
    environment.insert("LANGUAGE", language);
    return environment;
}

// The names in a folder as the system holds them, bytes, whatever their encoding.
QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> names;
    // A folder that cannot be opened gives the same empty list as one that holds nothing.
    if (DIR* dir = opendir(folder.constData())) {
        // The entry may be overwritten by the next readdir(), so the name is copied into a
        // QByteArray at once.
        while (const dirent* entry = readdir(dir))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names.append(entry->d_name);
        closedir(dir);
    }
    // readdir() promises no order; sorted, the list can be compared with a fixed one.
    std::sort(names.begin(), names.end());
    return names;
}

// Removes what the folder holds by the names' bytes, which Qt's file names cannot all give.
bool empty(const QByteArray& folder)
{
    // Works depth first, since rmdir() takes only an empty folder, and leaves the given folder
    // itself in place. In both branches below `emptied` stands last in the condition: put first,
    // one failure would short-circuit the rest and leave the remaining names unremoved. As it is,
    // everything is tried and the result still tells of any failure.
    bool emptied = true;
    for (const QByteArray& name : namesIn(folder)) {
        const QByteArray path = folder + '/' + name;
        struct stat status {};
        // lstat() does not follow a symbolic link, so a link to a folder is unlinked like a file
        // and nothing outside the scratch folder is touched.
        if (lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode))
            emptied = empty(path) && rmdir(path.constData()) == 0 && emptied;
        else
            emptied = unlink(path.constData()) == 0 && emptied;
    }
    return emptied;
}

// A PNG file read by its name's bytes, which Qt's file names could not give.
QImage pngAt(const QByteArray& name)
{
    // Stays empty if the file cannot be opened or read, and the result is then a null image.
    QByteArray contents;
    const int fd = open(name.constData(), O_RDONLY | O_CLOEXEC);
    char chunk[65536];
    // The descriptor is tested before read() is called, so a failed open() skips the loop. It ends
    // at 0, the end of the file, and at -1, an error.
    for (ssize_t n; fd >= 0 && (n = read(fd, chunk, sizeof chunk)) > 0;)
        contents.append(chunk, n);
    if (fd >= 0)
        close(fd);
    // The same format pngDifference() converts to, so both ways of reading a file lead to the same
    // comparison.
    return QImage::fromData(contents, "png").convertToFormat(QImage::Format_RGB32);
}

QString describe(const Run& result)
{
    // The last two texts go in with one call of arg(), which fills both places in a single pass.
    // Chained calls would take a "%3" in the program's own output for a place to fill.
    return QString("status %1, stdout '%2', stderr '%3'").arg(result.exitCode).arg(result.out, result.err);
}

// A PNG's bit depth and colour type, from its header (IHDR right after the signature).
QPair<int, int> depthAndColourType(const QString& fileName)
{
    // Reads the bytes themselves, because a loaded QImage has a format of Qt's choosing and no
    // longer tells how the file was stored.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {-1, -1};
    // 26 bytes reach just past the two wanted: 8 of signature, 4 of chunk length, 4 of chunk name,
    // 4 of width and 4 of height put the bit depth at offset 24 and the colour type at 25.
    const QByteArray header = file.read(26);
    // The size is tested first, as the indexing below needs all 26 bytes. The pair of -1 returned
    // for anything else equals no depth and type a caller expects.
    if (header.size() < 26 || !header.startsWith("\x89PNG\r\n\x1a\n") || header.mid(12, 4) != "IHDR")
        return {-1, -1};
    return {header[24], header[25]};
}

// Whether the file is a 256x256 PNG of 8 bits a channel, RGB, showing exactly `expected`.
QString pngDifference(const QString& fileName, const QImage& expected)
{
    // An empty result means a match, any other text is the reason for QVERIFY2 to show. The header
    // has to be looked at separately: the conversion to RGB32 below drops alpha, so an RGBA file
    // would otherwise pass for an RGB one.
    if (depthAndColourType(fileName) != QPair(8, 2))  // 8 bits, truecolour without alpha
        return fileName + " is not an 8-bit RGB PNG";
    const QImage image(fileName, "png");
    return imageDifference(image.convertToFormat(QImage::Format_RGB32), expected);
}

// A file that cannot be opened reads as empty, so two missing files would compare equal. The
// caller must know beforehand that one of them is there.
QByteArray contentsOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plane as --plane takes it: "1,-1,0".
QString planeArgument(TPlaneNormal normal)
{
    return QString("%1,%2,%3").arg(normal.A).arg(normal.B).arg(normal.C);
}

// Whether the file is an 8-bit RGBA PNG of the grid's size showing the section of the plane at
// k as the grid gives it: each pixel of a row's shown span opaque in its colour, which lies on
// the plane; every other pixel transparent and black.
QString planeSectionDifference(const QString& fileName, TPlaneNormal normal, int k)
{
    if (depthAndColourType(fileName) != QPair(8, 6))  // 8 bits, truecolour with alpha
        return fileName + " is not an 8-bit RGBA PNG";
    // ARGB32 is not premultiplied, so the colour stored beneath a transparent pixel survives and
    // can be required to be black.
    const QImage written = QImage(fileName, "png").convertToFormat(QImage::Format_ARGB32);
    const TPlaneGrid grid(normal);
    QImage expected(grid.Width(), grid.Height(), QImage::Format_ARGB32);
    // A new QImage is uninitialised. This fill also gives the expected value of every pixel
    // outside the spans: alpha 0 over black.
    expected.fill(Qt::transparent);
    for (int y = 0; y < grid.Height(); ++y) {
        // The span is half open: Last is the first pixel no longer shown, and a row with First
        // equal to Last shows nothing.
        const TPixelSpan span = grid.ShownSpan(k, y);
        for (int x = span.First; x < span.Last; ++x) {
            // Should the grid have no colour inside its own span, the -1s become opaque white,
            // since qRgb() keeps the low 8 bits of each.
            const TVector colour = grid.ColourAt(k, x, y).value_or(TVector{-1, -1, -1});
            expected.setPixel(x, y, qRgb(int(colour.R), int(colour.G), int(colour.B)));
        }
    }
    // Tests the written colours against the plane's equation alone, without the grid, so a mistake
    // in the grid cannot hide itself. With the normal 2,-1,0 and k = -255, red 0 and green 255
    // give 0 - 255 = -255 and pass. Transparent pixels are left out: their black would give 0,
    // whatever k is.
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x) {
            const QRgb pixel = written.pixel(x, y);
            if (qAlpha(pixel) == 255 &&
                normal.A * qRed(pixel) + normal.B * qGreen(pixel) + normal.C * qBlue(pixel) != k)
                return QString("pixel (%1, %2), #%3, is off the plane").arg(x).arg(y).arg(pixel, 8, 16, QChar('0'));
        }
    // Comes after the equation's test, whose message names the offending pixel and says more about
    // the cause.
    return imageDifference(written, expected);
}

}  // namespace

// Qt Test finds its tests among the private slots: a new one must be declared there, and the
// method giving its rows must bear the same name with _data added. init() and cleanup() run around
// every row, not once per test.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // If the temporary folder could not be made, the failure here keeps the test from running with
    // paths that lead nowhere.
    void init() { QVERIFY(scratch_.isValid()); }
    // Removes by bytes because some tests make names that are not UTF-8. Something that cannot be
    // removed fails the row rather than turning up in the next row's listing.
    void cleanup() { QVERIFY(empty(QFile::encodeName(scratch_.path()))); }

    void helpNeedsNoDisplay();
    void versionNeedsNoDisplay();
    void outputWritesTheSection_data();
    void outputWritesTheSection();
    void outputTakesTheCoordinateAsTheBoxDoes_data();
    void outputTakesTheCoordinateAsTheBoxDoes();
    void outputReplacesAnExistingFile();
    void cubeOutputWritesTheViewWithTheSection_data();
    void cubeOutputWritesTheViewWithTheSection();
    void cubeOutputTakesAPlane();
    void allWritesEverySectionExactly();
    void planeWritesTheSectionWithAlpha_data();
    void planeWritesTheSectionWithAlpha();
    void planeAcrossAnAxisWritesTheAxisSectionsFile_data();
    void planeAcrossAnAxisWritesTheAxisSectionsFile();
    void allWritesEverySectionOfAPlaneInOrder();
    void allShowsProgressOnlyOnATerminal();
    void allStopsAtAFileItCannotWrite();
    void filesAreWrittenInSilenceWithoutARuntimeFolder_data();
    void filesAreWrittenInSilenceWithoutARuntimeFolder();
    void aNameThatIsNotUtf8KeepsItsBytes_data();
    void aNameThatIsNotUtf8KeepsItsBytes();
    void badInputIsOneLineAStatusAndNoFile_data();
    void badInputIsOneLineAStatusAndNoFile();
    void helpAndFaultsSpeakTheUsersLanguage_data();
    void helpAndFaultsSpeakTheUsersLanguage();

private:
    QString path(const QString& name) const { return scratch_.filePath(name); }
    // Looks one level deep, which is enough for the tests that compare it: a file is listed by its
    // name, a folder as its name, a slash and its entries, so an empty one reads "folder/". Hidden
    // entries are included to bring a forgotten temporary file to light.
    QStringList filesInScratch() const
    {
        QStringList files;
        for (const QFileInfo& info :
             QDir(scratch_.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            files.append(info.isDir() ? info.fileName() + "/" +
                                            QDir(info.filePath())
                                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                                                .join(',')
                                      : info.fileName());
        return files;
    }

    // Made with the test object and removed with it, so the path is the same for every test of a
    // run.
    QTemporaryDir scratch_;
};

void CommandLineTest::helpNeedsNoDisplay()
{
    // Both spellings must give the same help, on standard output and with status 0, as help asked
    // for is no error.
    for (const char* option : {"--help", "-h"}) {
        const Run result = run({option});
        QVERIFY2(result.exitCode == 0 && result.err.isEmpty(), qPrintable(describe(result)));
        for (const QString& word :
             QStringList{"Usage:", "--axis <red|green|blue>", "--coordinate <text>", "--plane <a,b,c>", "--offset <k>",
                         "--output <file>", "--all <folder>", "--version"})
            QVERIFY2(result.out.contains(word), qPrintable(word + " missing from:\n" + result.out));
        QVERIFY2(!result.out.contains("platform"), "Qt's own options are Qt's to document");
    }
}

void CommandLineTest::versionNeedsNoDisplay()
{
    const Run result = run({"--version"});
    QVERIFY2(result.exitCode == 0 && result.err.isEmpty(), qPrintable(describe(result)));
    // The version macro is a string literal, joined to its neighbours when compiled. Comparing the
    // whole output also rules out any further line.
    QCOMPARE(result.out, QString("rgbcut " RGBCUT_VERSION "\n"));
}

void CommandLineTest::outputWritesTheSection_data()
{
    QTest::addColumn<QStringList>("arguments");  // besides --output
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("c");
    QTest::newRow("the defaults: red, 128") << QStringList{} << Axis::Red << 128;
    QTest::newRow("green") << QStringList{"--axis", "green"} << Axis::Green << 128;
    // Here the values are joined with an equals sign, elsewhere they are separate arguments: both
    // forms must work.
    QTest::newRow("blue 0") << QStringList{"--axis=blue", "--coordinate=0"} << Axis::Blue << 0;
    // -style, like -platform in the next row, is an option of Qt's own; the program's options that
    // follow must still be read.
    QTest::newRow("red 255, options after Qt's")
        << QStringList{"-style", "fusion", "--coordinate", "255"} << Axis::Red << 255;
    QTest::newRow("a platform named") << QStringList{"-platform", "offscreen", "--axis", "green", "--coordinate", "9"}
                                      << Axis::Green << 9;
    // darkorchid is #9932CC.
    QTest::newRow("through a colour") << QStringList{"--colour", "darkorchid", "--axis", "green"} << Axis::Green << 50;
    // Red's part of #102030 is hexadecimal 10, which is 16, and without --axis the cut is across
    // red.
    QTest::newRow("through a color, on the default axis") << QStringList{"--color=#102030"} << Axis::Red << 16;
}

void CommandLineTest::outputWritesTheSection()
{
    QFETCH(QStringList, arguments);
    QFETCH(Axis, axis);
    QFETCH(int, c);
    const Run result = run(arguments + QStringList{"--output", path("section.png")});
    // Success is silent on both streams, so even a stray warning from a library fails the test.
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty(), qPrintable(describe(result)));
    const QString difference = pngDifference(path("section.png"), expectedSection(axis, c));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The folder's whole listing is compared, so a temporary file left beside the picture would
    // show.
    QCOMPARE(filesInScratch(), QStringList{"section.png"});
}

// Texts a shell can pass (printable, and within the length of one argument), including
// those the box reads oddly: the same conversion.
void CommandLineTest::outputTakesTheCoordinateAsTheBoxDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("c");
    for (const CoordinateText& row : coordinateTexts()) {
        // Keeps only characters from the space to the tilde, so a text with a tab or an accented
        // letter gets no row. The length stays below the 128 KiB Linux allows a single argument.
        // An empty text passes both conditions and is tried too.
        const bool passable = row.text.size() < 100'000 && std::all_of(row.text.begin(), row.text.end(), [](QChar ch) {
                                  return ch.unicode() >= 0x20 && ch.unicode() < 0x7F;
                              });
        if (passable)
            QTest::newRow(row.name) << row.text << coordinateOf(row.value);
    }
}

void CommandLineTest::outputTakesTheCoordinateAsTheBoxDoes()
{
    QFETCH(QString, text);
    QFETCH(int, c);
    const Run result = run({"--axis", "blue", "--coordinate", text, "--output", path("c.png")});
    QVERIFY2(result.exitCode == 0, qPrintable(describe(result)));
    const QString difference = pngDifference(path("c.png"), expectedSection(Axis::Blue, c));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void CommandLineTest::cubeOutputWritesTheViewWithTheSection_data()
{
    QTest::addColumn<QStringList>("arguments");  // besides --cube-output
    QTest::addColumn<TView>("view");
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("c");
    QTest::newRow("the default view") << QStringList{} << TView{} << Axis::Red << 128;
    // -160 and 200 are the same turn, 360 apart, so the picture asked for with one is checked with
    // the projection of the other. The value also begins with a minus and must not be taken for an
    // option.
    QTest::newRow("from below, blue 200") << QStringList{"--view", "-160,-40", "--axis", "blue", "--coordinate", "200"}
                                          << TView{200, -40} << Axis::Blue << 200;
}

// 512 pixels a side; each corner's mark in its colour where the corner lands, and the
// device pixel where the section's middle lands showing the section pixel the rule names.
void CommandLineTest::cubeOutputWritesTheViewWithTheSection()
{
    QFETCH(QStringList, arguments);
    QFETCH(TView, view);
    QFETCH(Axis, axis);
    QFETCH(int, c);
    const Run result = run(arguments + QStringList{"--cube-output", path("cube.png")});
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty(), qPrintable(describe(result)));
    const QImage written(path("cube.png"));
    QCOMPARE(written.size(), QSize(512, 512));
    // Built from the row's view and the picture's size; with any other size the points below would
    // land on the wrong pixels.
    const TProjection projection(view, 512, 512);
    for (const TCorner& corner : CubeCorners()) {
        const TViewPoint at = projection.Project(corner.At);
        // A corner's coordinates are positions and may lie beyond the greatest channel value: 256
        // is brought down to 255 for the colour.
        const auto value = [](double component) { return int(std::min(component, 255.0)); };
        QCOMPARE(written.pixel(int(at.X), int(at.Y)), qRgb(value(corner.At.R), value(corner.At.G), value(corner.At.B)));
    }
    const TSection section{int(axis), Byte(c)};
    // 128.5 is the centre of the section's pixel 128 in each direction.
    const TViewPoint middle = projection.Project(SectionPoint(section, 128.5, 128.5));
    // Truncating gives the device pixel that contains the point, as its coordinates are positive.
    const QPoint device(int(middle.X), int(middle.Y));
    // Asks back from the centre of that device pixel. Truncation has moved the point a little, so
    // the section pixel found need not be the 128, 128 the projection started from.
    const std::optional<TPoint> shown = SectionPixelAt(projection, section, {device.x() + 0.5, device.y() + 0.5});
    // Must come before the use below: the optional is empty when the point misses the section.
    QVERIFY(shown);
    QCOMPARE(written.pixel(device), expectedSection(axis, c).pixel(shown->X, shown->Y));
    QCOMPARE(filesInScratch(), QStringList{"cube.png"});
}

// A plane's section in the cube: where the cube's middle lands, the picture shows a colour
// of the plane, and the corners' marks stand where they do with an axis's.
void CommandLineTest::cubeOutputTakesAPlane()
{
    const Run result = run({"--plane", "1,1,1", "--offset", "382", "--cube-output", path("cube.png")});
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty(), qPrintable(describe(result)));
    const QImage written(path("cube.png"));
    QCOMPARE(written.size(), QSize(512, 512));
    // The pixel at the centre of a picture of 512 by 512.
    const QRgb middle = written.pixel(256, 256);
    // The test asks only that the colour satisfies R + G + B = 382, not which of the plane's
    // colours it is.
    QCOMPARE(qRed(middle) + qGreen(middle) + qBlue(middle), 382);
    const TProjection projection(TView{}, 512, 512);
    // Counts on the order of CubeCorners(): the entry at 1 is the red corner.
    const TViewPoint red = projection.Project(CubeCorners()[1].At);
    QCOMPARE(written.pixel(int(red.X), int(red.Y)), qRgb(255, 0, 0));
}

void CommandLineTest::outputReplacesAnExistingFile()
{
    QFile old(path("old.png"));
    // The old contents are no PNG, so a program that left them in place, or wrote behind them,
    // would fail the test of the header.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(500'000, 'x')) == 500'000);
    // Closing flushes what QFile still buffers; the program must find the full old file.
    old.close();
    const Run result = run({"--axis", "green", "--output", path("old.png")});
    QVERIFY2(result.exitCode == 0, qPrintable(describe(result)));
    const QString difference = pngDifference(path("old.png"), expectedSection(Axis::Green, 128));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(filesInScratch(), QStringList{"old.png"});
}

// Into a folder that is not there yet, made with its parent; every file pixel-exact, and
// nothing else written. Not on a terminal: no progress.
void CommandLineTest::allWritesEverySectionExactly()
{
    // Neither "made" nor "sections" exists, so the program has two levels to create.
    const QString folder = path("made/sections");
    const Run result = run({"--all", folder});
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty(), qPrintable(describe(result)));
    QStringList expected;
    for (const auto& [axis, name] : {std::pair{Axis::Red, "red"}, {Axis::Green, "green"}, {Axis::Blue, "blue"}})
        for (int c = 0; c < 256; ++c) {
            // Padded to three digits, 7 becomes "red-007.png", which keeps names in the order of
            // their numbers.
            const QString file = QString("%1-%2.png").arg(name).arg(c, 3, 10, QChar('0'));
            expected.append(file);
            const QString difference = pngDifference(folder + "/" + file, expectedSection(axis, c));
            QVERIFY2(difference.isEmpty(), qPrintable(file + ": " + difference));
        }
    // The names were gathered red, green, blue, but the folder is listed by name, blue first.
    expected.sort();
    // Equal lists mean exactly these 3 x 256 = 768 files: none missing, none besides, hidden ones
    // counted.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
}

void CommandLineTest::planeWritesTheSectionWithAlpha_data()
{
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<int>("k");
    QTest::newRow("R + G + B = 382, through the middle") << TPlaneNormal{1, 1, 1} << 382;
    QTest::newRow("R + G + B = 0, black alone") << TPlaneNormal{1, 1, 1} << 0;
    QTest::newRow("R + G + B = 765, white alone") << TPlaneNormal{1, 1, 1} << 765;
    // 2R - G is least where R is 0 and G is 255: 0 - 255 = -255.
    QTest::newRow("2R - G = -255, the least") << TPlaneNormal{2, -1, 0} << -255;
    // The plane's argument, "-1,2,-2", begins with a minus, yet must be read as the value of
    // --plane.
    QTest::newRow("-R + 2G - 2B = 100") << TPlaneNormal{-1, 2, -2} << 100;
}

void CommandLineTest::planeWritesTheSectionWithAlpha()
{
    QFETCH(TPlaneNormal, normal);
    QFETCH(int, k);
    // The offset is joined with an equals sign, so a negative one, as in "--offset=-255", stays in
    // one argument with its option.
    const Run result =
        run({"--plane", planeArgument(normal), "--offset=" + QString::number(k), "--output", path("plane.png")});
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty(), qPrintable(describe(result)));
    // Sizes the picture by fixed numbers, where planeSectionDifference() takes the grid's word for
    // it. The three rows of this plane share the size, since the grid is built from the normal
    // alone and not from k.
    if (normal == TPlaneNormal{1, 1, 1})
        QCOMPARE(QImage(path("plane.png")).size(), QSize(418, 362));
    const QString difference = planeSectionDifference(path("plane.png"), normal, k);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(filesInScratch(), QStringList{"plane.png"});
}

// The same file, byte for byte: an opaque 8-bit RGB PNG of 256 x 256 pixels.
void CommandLineTest::planeAcrossAnAxisWritesTheAxisSectionsFile_data()
{
    QTest::addColumn<TPlaneNormal>("normal");
    QTest::addColumn<int>("k");
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("c");
    QTest::newRow("G = 77") << TPlaneNormal{0, 1, 0} << 77 << Axis::Green << 77;
    QTest::newRow("R = 0") << TPlaneNormal{1, 0, 0} << 0 << Axis::Red << 0;
    QTest::newRow("B = 255") << TPlaneNormal{0, 0, 1} << 255 << Axis::Blue << 255;
    // Turning both signs makes this R = 200, so the file must be the one for red at 200.
    QTest::newRow("-R = -200") << TPlaneNormal{-1, 0, 0} << -200 << Axis::Red << 200;
}

void CommandLineTest::planeAcrossAnAxisWritesTheAxisSectionsFile()
{
    QFETCH(TPlaneNormal, normal);
    QFETCH(int, k);
    QFETCH(Axis, axis);
    QFETCH(int, c);
    // Relies on Axis numbering red, green and blue as 0, 1 and 2.
    const QString axisName = QStringList{"red", "green", "blue"}[int(axis)];
    const Run byAxis = run({"--axis", axisName, "--coordinate", QString::number(c), "--output", path("axis.png")});
    const Run byPlane =
        run({"--plane", planeArgument(normal), "--offset=" + QString::number(k), "--output", path("plane.png")});
    QVERIFY2(byAxis.exitCode == 0 && byPlane.exitCode == 0 && byPlane.err.isEmpty(), qPrintable(describe(byPlane)));
    // The pixels are compared first. That proves plane.png is there and right, so the comparison
    // of bytes below cannot succeed on two unreadable files.
    const QString difference = pngDifference(path("plane.png"), expectedSection(axis, c));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(contentsOf(path("plane.png")), contentsOf(path("axis.png")));
}

// Named after the plane and numbered from the least k, so that the names sort in order of k;
// the first, the middle and the last pixel-exact.
void CommandLineTest::allWritesEverySectionOfAPlaneInOrder()
{
    const QString folder = path("made/r-g");
    const Run result = run({"--all", folder, "--plane", "1,-1,0"});
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty(), qPrintable(describe(result)));
    QStringList expected;
    // R - G runs from -255 to 255, which makes 511 sections, numbered 0 to 510 and padded to four
    // digits.
    for (int i = 0; i <= 510; ++i)
        expected.append(QString("r-g_%1.png").arg(i, 4, 10, QChar('0')));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
    for (const int k : {-255, 0, 255}) {
        // The number in the name is k less the least k: -255 gives 0000, 0 gives 0255 and 255
        // gives 0510.
        const QString file = QString("%1/r-g_%2.png").arg(folder).arg(k + 255, 4, 10, QChar('0'));
        const QString difference = planeSectionDifference(file, TPlaneNormal{1, -1, 0}, k);
        QVERIFY2(difference.isEmpty(), qPrintable(file + ": " + difference));
    }
}

// script(1) gives the program a terminal: one line, rewritten as the files are written,
// ends with all of them and a newline.
void CommandLineTest::allShowsProgressOnlyOnATerminal()
{
    // script hands this text to a shell; the single quotes keep a path with spaces in one piece.
    const QString command = QString("'%1' --all '%2'").arg(RGBCUT_BINARY, path("sections"));
    // --return makes script end with the program's status instead of its own, --quiet leaves out
    // its own messages, and /dev/null takes the recording it would otherwise save. What the
    // program writes to its terminal, on either stream, arrives in the result's out.
    const Run result = run({"--quiet", "--return", "--command", command, "/dev/null"}, "script");
    QVERIFY2(result.exitCode == 0, qPrintable(describe(result)));
    // Each update starts with a carriage return to go back over the line, and ESC [K clears what
    // an earlier text may have left behind it. Trimming takes off the final newline but not that
    // sequence, so the expected ending includes it.
    QVERIFY2(result.out.startsWith("\rWriting sections: ") &&
                 result.out.trimmed().endsWith("Writing sections: 768 of 768\x1b[K"),
             qPrintable(describe(result)));
    // The closing newline is already trimmed away, so any newline still found would have broken
    // the line into several.
    QVERIFY2(result.out.trimmed().count('\n') == 0, "the progress is one line");
}

// Written several at a time, the files stop soon after one fails: those written are whole
// and exact, no temporary file is left, and the one line names the file that failed.
void CommandLineTest::allStopsAtAFileItCannotWrite()
{
    const QString folder = path("sections");
    // A folder standing where a file should go stops the write even for root, whom file
    // permissions would not stop.
    QVERIFY(QDir().mkpath(folder + "/green-100.png"));
    const Run result = run({"--all", folder});
    // 3 is the status for a file that could not be written; faults in the arguments give 2.
    QVERIFY2(result.exitCode == 3 && result.out.isEmpty(), qPrintable(describe(result)));
    QVERIFY2(result.err.count('\n') == 1 && result.err.contains("\"" + folder + "/green-100.png\""),
             qPrintable(result.err));
    // Lists files only, so the folder in the way is not counted, while a hidden temporary file
    // would be.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // 767 files could still be written beside the one that fails; having them all would mean the
    // program carried on to the end.
    QVERIFY2(names.size() < 768 - 1, "went on after the failure");
    for (const QString& name : names) {
        // "green-042.png" loses its last four characters and splits into "green" and "042", which
        // toInt() reads as 42.
        const QStringList parts = name.chopped(4).split('-');
        // Guards the use of parts[1] below, and reports a temporary file by its name.
        QVERIFY2(name.endsWith(".png") && parts.size() == 2, qPrintable("a stray file: " + name));
        const Axis axis = parts[0] == "red" ? Axis::Red : parts[0] == "green" ? Axis::Green : Axis::Blue;
        const QString difference = pngDifference(folder + "/" + name, expectedSection(axis, parts[1].toInt()));
        QVERIFY2(difference.isEmpty(), qPrintable(name + ": " + difference));
    }
}

// Under cron, sudo or in a container XDG_RUNTIME_DIR is not set: the files are written
// all the same, nothing is said, and nothing is left in the temporary folder.
void CommandLineTest::filesAreWrittenInSilenceWithoutARuntimeFolder_data()
{
    QTest::addColumn<QStringList>("arguments");  // "<scratch>" stands for the scratch folder
    QTest::newRow("one section") << QStringList{"--output", "<scratch>/section.png"};
    QTest::newRow("all sections") << QStringList{"--all", "<scratch>/sections"};
}

void CommandLineTest::filesAreWrittenInSilenceWithoutARuntimeFolder()
{
    QFETCH(QStringList, arguments);
    // The rows hold a placeholder instead of the real path. QFETCH gave a local copy, so the row
    // itself stays as it was.
    arguments.replaceInStrings("<scratch>", scratch_.path());
    // A temporary folder of the test's own: anything found in it afterwards can only come from
    // this run, which could not be said of the system's shared one.
    const QString temporary = path("tmp");
    QVERIFY(QDir().mkpath(temporary));
    QProcessEnvironment environment = noDisplay();
    // Without this variable Qt's lookup of the runtime folder prints a warning and falls back to a
    // folder it makes under the temporary one. The checks for silence and for an empty folder
    // below would notice either.
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", temporary);
    const Run result = run(arguments, RGBCUT_BINARY, environment);
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty(), qPrintable(describe(result)));
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// A name from a system of another encoding: the file or folder is made under exactly the
// bytes given, which a shell passes as they are.
void CommandLineTest::aNameThatIsNotUtf8KeepsItsBytes_data()
{
    QTest::addColumn<QString>("option");
    // Held as bytes, since a QString could not carry such a name unchanged.
    QTest::addColumn<QByteArray>("name");     // in the scratch folder
    QTest::addColumn<QByteArray>("section");  // the file to compare with Red at 128, within the name's
    // The byte ff occurs nowhere in UTF-8. The space after it is part of the name, and also ends
    // the escape, which would otherwise swallow the "b" as another hexadecimal digit.
    QTest::newRow("one file") << "--output" << QByteArray("a\xff b.png") << QByteArray();
    // c3 opens a sequence of two bytes, but "(" cannot continue one, and fe is no UTF-8 byte at
    // all.
    QTest::newRow("a folder of all") << "--all" << QByteArray("sections \xc3(\xfe") << QByteArray("red-128.png");
    // UTF-8's form of a surrogate, which no UTF-8 decoder takes.
    QTest::newRow("a surrogate's bytes") << "--output" << QByteArray("\xed\xb2\x80.png") << QByteArray();
}

void CommandLineTest::aNameThatIsNotUtf8KeepsItsBytes()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, section);
    // printf makes the bytes from their octal escapes, so that no text decoding touches them.
    QString escaped;
    // Every byte is written as three octal digits: "a" becomes \141 and ff becomes \377, so no
    // quote or space reaches the shell bare. The step through uchar matters where char is signed,
    // as ff would otherwise widen to a huge number.
    for (const char byte : name)
        escaped += QString("\\%1").arg(uint(uchar(byte)), 3, 8, QChar('0'));
    // The arguments after the command become $0, the program, and $1, the scratch folder, so
    // neither path has to be quoted into the text. exec puts the program in the shell's place, and
    // its status is the one run() sees.
    const QString command = QString("exec \"$0\" %1 \"$1/$(printf '%2')\"").arg(option, escaped);
    const Run result = run({"-c", command, RGBCUT_BINARY, scratch_.path()}, "sh");
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty() && result.err.isEmpty(), qPrintable(describe(result)));
    // The one name in the folder must equal the given one byte for byte; a replaced or dropped
    // byte would show here.
    QCOMPARE(namesIn(QFile::encodeName(scratch_.path())), QList<QByteArray>{name});
    // For --output the name is the picture itself; for --all it is a folder, and the picture to
    // compare lies inside.
    const QByteArray file = QFile::encodeName(scratch_.path()) + '/' + name + (section.isEmpty() ? "" : "/" + section);
    const QString difference = imageDifference(pngAt(file), expectedSection(Axis::Red, 128));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void CommandLineTest::badInputIsOneLineAStatusAndNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");  // "<scratch>" stands for the scratch folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("culprit");  // named on the line

    // Status 2 stands for a fault in the arguments, 3 for a file or folder the system refuses. An
    // unknown option is named without its dashes, a known one that lacks its value with them.
    QTest::newRow("unknown option") << QStringList{"--hue", "red", "--output", "<scratch>/a.png"} << 2 << "'hue'";
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "'x'";
    QTest::newRow("axis without its value") << QStringList{"--output", "<scratch>/a.png", "--axis"} << 2 << "'--axis'";
    QTest::newRow("output without its value") << QStringList{"--output"} << 2 << "'--output'";
    QTest::newRow("an axis that is none")
        << QStringList{"--axis", "purple", "--output", "<scratch>/a.png"} << 2 << "'purple'";
    // Axis names are matched with their case: "Red" is as wrong as "purple".
    QTest::newRow("an axis in capitals") << QStringList{"--axis", "Red", "--output", "<scratch>/a.png"} << 2 << "'Red'";
    QTest::newRow("an argument that is no option") << QStringList{"<scratch>/a.png"} << 2 << "a.png'";
    QTest::newRow("one file and all") << QStringList{"--output", "<scratch>/a.png", "--all", "<scratch>/all"} << 2
                                      << "--output and --all";
    QTest::newRow("all with a coordinate")
        << QStringList{"--all", "<scratch>/all", "--coordinate", "5"} << 2 << "--coordinate";
    QTest::newRow("a view that is none") << QStringList{"--view", "30", "--cube-output", "<scratch>/a.png"} << 2
                                         << "'30'";
    QTest::newRow("a view of words") << QStringList{"--view=up,down", "--cube-output", "<scratch>/a.png"} << 2
                                     << "'up,down'";
    QTest::newRow("the cube and all") << QStringList{"--cube-output", "<scratch>/a.png", "--all", "<scratch>/all"} << 2
                                      << "--cube-output and --all";
    QTest::newRow("the cube with no name") << QStringList{"--cube-output="} << 2 << "'--cube-output'";
    QTest::newRow("the cube in a folder that is gone") << QStringList{"--cube-output", "<scratch>/gone/a.png"} << 3
                                                       << "\"<scratch>/gone/a.png\": No such file or directory";
    QTest::newRow("all with a colour") << QStringList{"--all", "<scratch>/all", "--colour", "red"} << 2 << "--colour";
    QTest::newRow("a colour that is none")
        << QStringList{"--colour", "nosuch", "--output", "<scratch>/a.png"} << 2 << "'nosuch'";
    QTest::newRow("five hexadecimal digits")
        << QStringList{"--color", "#12345", "--output", "<scratch>/a.png"} << 2 << "'#12345'";
    QTest::newRow("a component past 255")
        << QStringList{"--colour=rgb(300, 0, 0)", "--output", "<scratch>/a.png"} << 2 << "'rgb(300, 0, 0)'";
    QTest::newRow("an empty colour") << QStringList{"--colour", "", "--output", "<scratch>/a.png"} << 2 << "''";
    QTest::newRow("a colour and a coordinate")
        << QStringList{"--colour", "red", "--coordinate", "5", "--output", "<scratch>/a.png"} << 2 << "--coordinate";
    // "file" is a plain file the test makes beforehand, so a path leading through it fails
    // differently from one through "gone", which does not exist.
    QTest::newRow("output in a folder that is a file")
        << QStringList{"--output", "<scratch>/file/a.png"} << 3 << "\"<scratch>/file/a.png\": Not a directory";
    QTest::newRow("output in a folder that is gone") << QStringList{"--output", "<scratch>/gone/a.png"} << 3
                                                     << "\"<scratch>/gone/a.png\": No such file or directory";
    QTest::newRow("output onto a folder")
        << QStringList{"--output", "<scratch>/folder"} << 3 << "\"<scratch>/folder\": Is a directory";
    QTest::newRow("output with no name") << QStringList{"--output", ""} << 2 << "'--output'";
    QTest::newRow("all with no name") << QStringList{"--all="} << 2 << "'--all'";
    QTest::newRow("all under a file") << QStringList{"--all", "<scratch>/file/all"} << 3
                                      << "\"<scratch>/file/all\": Not a directory";
    QTest::newRow("all onto a file") << QStringList{"--all", "<scratch>/file"} << 3
                                     << "\"<scratch>/file\": Not a directory";
    QTest::newRow("a plane of two numbers")
        << QStringList{"--plane", "1,1", "--offset", "3", "--output", "<scratch>/a.png"} << 2
        << "'1,1'. Give a,b,c, three whole numbers from -2 to 2";
    QTest::newRow("a plane past 2") << QStringList{"--plane", "3,0,0", "--offset", "3", "--output", "<scratch>/a.png"}
                                    << 2 << "'3,0,0'. Give a,b,c, three whole numbers from -2 to 2";
    QTest::newRow("a plane of fractions")
        << QStringList{"--plane=1,0.5,0", "--offset", "3", "--output", "<scratch>/a.png"} << 2 << "'1,0.5,0'";
    QTest::newRow("a plane of zeros") << QStringList{"--plane", "0,0,0", "--offset", "0", "--output", "<scratch>/a.png"}
                                      << 2 << "'0,0,0'";
    // Dividing by 2 gives 1,-1,0, which describes the same family of planes; the message must
    // offer that form.
    QTest::newRow("a plane with a common factor")
        << QStringList{"--plane", "2,-2,0", "--offset", "0", "--output", "<scratch>/a.png"} << 2
        << "'2,-2,0' has the common factor 2: give 1,-1,0";
    QTest::newRow("an offset without a plane")
        << QStringList{"--offset", "3", "--output", "<scratch>/a.png"} << 2 << "--offset";
    // No output is named, so the program would have a window to show, and there is no display. The
    // fault must be found before a display is needed, or the status and the line would be others.
    QTest::newRow("an offset without a plane, to show") << QStringList{"--offset", "3"} << 2 << "--offset";
    QTest::newRow("a plane without an offset") << QStringList{"--plane", "1,1,1", "--output", "<scratch>/a.png"} << 2
                                               << "--plane 1,1,1 needs --offset, a whole number from 0 to 765";
    QTest::newRow("a plane without an offset, to show") << QStringList{"--plane", "1,1,1"} << 2 << "--offset";
    QTest::newRow("an offset that is no number")
        << QStringList{"--plane", "1,1,1", "--offset", "3.5", "--output", "<scratch>/a.png"} << 2
        << "'3.5'. Give a whole number from 0 to 765 for R + G + B";
    // The greatest sum of three channels is 3 x 255 = 765.
    QTest::newRow("an offset past the greatest")
        << QStringList{"--plane", "1,1,1", "--offset", "800", "--output", "<scratch>/a.png"} << 2
        << "--offset 800 is outside 0 to 765 for R + G + B";
    // 2R - G goes from 0 - 255 = -255 to 510 - 0 = 510, so -256 is just one too low. The message
    // writes the formula with a true minus sign, U+2212, not a hyphen.
    QTest::newRow("an offset below the least")
        << QStringList{"--plane", "2,-1,0", "--offset=-256", "--output", "<scratch>/a.png"} << 2
        << "--offset -256 is outside -255 to 510 for 2R \u2212 G";
    // Each other way of choosing the section clashes with a plane, and the line must name both
    // options, as in "--plane and --axis". addRow() builds the row's name from a format.
    for (const QStringList& other : {QStringList{"--axis", "green"}, QStringList{"--coordinate", "5"},
                                     QStringList{"--colour", "red"}})
        QTest::addRow("a plane and %s", qPrintable(other[0]))
            << QStringList{"--plane", "1,1,1", "--offset", "3", "--output", "<scratch>/a.png"} + other << 2
            << "--plane and " + other[0];
    // --all writes the sections at every k of the plane, so a single offset has no meaning beside
    // it.
    QTest::newRow("all of a plane with an offset")
        << QStringList{"--all", "<scratch>/all", "--plane", "1,-1,0", "--offset", "3"} << 2 << "--offset";
}

void CommandLineTest::badInputIsOneLineAStatusAndNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, culprit);
    // The rows aim at things that must already exist: a plain file named "file" and an empty
    // folder named "folder".
    QFile file(path("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir().mkpath(path("folder")));
    // Taken after these two are made and before the program runs, so the comparison at the end
    // shows only what the program added or removed.
    const QStringList before = filesInScratch();

    arguments.replaceInStrings("<scratch>", scratch_.path());
    // The expected text may quote a path, so it needs the same replacement as the arguments.
    culprit.replace("<scratch>", scratch_.path());
    const Run result = run(arguments);
    QVERIFY2(result.exitCode == status && result.out.isEmpty(), qPrintable(describe(result)));
    // One newline, and that at the very end, means exactly one finished line.
    QVERIFY2(result.err.endsWith('\n') && result.err.count('\n') == 1, qPrintable("not one line: " + result.err));
    QVERIFY2(result.err.startsWith("rgbcut: ") && result.err.contains(culprit), qPrintable(result.err));
    // Only the arguments' faults are mended by reading the help.
    QVERIFY2(result.err.contains("--help") == (status == 2), qPrintable(result.err));
    QCOMPARE(filesInScratch(), before);
}

// The help's and the command line's own texts are translated; what the user types, the
// options and the axes, stays as it is.
void CommandLineTest::helpAndFaultsSpeakTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "pt_BR", "ru"})
        QTest::newRow(language) << language;
}

void CommandLineTest::helpAndFaultsSpeakTheUsersLanguage()
{
    QFETCH(QString, language);
    const Run help = run({"--help"}, RGBCUT_BINARY, inLanguage(language));
    QVERIFY2(help.exitCode == 0 && help.err.isEmpty(), qPrintable(describe(help)));
    // Options whose value is a translated word are cut off after the "<"; the axis names are typed
    // as they stand, so their whole list must appear.
    for (const char* typed :
         {"-h, --help", "-v, --version", "--axis <red|green|blue>", "--coordinate <", "--output <", "--all <"})
        QVERIFY2(help.out.contains(typed), qPrintable(QString(typed) + " missing from:\n" + help.out));
    // Fragments of the English help, placeholders included: finding one means a text was left
    // untranslated.
    for (const char* english :
         {"Shows plane sections", "Without options", "Displays this help", "Displays the version", "Starts with this",
          "Writes that section", "Writes all 768", "<text>", "<file>", "<folder>"})
        QVERIFY2(!help.out.contains(english), qPrintable(QString(english) + " untranslated in:\n" + help.out));

    const QString file = path("a.png");
    // Each of these faults belongs to the arguments, so status 2 and the pointer to --help are
    // expected of them all, whatever the language.
    for (const QStringList& fault :
         {QStringList{"--axis", "purple", "--output", file}, QStringList{"--output", file, "--all", path("all")},
          QStringList{"--output", ""}, QStringList{"--all", file, "--axis", "red"}, QStringList{"section.png"}}) {
        const Run result = run(fault, RGBCUT_BINARY, inLanguage(language));
        QVERIFY2(result.exitCode == 2 && result.err.count('\n') == 1 && result.err.contains("--help"),
                 qPrintable(describe(result)));
        // The translated wording is not fixed here; it is enough that the English phrases are
        // gone.
        for (const char* english : {"Unknown axis", "cannot be given together", "Empty name", "writes every section",
                                    "Unexpected argument", ". See '"})
            QVERIFY2(!result.err.contains(english), qPrintable(describe(result)));
    }
    // Looked at once, after all the faults: none of them may have made the file or the folder it
    // named.
    QCOMPARE(filesInScratch(), QStringList{});
}

// The test's own main() makes only a QCoreApplication, so the test needs no display either; QImage
// works without one. The moc file is included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
