// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Pictures as PNG files: 8 bits a channel, RGB or RGB with straight alpha, every value
// kept, nothing a viewer could convert them by; written whole or not at all, naming the
// file and the reason when not.

#include "PngImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <new>
#include <sys/resource.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(TPngColorType)

namespace {

// A bitmap whose every byte differs from its neighbours, so that a swapped or shifted
// channel shows.
void fillDistinct(TBitmap& bitmap, int width, int height)
{
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < 3 * width; ++i)
            bitmap.ScanLine(y)[i] = Byte(7 * y + 13 * i + 1);
}

// The chunk types of a PNG file, in order.
QStringList chunksOf(const QByteArray& png)
{
    QStringList chunks;
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const quint32 length = quint32(uchar(png[at])) << 24 | quint32(uchar(png[at + 1])) << 16 |
                               quint32(uchar(png[at + 2])) << 8 | quint32(uchar(png[at + 3]));
        chunks.append(QString::fromLatin1(png.mid(at + 4, 4)));
        at += 12 + qsizetype(length);
    }
    return chunks;
}

// A picture made blank and written row by row, every byte differing from its neighbours,
// alpha too, which takes 0 and 255 among its values; the RGB of transparent pixels too.
TPngImage distinctPicture(TPngColorType colorType, int width, int height)
{
    TPngImage png;
    png.CreateBlank(colorType, width, height);
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < 3 * width; ++i)
            png.Scanline(y)[i] = Byte(7 * y + 13 * i + 1);
        if (Byte* alpha = png.AlphaScanline(y))
            for (int x = 0; x < width; ++x)
                alpha[x] = Byte(11 * y + 29 * x);
    }
    return png;
}

QByteArray contentsOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, no file may grow past `bytes`, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signalWas_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signalWas_);
    }

private:
    rlimit saved_{};
    void (*signalWas_)(int) = nullptr;
};

}  // namespace

class PngImageTest : public QObject {
    Q_OBJECT
private slots:
    void keepsEveryValueAsEightBitRgb_data();
    void keepsEveryValueAsEightBitRgb();
    void keepsEveryValueOfABlankPicture_data();
    void keepsEveryValueOfABlankPicture();
    void aBlankRgbPictureSavesAsTheBitmapDoes();
    void replacesAFileWhole_data();
    void replacesAFileWhole();
    void failureNamesTheFileAndKeepsTheOldOne_data();
    void failureNamesTheFileAndKeepsTheOldOne();
    void writerPassesOnAnyFailure_data();
    void writerPassesOnAnyFailure();

private:
    QTemporaryDir scratch_;
};

void PngImageTest::keepsEveryValueAsEightBitRgb_data()
{
    QTest::addColumn<int>("level");
    for (int level : {0, 1, 6, 9})
        QTest::addRow("level %d", level) << level;
}

void PngImageTest::keepsEveryValueAsEightBitRgb()
{
    QFETCH(int, level);
    TBitmap bitmap;
    fillDistinct(bitmap, 37, 11);
    TPngImage png;
    png.SetCompressionLevel(level);
    png.Assign(&bitmap);
    const QString fileName = scratch_.filePath("distinct.png");
    png.SaveToFile(fileName);

    const QByteArray written = contentsOf(fileName);
    QCOMPARE(written.mid(24, 2), QByteArray("\x08\x02", 2));  // 8 bits a channel, RGB
    for (const char* conversion : {"gAMA", "cHRM", "sRGB", "iCCP", "sBIT", "PLTE", "tRNS"})
        QVERIFY2(!chunksOf(written).contains(conversion), conversion);
    const QImage read(fileName, "png");
    QCOMPARE(read.convertToFormat(QImage::Format_BGR888), bitmap.Image());
}

void PngImageTest::keepsEveryValueOfABlankPicture_data()
{
    QTest::addColumn<TPngColorType>("colorType");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<char>("pngColourType");  // in the file's header
    QTest::newRow("RGB") << COLOR_RGB << 37 << 11 << '\x02';
    QTest::newRow("RGB and alpha") << COLOR_RGBALPHA << 37 << 11 << '\x06';
    QTest::newRow("RGB and alpha, one pixel") << COLOR_RGBALPHA << 1 << 1 << '\x06';
}

