// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The floor for `rgbcut --all`: the same 768 sections as 24-bit images made in memory,
// encoded as PNG and written with Qt alone, at a zlib compression level.
//
// png_floor <folder> <level 0-9> [safe]
//     writes red-000.png ... blue-255.png into <folder> and prints "ms=<time> bytes=<all
//     the files>"; safe: each through a temporary file renamed into place once synced to
//     disk (QSaveFile), as rgbcut writes them, else straight into the file
// png_floor --levels
//     the encoding alone at every level, in memory, the least processor time of five
//     rounds (which other work on the machine disturbs less than the time on the clock):
//     a line a level, "level=<0-9> cpu_ms=<time> bytes=<all 768 files>", to weigh size
//     against time
// png_floor --plane <folder> <level 0-9> [safe]
//     the floor for `rgbcut --all <folder> --plane 1,1,1`: its 766 sections as RGBA images
//     with straight alpha, named as rgbcut names them, written as rgbcut writes them, four
//     at a time; prints "ms=<time> bytes=<all the files>". The images are made beforehand
//     (with the program's geometry), a batch at a time, and only their writing is timed.

#include "Plane_Geometry.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int side = 256;
constexpr const char* axes[] = {"red", "green", "blue"};

QImage section(int axis, int c)
{
    QImage image(side, side, QImage::Format_RGB888);
    for (int y = 0; y < side; ++y) {
        uchar* rgb = image.scanLine(y);
        for (int x = 0; x < side; ++x, rgb += 3) {
            const int components[3][3] = {{c, x, y}, {x, c, y}, {x, y, c}};
            rgb[0] = uchar(components[axis][0]);
            rgb[1] = uchar(components[axis][1]);
            rgb[2] = uchar(components[axis][2]);
        }
    }
    return image;
}

// Qt's PNG writer takes zlib's level as (100 - quality) * 9 / 91, rounded down.
int qualityFor(int level)
{
    return 100 - (level * 91 + 8) / 9;
}

[[noreturn]] void cannotWrite(const QString& name, const QString& reason)
{
    std::fprintf(stderr, "png_floor: %s: %s\n", qPrintable(name), qPrintable(reason));
    std::exit(1);
}

void writeSafely(const QImage& image, const QString& name, int level)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        cannotWrite(name, file.errorString());
    QImageWriter writer(&file, "png");
    writer.setQuality(qualityFor(level));
    if (!writer.write(image) || !file.commit())
        cannotWrite(name, file.errorString());
}

void writeStraight(const QImage& image, const QString& name, int level)
{
    QImageWriter writer(name, "png");
    writer.setQuality(qualityFor(level));
    if (!writer.write(image))
        cannotWrite(name, writer.errorString());
}

// Writes the 768 files; the time it takes, in milliseconds, and their size in *bytes.
double writeAll(const QString& folder, int level, bool safe, qint64* bytes)
{
    QDir().mkpath(folder);
    *bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int axis = 0; axis < 3; ++axis)
        for (int c = 0; c < side; ++c) {
            const QString name = QString("%1/%2-%3.png").arg(folder, axes[axis]).arg(c, 3, 10, QChar('0'));
            if (safe)
                writeSafely(section(axis, c), name, level);
            else
                writeStraight(section(axis, c), name, level);
        }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.png"}, QDir::Files))
        *bytes += file.size();
    return ms;
}

double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Encodes the 768 sections in memory, the least processor time of a few rounds; their
// size in *bytes.
double encodeAll(int level, qint64* bytes)
{
    QList<QImage> sections;
    for (int axis = 0; axis < 3; ++axis)
        for (int c = 0; c < side; ++c)
            sections.append(section(axis, c));
    double fastest = 0;
    for (int round = 0; round < 5; ++round) {
        *bytes = 0;
        const double start = processorMilliseconds();
        for (const QImage& image : sections) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            writer.setQuality(qualityFor(level));
            writer.write(image);
            *bytes += png.size();
        }
        const double ms = processorMilliseconds() - start;
        fastest = round == 0 ? ms : std::min(fastest, ms);
    }
    return fastest;
}

// The section across the grey axis at k as rgbcut writes it: transparent black outside the
// cube, each colour opaque.
QImage planeSection(const TPlaneGrid& grid, int k)
{
    QImage image(grid.Width(), grid.Height(), QImage::Format_RGBA8888);
    image.fill(0);
    std::vector<Byte> bgr(3 * std::size_t(grid.Width()));
    for (int y = 0; y < grid.Height(); ++y) {
        const TPixelSpan span = grid.ShownSpan(k, y);
        if (span.Empty())
            continue;
        grid.WriteRow(k, y, span, bgr.data());
        uchar* rgba = image.scanLine(y) + 4 * span.First;
        for (int x = 0; x < span.Last - span.First; ++x, rgba += 4)
            rgba[0] = bgr[3 * x + 2], rgba[1] = bgr[3 * x + 1], rgba[2] = bgr[3 * x], rgba[3] = 255;
    }
    return image;
}

// As many pictures as this are held at once, about 75 MB.
constexpr int planeBatch = 128;
// As TPngWriter: threads beyond the processors, since most of a file's time can be its sync.
constexpr int writerThreads = 4;

// Writes the 766 sections of R + G + B = k as rgbcut --all names them; the time their
// writing takes, in milliseconds, and their size in *bytes.
double writePlane(const QString& folder, int level, bool safe, qint64* bytes)
{
    QDir().mkpath(folder);
    const TPlaneNormal normal{1, 1, 1};
    const TPlaneGrid grid(normal);
    const auto [least, greatest] = OffsetRange(normal);
    QThreadPool pool;
    pool.setMaxThreadCount(writerThreads);
    double ms = 0;
    for (int first = least; first <= greatest; first += planeBatch) {
        std::vector<QImage> batch;
        for (int k = first; k <= std::min(greatest, first + planeBatch - 1); ++k)
            batch.push_back(planeSection(grid, k));
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const QString name = QString("%1/r+g+b_%2.png").arg(folder).arg(first + int(i) - least, 4, 10, QChar('0'));
            pool.start([&batch, i, name, level, safe] {
                if (safe)
                    writeSafely(batch[i], name, level);
                else
                    writeStraight(batch[i], name, level);
            });
        }
        pool.waitForDone();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    *bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.png"}, QDir::Files))
        *bytes += file.size();
    return ms;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: png_floor <folder> <level 0-9> [safe] | png_floor --levels | png_floor --plane <folder> "
                 "<level 0-9> [safe]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    qint64 bytes = 0;
    if (argc == 2 && QByteArray(argv[1]) == "--levels") {
        for (int level = 0; level <= 9; ++level) {
            const double ms = encodeAll(level, &bytes);
            std::printf("level=%d cpu_ms=%.0f bytes=%lld\n", level, ms, bytes);
        }
        return 0;
    }
    const bool plane = argc > 1 && QByteArray(argv[1]) == "--plane";
    if (plane)
        --argc, ++argv;
    if (argc != 3 && argc != 4)
        usage();
    const QString first = QString::fromLocal8Bit(argv[1]);
    bool number = false;
    const int level = QString::fromLocal8Bit(argv[2]).toInt(&number);
    const bool safe = argc == 4 && QByteArray(argv[3]) == "safe";
    if (!number || level < 0 || level > 9 || (argc == 4 && !safe))
        usage();
    const double ms = plane ? writePlane(first, level, safe, &bytes) : writeAll(first, level, safe, &bytes);
    std::printf("ms=%.0f bytes=%lld\n", ms, bytes);
}
