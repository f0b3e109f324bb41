#pragma once

#include <QPixmap>
#include <QString>

// One of our own PNG pictures (glyphs, icons), read as PNG from the start.
// Read by file name alone, Qt first asks every image plugin whether it reads
// the file, loading each (and the JPEG library) for nothing.
QPixmap PngPixmap(const QString& path);