// Read back, each pixel's red, green, blue and alpha are those written: alpha straight, not
// premultiplied, and a transparent pixel keeps its RGB.
void PngImageTest::keepsEveryValueOfABlankPicture()
{
    QFETCH(TPngColorType, colorType);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(char, pngColourType);
    TPngImage png = distinctPicture(colorType, width, height);
    const QString fileName = scratch_.filePath("blank.png");
    png.SaveToFile(fileName);

    const QByteArray written = contentsOf(fileName);
    QCOMPARE(written.mid(24, 2), QByteArray("\x08", 1) + pngColourType);  // 8 bits a channel
    for (const char* conversion : {"gAMA", "cHRM", "sRGB", "iCCP", "sBIT", "PLTE", "tRNS"})
        QVERIFY2(!chunksOf(written).contains(conversion), conversion);
    const QImage read = QImage(fileName, "png").convertToFormat(QImage::Format_RGBA8888);
    QCOMPARE(read.size(), QSize(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Byte* bgr = png.Scanline(y) + 3 * x;
            const Byte alpha = colorType == COLOR_RGBALPHA ? png.AlphaScanline(y)[x] : 255;
            const Byte* rgba = read.constScanLine(y) + 4 * x;
            QCOMPARE(std::tuple(rgba[0], rgba[1], rgba[2], rgba[3]), std::tuple(bgr[2], bgr[1], bgr[0], alpha));
        }
}

// The same values written either way make the same file, byte for byte.
void PngImageTest::aBlankRgbPictureSavesAsTheBitmapDoes()
{
    TBitmap bitmap;
    fillDistinct(bitmap, 37, 11);
    TPngImage fromBitmap;
    fromBitmap.Assign(&bitmap);
    fromBitmap.SaveToFile(scratch_.filePath("bitmap.png"));
    distinctPicture(COLOR_RGB, 37, 11).SaveToFile(scratch_.filePath("blank.png"));
    QCOMPARE(contentsOf(scratch_.filePath("blank.png")), contentsOf(scratch_.filePath("bitmap.png")));
}

// The file keeps its mode; written through a link, the file it points to is replaced and
// the link stays.
void PngImageTest::replacesAFileWhole_data()
{
    QTest::addColumn<bool>("throughALink");
    QTest::newRow("a file") << false;
    QTest::newRow("a link to a file") << true;
}

void PngImageTest::replacesAFileWhole()
{
    QFETCH(bool, throughALink);
    QTemporaryDir folder;
    const QString target = folder.filePath("replaced.png");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(100'000, 'x')) == 100'000);
    old.close();
    QVERIFY(chmod(QFile::encodeName(target).constData(), 0640) == 0);
    const QString fileName = throughALink ? folder.filePath("link.png") : target;
    if (throughALink)
        QVERIFY(QFile::link("replaced.png", fileName));
    TBitmap bitmap;
    fillDistinct(bitmap, 5, 5);
    TPngImage png;
    png.Assign(&bitmap);
    png.SaveToFile(fileName);
    QCOMPARE(QImage(target, "png").convertToFormat(QImage::Format_BGR888), bitmap.Image());
    QCOMPARE(QFileInfo(fileName).isSymLink(), throughALink);
    struct stat status {};
    QVERIFY(stat(QFile::encodeName(target).constData(), &status) == 0);
    QCOMPARE(status.st_mode & 07777, 0640u);
    const QStringList expected = throughALink ? QStringList{"link.png", "replaced.png"} : QStringList{"replaced.png"};
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             expected);
}

void PngImageTest::failureNamesTheFileAndKeepsTheOldOne_data()
{
    QTest::addColumn<QString>("name");  // in the scratch folder, which holds a file "old"
    QTest::addColumn<int>("side");      // of the picture
    QTest::addColumn<int>("room");      // bytes left on the disk; 0: no limit
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder that is a file") << "old/picture.png" << 256 << 0 << "Not a directory";
    QTest::newRow("a full disk") << "old" << 256 << 4096 << "File too large";
    // Written in one go, not bit by bit through Qt's buffer.
    QTest::newRow("a full disk, a small file") << "old" << 8 << 64 << "File too large";
}

void PngImageTest::failureNamesTheFileAndKeepsTheOldOne()
{
    QFETCH(QString, name);
    QFETCH(int, side);
    QFETCH(int, room);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QByteArray oldContents(1000, 'o');
    QFile old(folder.filePath("old"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(oldContents) == oldContents.size());
    old.close();
    TBitmap bitmap;
    fillDistinct(bitmap, side, side);
    TPngImage png;
    png.SetCompressionLevel(0);  // larger than the room left
    png.Assign(&bitmap);

    const QString fileName = folder.filePath(name);
    QString message;
    {
        std::optional<FileSizeLimit> limit;
        if (room > 0)
            limit.emplace(rlim_t(room));
        try {
            png.SaveToFile(fileName);
        } catch (const EFCreateError& error) {
            message = error.Message();
        }
    }
    QCOMPARE(message, QString("Cannot save \"%1\": %2").arg(fileName, reason));
    QCOMPARE(contentsOf(folder.filePath("old")), oldContents);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"old"});
}

// Whatever the writing of a file throws, not only a file's error, reaches the writer's
// user as it was thrown, and nothing hangs or ends the program: more files are queued
// than the writer has room for, each failing.
void PngImageTest::writerPassesOnAnyFailure_data()
{
    QTest::addColumn<QString>("thrown");
    for (const char* thrown : {"EFCreateError", "std::bad_alloc", "int"})
        QTest::newRow(thrown) << thrown;
}

void PngImageTest::writerPassesOnAnyFailure()
{
    QFETCH(QString, thrown);
    std::atomic<int> tried = 0;
    TPngWriter writer([&](const TPngImage&, const String& FileName) {
        ++tried;
        if (thrown == "EFCreateError")
            throw EFCreateError("Cannot save " + FileName);
        if (thrown == "std::bad_alloc")
            throw std::bad_alloc();
        throw 42;
    });
    TBitmap bitmap;
    fillDistinct(bitmap, 4, 4);
    TPngImage png;
    png.Assign(&bitmap);
    constexpr int files = 100;
    QString caught;
    try {
        for (int i = 0; i < files; ++i)
            writer.Save(png, QString::number(i));
        writer.WaitFor();
    } catch (const EFCreateError& error) {
        caught = "EFCreateError";
        QVERIFY2(error.Message().startsWith("Cannot save "), qPrintable(error.Message()));
    } catch (const std::bad_alloc&) {
        caught = "std::bad_alloc";
    } catch (int) {
        caught = "int";
    }
    QCOMPARE(caught, thrown);
    QVERIFY2(tried < files, "went on after the failure");
    QCOMPARE(writer.Written(), 0);
}

QTEST_GUILESS_MAIN(PngImageTest)
#include "test_png_image.moc"
