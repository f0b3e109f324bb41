#pragma once

#include <QImage>
#include <QString>

#include <memory>

// The die's picture object: loads a JPEG file into memory, replacing what it
// held. A load that fails throws and keeps the previous picture.
class TJPEGImage
{
public:
    // Null when the decoder cannot be set up.
    static std::unique_ptr<TJPEGImage> Create();
    ~TJPEGImage();

    TJPEGImage(const TJPEGImage&) = delete;
    TJPEGImage& operator=(const TJPEGImage&) = delete;

    // Throws EFOpenError when the file cannot be opened or read, and
    // EInvalidGraphic when it is not a whole, sound JPEG picture within limits.
    // Both messages name the path exactly as given.
    void LoadFromFile(const QString& path);

    const QImage& Picture() const { return Content; }

private:
    TJPEGImage() = default;

    void* Decoder = nullptr;
    QImage Content;
};
