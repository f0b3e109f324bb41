#pragma once

#include <turbojpeg.h>

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QString>

// Good and damaged JPEG files for the tests of the picture loader.

QByteArray EncodeJpeg(const QImage& picture, int subsampling = TJSAMP_444, int flags = 0);

// Red on the left, blue on the right: a channel mix-up shows at once.
QImage Halves(int width, int height);

// Noise compresses badly, so the scan is long enough to damage in its middle.
QImage Noise(int width, int height);

// Where the segment with the given marker starts, walking the segments from SOI.
qsizetype FindSegment(const QByteArray& jpeg, uchar marker);
// Where the entropy-coded data begins.
qsizetype ScanStart(const QByteArray& jpeg);

QByteArray WithClaimedSize(QByteArray jpeg, int width, int height);
QByteArray TablesOnly(const QByteArray& jpeg);
QByteArray WithCorruptScan(QByteArray jpeg);
QByteArray Png();

// The kinds of bad file a picture's path can lead to.
enum class BadFile { Content, Missing, Directory, Fifo, DeviceLink, Oversized };
Q_DECLARE_METATYPE(BadFile)

// Puts a bad file of the given kind at path: the content itself, nothing, a
// directory, a FIFO, a link to /dev/zero, or the content padded (sparsely)
// far past any sensible size.
bool MakeBadFile(BadFile kind, const QString& path, const QByteArray& content);
