// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "PngImage.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

void TPngImage::SetCompressionLevel(int CompressionLevel)
{
    compressionLevel_ = std::clamp(CompressionLevel, 0, 9);
}

void TPngImage::Assign(TBitmap* Source)
{
    image_ = Source->Image();
    alpha_ = QImage();
}

void TPngImage::CreateBlank(TPngColorType ColorType, int Width, int Height)
{
    image_ = QImage(Width, Height, QImage::Format_BGR888);
    image_.fill(0);
    alpha_ = ColorType == COLOR_RGBALPHA ? QImage(Width, Height, QImage::Format_Alpha8) : QImage();
    alpha_.fill(0);
}

// Straight alpha, so that a transparent pixel keeps its RGB in the file.
QImage TPngImage::ToImage() const
{
    if (alpha_.isNull())
        return image_;
    QImage rgba(image_.size(), QImage::Format_RGBA8888);
    for (int y = 0; y < image_.height(); ++y) {
        const Byte* bgr = image_.constScanLine(y);
        const Byte* alpha = alpha_.constScanLine(y);
        Byte* out = rgba.scanLine(y);
        for (int x = 0; x < image_.width(); ++x, bgr += 3, out += 4)
            out[0] = bgr[2], out[1] = bgr[1], out[2] = bgr[0], out[3] = alpha[x];
    }
    return rgba;
}

QByteArray TPngImage::Encoded(String& Reason) const
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt's PNG writer takes zlib's level as (100 - quality) * 9 / 91, rounded down.
    writer.setQuality(100 - (compressionLevel_ * 91 + 8) / 9);
    if (writer.write(ToImage()))
        return png;
    Reason = writer.errorString();
    return {};
}

namespace {

[[noreturn]] void cannotSave(const String& fileName, const String& reason)
{
    //: A file could not be written: its name, then the system's reason, such as "No space left on device".
    throw EFCreateError(TObject::tr("Cannot save \"%1\": %2").arg(fileName, reason));
}

// A file descriptor, closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // False where closing failed, as a write the system delayed can make it.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// Writes all of data. A disk that fills takes part of a write without an error, so the
// rest is written again, which then fails with the disk's error.
bool writeWhole(int fd, const QByteArray& data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Makes a file of a name of its own in folder, empty, for writing, with the mode given
// (less the user's umask): ".rgbcut-" and eight hexadecimal digits, short whatever the
// final name's length, and hidden.
std::pair<int, QByteArray> createBeside(const QByteArray& folder, mode_t mode)
{
    for (;;) {
        const QByteArray name = folder + "/.rgbcut-" +
                                QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return {fd, name};
    }
}

// Writes data to a file beside `target`, synced, then renames it to `target`: the rename
// replaces whatever was there at once, so that a failure on the way leaves it as it was.
// By the name's bytes, so that a name that is not UTF-8 names the file written; where it
// is a link, the file it points to is replaced and the link stays. Returns 0 or the
// system's error.
int replaceWhole(QByteArray target, const QByteArray& data)
{
    if (target.isEmpty())
        return ENOENT;
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing) {
        if (S_ISDIR(old.st_mode))
            return EISDIR;
        // A file the user may not write stays theirs, though its folder would let a rename replace it.
        if (::access(target.constData(), W_OK) != 0)
            return errno;
        if (char* resolved = ::realpath(target.constData(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.first(slash);
    // Readable by no one else until it has the old file's mode.
    auto [fd, temporary] = createBeside(folder, replacing ? 0600 : 0666);
    if (fd < 0)
        return errno;
    Descriptor file(fd);
    const bool written = writeWhole(fd, data) && ::fsync(fd) == 0 &&
                         (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && file.close() &&
                         ::rename(temporary.constData(), target.constData()) == 0;
    if (written)
        return 0;
    const int error = errno;
    ::unlink(temporary.constData());
    return error;
}

}  // namespace

// Encoded in memory first: libpng then never meets a failing disk, whose error it would
// print as well.
void TPngImage::SaveToFile(const String& FileName) const
{
    String reason;
    const QByteArray png = Encoded(reason);
    if (png.isEmpty())
        cannotSave(FileName, reason);
    if (const int error = replaceWhole(EncodeFileName(FileName), png))
        cannotSave(FileName, SysErrorMessage(error));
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
