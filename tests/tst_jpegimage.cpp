/*
 * Tests how a TJPEGImage loads pictures from disk, both the files it must refuse and those it must
 * show. Each slot is run once per row of its data function, and creates a new image for every row.
 * The rejection test loads a good picture, then the bad file, then another good one, so it covers
 * the error, the picture kept through it and the recovery after it. The synthetic files are
 * written under relative paths in a temporary current folder, while the die pictures come from the
 * project's own directory.
 */
#include "TestSupport.h"

#include "Exception.h"
#include "JPEGImage.h"
#include "JpegSamples.h"

#include <turbojpeg.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

// A scratch folder made the current one, so that relative paths can be given.
class TScratchFolder
{
public:
    TScratchFolder() : Previous(QDir::currentPath()) { QDir::setCurrent(Dir.path()); }
    // The destructor body runs before the members are destroyed, so the process has left the
    // folder by the time QTemporaryDir removes it.
    ~TScratchFolder() { QDir::setCurrent(Previous); }

private:
    QTemporaryDir Dir;
    QString Previous;
};

// The margins allow for JPEG loss: a red that decodes as (254, 2, 1) still counts, while a blend
// such as (128, 0, 127) does not.
bool Reddish(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool Bluish(QRgb pixel)
{
    return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
}

} // namespace

class TJPEGImageTest : public QObject
{
    Q_OBJECT
public:
    enum class Failure { OpenError, InvalidGraphic };
    // Registered with the meta-object system so that a failed QCOMPARE can print the enumerator's
    // name.
    Q_ENUM(Failure)
    enum class Centre { Blank, Pip, RedPip };
    Q_ENUM(Centre)

private slots:
    void rejectsBadFile_data();
    void rejectsBadFile();
    void loadsGoodPicture_data();
    void loadsGoodPicture();
    void loadsDiePicture_data();
    void loadsDiePicture();

private:
    struct TFailure
    {
        Failure kind;
        QString message;
    };
    static std::optional<TFailure> FailureOf(TJPEGImage& image, const QString& path);
};

// Turns the two expected exceptions into a value that can be compared, and gives nullopt when the
// load succeeds. An exception outside these two types is not caught here.
std::optional<TJPEGImageTest::TFailure> TJPEGImageTest::FailureOf(TJPEGImage& image, const QString& path)
{
    try {
        image.LoadFromFile(path);
    } catch (const EFOpenError& failure) {
        return TFailure{Failure::OpenError, QString::fromUtf8(failure.what())};
    } catch (const EInvalidGraphic& failure) {
        return TFailure{Failure::InvalidGraphic, QString::fromUtf8(failure.what())};
    }
    return std::nullopt;
}

