// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "PngImage.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

void TPngImage::SetCompressionLevel(int CompressionLevel)
{
    compressionLevel_ = std::clamp(CompressionLevel, 0, 9);
}

void TPngImage::Assign(TBitmap* Source)
{
    image_ = Source->Image();
}

namespace {

// Writes all of data. A disk that fills takes part of a write without an error, so the
// rest is written again, which then fails with the disk's error.
bool writeWhole(QSaveFile& file, const QByteArray& data)
{
    for (qsizetype done = 0; done < data.size();) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

[[noreturn]] void cannotSave(const String& fileName, const String& reason)
{
    //: A file could not be written: its name, then the system's reason, such as "No space left on device".
    throw EFCreateError(TObject::tr("Cannot save \"%1\": %2").arg(fileName, reason));
}

}  // namespace

// Encoded in memory first: libpng then never meets a failing disk, whose error it would
// print as well.
void TPngImage::SaveToFile(const String& FileName) const
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt's PNG writer takes zlib's level as (100 - quality) * 9 / 91, rounded down.
    writer.setQuality(100 - (compressionLevel_ * 91 + 8) / 9);
    if (!writer.write(image_))
        cannotSave(FileName, writer.errorString());

    // Unbuffered: Qt 6.4's commit() takes a buffer that the disk took only part of for
    // written, and renames the cut-off file into place.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        cannotSave(FileName, file.errorString());
    if (!writeWhole(file, png)) {
        const String reason = file.errorString();
        file.cancelWriting();
        cannotSave(FileName, reason);
    }
    if (!file.commit())
        cannotSave(FileName, file.errorString());
}

namespace {

// Threads beyond the processors: most of a file's time can be the wait for its sync.
constexpr int writerThreads = 4;
constexpr int picturesQueued = 16;

}  // namespace

TPngWriter::TPngWriter(TSaveFile SaveFile)
    : saveFile_(SaveFile ? std::move(SaveFile)
                         : [](const TPngImage& Png, const String& FileName) { Png.SaveToFile(FileName); }),
      room_(picturesQueued)
{
    pool_.setMaxThreadCount(writerThreads);
}

TPngWriter::~TPngWriter()
{
    pool_.waitForDone();
}

void TPngWriter::Save(const TPngImage& Png, const String& FileName)
{
    ThrowFailure();
    room_.acquire();
    pool_.start([this, Png, FileName] {
        // The room comes back however the file ends, or Save would wait for it for ever; and
        // no exception leaves the thread, where it would end the program.
        const QSemaphoreReleaser roomBack(room_);
        try {
            saveFile_(Png, FileName);
            ++written_;
        } catch (...) {
            const QMutexLocker locker(&mutex_);
            if (!failure_)
                failure_ = std::current_exception();
        }
    });
}

void TPngWriter::WaitFor()
{
    pool_.waitForDone();
    ThrowFailure();
}

void TPngWriter::ThrowFailure()
{
    std::exception_ptr failure;
    {
        const QMutexLocker locker(&mutex_);
        failure = failure_;
    }
    if (failure)
        std::rethrow_exception(failure);
}
