// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Pictures kept as PNG files: 8 bits a channel, RGB or RGB with alpha, the picture's own
// values, with no colour profile or gamma that a viewer could convert them by.

#include "Graphics.h"

#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <functional>

// A file could not be written. The message names the file and says why.
class EFCreateError : public Exception {
    using Exception::Exception;
};

// What a PNG's pixels hold: RGB, or RGB and a straight (not premultiplied) alpha.
enum TPngColorType { COLOR_RGB, COLOR_RGBALPHA };

class TPngImage {
public:
    // zlib's levels, from 0 (stored, fastest) to 9 (smallest, slowest).
    int CompressionLevel() const { return compressionLevel_; }
    void SetCompressionLevel(int CompressionLevel);

    // Takes the bitmap's pixels as they are now, RGB.
    void Assign(TBitmap* Source);
    // A picture of that size, every byte 0: black, and with COLOR_RGBALPHA transparent.
    void CreateBlank(TPngColorType ColorType, int Width, int Height);
    // Row Row for writing: blue, green, red, three bytes a pixel.
    Byte* Scanline(int Row) { return image_.scanLine(Row); }
    // Row Row's alpha for writing, a byte a pixel; null for COLOR_RGB. The file keeps the
    // RGB of a pixel whatever its alpha.
    Byte* AlphaScanline(int Row) { return alpha_.isNull() ? nullptr : alpha_.scanLine(Row); }

    // Writes to a temporary file beside FileName and renames it into place once it is
    // complete, so that a failure leaves whatever FileName held before untouched. A
    // FileName from DecodeFileName names the file by its very bytes. Throws EFCreateError.
    void SaveToFile(const String& FileName) const;

private:
    friend class TClipboard;
    // The picture as Qt's PNG writer takes it: of a format with alpha only for COLOR_RGBALPHA.
    QImage ToImage() const;
    // The file's contents; empty where encoding failed, Reason then saying why.
    QByteArray Encoded(String& Reason) const;

    QImage image_;  // blue, green, red
    QImage alpha_;  // a byte a pixel; null for COLOR_RGB
    // Level 2. For the sections, levels 1 to 3 encode fastest and alike; 2 and 3 make the
    // smallest files of those (1.3 kB each), and 4 to 9 save at most 0.7 kB a file, less
    // than a block of the disk, for 25 to 60 % more time (bench/png_floor --levels).
    int compressionLevel_ = 2;
};

// Writes PNG files in the background, a few at once, so that one file's wait for the disk
// (each is synced before its rename) overlaps the encoding and writing of the others.
class TPngWriter {
public:
    // How each file is written: TPngImage::SaveToFile unless given (tests give one that
    // fails as no disk does). Called on several threads at once.
    using TSaveFile = std::function<void(const TPngImage& Png, const String& FileName)>;
    explicit TPngWriter(TSaveFile SaveFile = {});
    TPngWriter(const TPngWriter&) = delete;
    TPngWriter& operator=(const TPngWriter&) = delete;
    // Waits for the files queued.
    ~TPngWriter();

    // Queues the picture, as Png holds it, for FileName. Once a file has failed, throws
    // what its writing threw (EFCreateError, unless something unforeseen failed) instead,
    // and nothing more is queued.
    void Save(const TPngImage& Png, const String& FileName);
    // Waits until every file queued is written; throws the first failure.
    void WaitFor();
    // How many files are written so far.
    int Written() const { return written_; }

private:
    void ThrowFailure();

    const TSaveFile saveFile_;
    QThreadPool pool_;
    QSemaphore room_;  // for the pictures queued: each holds its pixels until written
    QMutex mutex_;
    std::exception_ptr failure_;
    std::atomic<int> written_ = 0;
};
