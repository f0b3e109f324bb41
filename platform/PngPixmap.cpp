#include "PngPixmap.h"

#include <QImageReader>

QPixmap PngPixmap(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
