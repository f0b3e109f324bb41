#include "JpegSamples.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

namespace {

struct TJDeleter
{
    void operator()(void* handle) const { tjDestroy(handle); }
};

} // namespace

QByteArray EncodeJpeg(const QImage& picture, int subsampling, int flags)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const std::unique_ptr<void, TJDeleter> encoder(tjInitCompress());
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (!encoder
        || tjCompress2(encoder.get(), image.constBits(), image.width(), static_cast<int>(image.bytesPerLine()),
                       image.height(), TJPF_BGRX, &buffer, &size, subsampling, 90, flags)
               != 0) {
        tjFree(buffer);
        return {};
    }
    QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    tjFree(buffer);
    return jpeg;
}

QImage Halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + width / 2, qRgb(255, 0, 0));
    }
    return image;
}

QImage Noise(int width, int height)
{
    QRandomGenerator random(7);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000 | random.bounded(0x1000000u);
    }
    return image;
}

qsizetype FindSegment(const QByteArray& jpeg, uchar marker)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        if (uchar(jpeg[at + 1]) == marker)
            return at;
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return -1;
}

qsizetype ScanStart(const QByteArray& jpeg)
{
    const qsizetype sos = FindSegment(jpeg, 0xDA);
    return sos < 0 ? -1 : sos + 2 + (uchar(jpeg[sos + 2]) << 8 | uchar(jpeg[sos + 3]));
}

QByteArray WithClaimedSize(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = FindSegment(jpeg, 0xC0);
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

QByteArray TablesOnly(const QByteArray& jpeg)
{
    return jpeg.left(FindSegment(jpeg, 0xC0)) + QByteArray("\xFF\xD9", 2);
}

// A run of one bits is never a Huffman code, so the damage cannot pass for data.
QByteArray WithCorruptScan(QByteArray jpeg)
{
    const qsizetype start = ScanStart(jpeg);
    const qsizetype middle = start + (jpeg.size() - 2 - start) / 2;
    for (qsizetype at = middle; at < middle + 32; at += 2) {
        jpeg[at] = char(0xFF);
        jpeg[at + 1] = 0;
    }
    return jpeg;
}

QByteArray Png()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Halves(16, 16).save(&buffer, "PNG");
    return png;
}


bool MakeBadFile(BadFile kind, const QString& path, const QByteArray& content)
{
    switch (kind) {
    case BadFile::Content: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }
    case BadFile::Missing:
        return !QFile::exists(path);
    case BadFile::Directory:
        return QDir().mkdir(path);
    case BadFile::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case BadFile::DeviceLink:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case BadFile::Oversized: {
        // Sparse: costs no disk, but a loader without a cap reads the good
        // picture at its start and succeeds.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
            && file.resize(qint64(256) * 1024 * 1024);
    }
    }
    return false;
}
