#include "JPEGImage.h"

#include "Exception.h"

#include <turbojpeg.h>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The die pictures are a few KiB; a large photograph still fits well within.
constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
// Checked against the header before any pixel memory is taken: a forged header
// costs nothing, a 4000 x 4000 photograph still loads.
constexpr int MaxSide = 16384;
constexpr qint64 MaxPixels = 48'000'000;

constexpr size_t ReadChunk = 64 * 1024;

std::string Quoted(const QString& path)
{
    return '"' + path.toStdString() + '"';
}

// strerror follows the user's locale once Qt has set it; our messages are English.
std::string SystemErrorText(int error)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (!c)
        return "error " + std::to_string(error);
    std::string text = strerror_l(error, c);
    freelocale(c);
    return text;
}

[[noreturn]] void ThrowOpenError(const QString& path, const std::string& reason)
{
    throw EFOpenError("Cannot open file " + Quoted(path) + ": " + reason);
}

[[noreturn]] void ThrowReadError(const QString& path, int error)
{
    throw EFOpenError("Cannot read file " + Quoted(path) + ": " + SystemErrorText(error));
}

[[noreturn]] void ThrowInvalid(const QString& path, const std::string& reason)
{
    throw EInvalidGraphic(Quoted(path) + " is not a valid JPEG picture: " + reason);
}

class TFileDescriptor
{
public:
    explicit TFileDescriptor(int descriptor) : Descriptor(descriptor) {}
    ~TFileDescriptor()
    {
        if (Descriptor >= 0)
            ::close(Descriptor);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return Descriptor; }

private:
    int Descriptor;
};

// Non-blocking, so that a FIFO or a device cannot stall the open; anything
// but a regular file is then turned away before a byte is read.
std::vector<unsigned char> ReadWholeFile(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        ThrowOpenError(path, SystemErrorText(ENOENT));
    const QByteArray name = QFile::encodeName(path);

    int descriptor;
    do
        descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        ThrowOpenError(path, SystemErrorText(errno));
    const TFileDescriptor file(descriptor);

    struct stat status;
    if (::fstat(file.Get(), &status) != 0)
        ThrowOpenError(path, SystemErrorText(errno));
    if (S_ISDIR(status.st_mode))
        ThrowOpenError(path, SystemErrorText(EISDIR));
    if (!S_ISREG(status.st_mode))
        ThrowOpenError(path, "Not a regular file");

    const std::string tooLarge = "the file is too large (over " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MiB)";
    if (status.st_size > MaxFileBytes)
        ThrowInvalid(path, tooLarge);

    // The size is only a hint: the file may change while we read, so the
    // cap holds on what is actually read. One byte over the size shows the end
    // without a second allocation.
    std::vector<unsigned char> data(static_cast<size_t>(status.st_size) + 1);
    size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            if (data.size() > static_cast<size_t>(MaxFileBytes))
                ThrowInvalid(path, tooLarge);
            data.resize(std::min(data.size() + ReadChunk, static_cast<size_t>(MaxFileBytes) + 1));
        }
        const ssize_t count = ::read(file.Get(), data.data() + used, data.size() - used);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            ThrowReadError(path, errno);
        }
        if (count == 0)
            break;
        used += static_cast<size_t>(count);
    }
    data.resize(used);
    return data;
}

// TurboJPEG prefixes its own errors with the function's name, which means
// nothing to a player.
std::string DecoderReason(void* decoder)
{
    std::string reason = tjGetErrorStr2(decoder);
    const size_t prefix = reason.find("(): ");
    if (prefix != std::string::npos && reason.compare(0, 2, "tj") == 0)
        reason.erase(0, prefix + 4);
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ' || reason.back() == '\n'))
        reason.pop_back();
    return reason.empty() ? std::string("the decoder failed") : reason;
}

// TurboJPEG 2.1 leaves its decompressor mid-stream when reading a header fails,
// and every later picture then fails too; a fresh decompressor after any
// failure is cheap and sure.
class TDecoderRenewal
{
public:
    explicit TDecoderRenewal(void*& decoder) : Decoder(decoder) {}
    ~TDecoderRenewal()
    {
        if (Succeeded)
            return;
        tjDestroy(Decoder);
        Decoder = tjInitDecompress();
    }
    TDecoderRenewal(const TDecoderRenewal&) = delete;
    TDecoderRenewal& operator=(const TDecoderRenewal&) = delete;

    void Succeed() { Succeeded = true; }

private:
    void*& Decoder;
    bool Succeeded = false;
};

} // namespace

std::unique_ptr<TJPEGImage> TJPEGImage::Create()
{
    std::unique_ptr<TJPEGImage> image(new TJPEGImage);
    image->Decoder = tjInitDecompress();
    if (!image->Decoder)
        return nullptr;
    return image;
}

TJPEGImage::~TJPEGImage()
{
    if (Decoder)
        tjDestroy(Decoder);
}

void TJPEGImage::LoadFromFile(const QString& path)
{
    const std::vector<unsigned char> data = ReadWholeFile(path);
    if (data.empty())
        ThrowInvalid(path, "the file is empty");
    if (data.size() < 2 || data[0] != 0xFF || data[1] != 0xD8)
        ThrowInvalid(path, "it does not start with a JPEG marker");

    if (!Decoder)
        Decoder = tjInitDecompress();
    if (!Decoder)
        ThrowInvalid(path, "the JPEG decoder cannot be set up");
    TDecoderRenewal renewal(Decoder);

    const auto size = static_cast<unsigned long>(data.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(Decoder, data.data(), size, &width, &height, &subsampling, &colorspace) != 0)
        ThrowInvalid(path, DecoderReason(Decoder));
    if (width <= 0 || height <= 0)
        ThrowInvalid(path, "it holds no image");
    if (width > MaxSide || height > MaxSide || static_cast<qint64>(width) * height > MaxPixels)
        ThrowInvalid(path, std::to_string(width) + " x " + std::to_string(height) + " pixels is too large (at most "
                               + std::to_string(MaxSide) + " a side and " + std::to_string(MaxPixels) + " in all)");

    QImage decoded(width, height, QImage::Format_RGB32);
    if (decoded.isNull())
        ThrowInvalid(path, "not enough memory for " + std::to_string(width) + " x " + std::to_string(height) + " pixels");

    // A warning means the picture is damaged somewhere; a die face drawn half
    // grey is worse than none, so warnings fail the load as errors do.
    if (tjDecompress2(Decoder, data.data(), size, decoded.bits(), width, static_cast<int>(decoded.bytesPerLine()),
                      height, TJPF_BGRX, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS)
        != 0)
        ThrowInvalid(path, DecoderReason(Decoder));

    renewal.Succeed();
    Content = std::move(decoded);
}