void TJPEGImageTest::rejectsBadFile_data()
{
    QTest::addColumn<BadFile>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason"); // expected in the message; empty when the decoder words it

    const QByteArray good = EncodeJpeg(Noise(64, 48));
    const QString path = QStringLiteral("Pictures/3.jpg");

    // Each row streams its values in the order of the columns above, and the types must match them
    // exactly.
    QTest::newRow("missing") << BadFile::Missing << QByteArray() << path << Failure::OpenError
                             << "No such file or directory";
    QTest::newRow("missing, non-ASCII name") << BadFile::Missing << QByteArray()
                                             << QString::fromUtf8("Pictures/W\u00fcrfel \u2684.jpg")
                                             << Failure::OpenError << "No such file or directory";
    QTest::newRow("directory") << BadFile::Directory << QByteArray() << path << Failure::OpenError << "Is a directory";
    QTest::newRow("FIFO") << BadFile::Fifo << QByteArray() << path << Failure::OpenError << "Not a regular file";
    QTest::newRow("symlink to /dev/zero") << BadFile::DeviceLink << QByteArray() << path << Failure::OpenError
                                          << "Not a regular file";
    // The content itself is a valid picture, so the refusal has to come from the file's size.
    QTest::newRow("good picture padded past the size cap")
        << BadFile::Oversized << good << path << Failure::InvalidGraphic << "too large";

    QTest::newRow("empty") << BadFile::Content << QByteArray() << path << Failure::InvalidGraphic << "empty";
    QTest::newRow("only SOI") << BadFile::Content << QByteArray("\xFF\xD8", 2) << path << Failure::InvalidGraphic
                              << QString();
    QTest::newRow("tables only") << BadFile::Content << TablesOnly(good) << path << Failure::InvalidGraphic
                                 << "no image";
    QTest::newRow("truncated after the header")
        << BadFile::Content << good.left(ScanStart(good)) << path << Failure::InvalidGraphic << QString();
    // Integer arithmetic sets the cut: a file of 3000 bytes would keep its first 2000.
    QTest::newRow("truncated in the scan") << BadFile::Content << good.left(good.size() * 2 / 3) << path
                                           << Failure::InvalidGraphic << QString();
    QTest::newRow("corrupt entropy data")
        << BadFile::Content << WithCorruptScan(good) << path << Failure::InvalidGraphic << QString();
    QTest::newRow("PNG renamed") << BadFile::Content << Png() << path << Failure::InvalidGraphic << QString();
    // 65535 is the most a JPEG's 16-bit size field can hold. The product, 4294836225 pixels, no
    // longer fits a signed 32-bit integer.
    QTest::newRow("header claiming 65535 x 65535")
        << BadFile::Content << WithClaimedSize(good, 65535, 65535) << path << Failure::InvalidGraphic << QString();
    // Only 960000 pixels, far fewer than the 4000 x 4000 picture that must load, so a limit on
    // area alone would let this header through.
    QTest::newRow("header claiming 20000 x 48")
        << BadFile::Content << WithClaimedSize(good, 20000, 48) << path << Failure::InvalidGraphic << "too large";
    QTest::newRow("header claiming 8000 x 8000")
        << BadFile::Content << WithClaimedSize(good, 8000, 8000) << path << Failure::InvalidGraphic << "too large";
}

void TJPEGImageTest::rejectsBadFile()
{
    QFETCH(BadFile, setup);
    QFETCH(QByteArray, content);
    QFETCH(QString, path);
    QFETCH(Failure, failure);
    QFETCH(QString, reason);

    const TScratchFolder folder;
    // QFile does not create missing folders, so this one has to exist before anything is written
    // into it.
    QVERIFY(QDir().mkdir(QStringLiteral("Pictures")));
    // A short write counts as a failure too. The file is closed when the lambda returns, so the
    // bytes are on disk before anyone loads them.
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // The sizes 40 x 30, 50 x 20 and the bad rows' 64 x 48 all differ, so the size alone tells
    // which picture the image holds.
    QVERIFY(write(QStringLiteral("Pictures/before.jpg"), EncodeJpeg(Noise(40, 30))));
    QVERIFY(write(QStringLiteral("Pictures/after.jpg"), EncodeJpeg(Halves(50, 20))));

    QVERIFY(MakeBadFile(setup, path, content));

    const std::unique_ptr<TJPEGImage> image = TJPEGImage::Create();
    QVERIFY(image);
    image->LoadFromFile(QStringLiteral("Pictures/before.jpg"));
    const QImage before = image->Picture();
    QCOMPARE(before.size(), QSize(40, 30));

    const std::optional<TFailure> result = FailureOf(*image, path);
    // Has to come before the result is dereferenced: on failure the macro returns from the test.
    QVERIFY2(result, "a bad file loaded");
    QCOMPARE(result->kind, failure);
    const QString& message = result->message;
    const QString quoted = u'"' + path + u'"';
    if (failure == Failure::OpenError)
        QVERIFY2(message.startsWith(QStringLiteral("Cannot open file ") + quoted + QStringLiteral(": ")),
                 qPrintable(message));
    else
        QVERIFY2(message.startsWith(quoted + QStringLiteral(" is not a valid JPEG picture: ")), qPrintable(message));
    // Every string contains the empty one, so rows without a reason are held only to the prefix
    // above.
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(!message.endsWith(u'.'), qPrintable(message));

    // An equal key means the very same image data, not a reloaded copy that happens to look alike.
    QCOMPARE(image->Picture().cacheKey(), before.cacheKey());
    QCOMPARE(image->Picture(), before);

    // The failure leaves the decoder fit for the next picture.
    const std::optional<TFailure> next = FailureOf(*image, QStringLiteral("Pictures/after.jpg"));
    QVERIFY2(!next, next ? qPrintable(next->message) : "");
    QCOMPARE(image->Picture().size(), QSize(50, 20));
}

void TJPEGImageTest::loadsGoodPicture_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("subsampling");
    QTest::addColumn<int>("flags");

    QTest::newRow("one pixel") << 1 << 1 << int(TJSAMP_444) << 0;
    // Neither side is a multiple of the 8-pixel block: 123 = 15 * 8 + 3 and 45 = 5 * 8 + 5, so the
    // edge blocks are partly padding.
    QTest::newRow("non-square, odd sizes") << 123 << 45 << int(TJSAMP_444) << 0;
    QTest::newRow("tall, 4:2:0") << 37 << 301 << int(TJSAMP_420) << 0;
    QTest::newRow("progressive") << 200 << 150 << int(TJSAMP_422) << int(TJFLAG_PROGRESSIVE);
    // Sets a floor under the size limits: 16 million pixels must still load.
    QTest::newRow("4000 x 4000 photograph") << 4000 << 4000 << int(TJSAMP_420) << 0;
}

void TJPEGImageTest::loadsGoodPicture()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, subsampling);
    QFETCH(int, flags);

    const TScratchFolder folder;
    const QString path = QStringLiteral("picture.jpg");
    {
        // The inner block closes the file, flushing its buffer, before LoadFromFile opens the same
        // path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray jpeg = EncodeJpeg(Halves(width, height), subsampling, flags);
        // An empty array would pass the next comparison, as 0 bytes written equals size 0.
        QVERIFY(!jpeg.isEmpty());
        QCOMPARE(file.write(jpeg), jpeg.size());
    }

    const std::unique_ptr<TJPEGImage> image = TJPEGImage::Create();
    QVERIFY(image);
    image->LoadFromFile(path);
    const QImage& picture = image->Picture();
    QCOMPARE(picture.size(), QSize(width, height));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    // Away from the seam, where the colours blur together.
    if (width >= 4)
        QVERIFY(Reddish(picture.pixel(width / 4 - 1, height / 2)));
    // For 123 x 45 the red sample is at (29, 22) and the blue one at (122, 44). A single pixel has
    // no red half, so it is checked for blue alone.
    QVERIFY(Bluish(picture.pixel(width - 1, height - 1)));
}

void TJPEGImageTest::loadsDiePicture_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<Centre>("centre");

    // Of the faces, only the odd ones have a pip in the middle, and that of the 1 is red.
    QTest::newRow("blank") << 0 << Centre::Blank;
    QTest::newRow("1") << 1 << Centre::RedPip;
    QTest::newRow("2") << 2 << Centre::Blank;
    QTest::newRow("3") << 3 << Centre::Pip;
    QTest::newRow("4") << 4 << Centre::Blank;
    QTest::newRow("5") << 5 << Centre::Pip;
    QTest::newRow("6") << 6 << Centre::Blank;
}

void TJPEGImageTest::loadsDiePicture()
{
    QFETCH(int, value);
    QFETCH(Centre, centre);

    const std::unique_ptr<TJPEGImage> image = TJPEGImage::Create();
    QVERIFY(image);
    image->LoadFromFile(QStringLiteral(ZERADEZA_PICTURES_DIR "/%1.jpg").arg(value));
    const QImage& picture = image->Picture();
    QCOMPARE(picture.size(), QSize(152, 150));

    // The window's grey shows around the rounded corners.
    const QRgb corner = picture.pixel(0, 0);
    // 0xEF is 239, so each channel may lie from 234 to 244, which leaves room for compression
    // loss.
    QVERIFY(qAbs(qRed(corner) - 0xEF) < 6 && qAbs(qGreen(corner) - 0xEF) < 6 && qAbs(qBlue(corner) - 0xEF) < 6);

    const QRgb middle = picture.pixel(picture.width() / 2, picture.height() / 2);
    switch (centre) {
    case Centre::Blank:
        QVERIFY(qGray(middle) > 200);
        break;
    case Centre::Pip:
        QVERIFY(qGray(middle) < 100);
        break;
    case Centre::RedPip:
        // Grey cannot tell this pip from a dark one: qGray of (200, 0, 0) is 200 * 11 / 32 = 68.
        // The channels are therefore checked one by one.
        QVERIFY(qRed(middle) > 120 && qGreen(middle) < 80 && qBlue(middle) < 80);
        break;
    }
}

ZERADEZA_TEST_MAIN(TJPEGImageTest)
#include "tst_jpegimage.moc"
