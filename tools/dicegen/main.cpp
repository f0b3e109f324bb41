// Draws the seven die pictures, Pictures/0.jpg (blank) to Pictures/6.jpg.
// Usage: dicegen OUTDIR

#include <turbojpeg.h>

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Twice the size the die is shown at, so that it stays crisp when scaled down.
constexpr int Width = 152;
// Together with Width this puts the image centre at (76, 75), which is also the centre of
// TDiePainter::Body.
constexpr int Height = 150;
constexpr int Quality = 92;

// Pip places on a 3 x 3 grid, -1, 0 or +1 from the centre.
using Pip = std::pair<int, int>;
using Face = std::vector<Pip>;

// Rows count downwards as in Qt, so {1, -1} is the top right pip. Zero falls to the default and
// gives the blank face.
Face PipsFor(int value)
{
    switch (value) {
    case 1: return {{0, 0}};
    case 2: return {{1, -1}, {-1, 1}};
    case 3: return {{1, -1}, {0, 0}, {-1, 1}};
    case 4: return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5: return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    case 6: return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    default: return {};
    }
}

class TDiePainter
{
public:
    QImage Draw(int value) const;

private:
    void DrawBody(QPainter& painter) const;
    void DrawPip(QPainter& painter, QPointF centre, qreal radius, QColor dark, QColor light) const;

    // The inset leaves a 140 x 140 square at (6, 5). The outline pen is 2 wide and centred on the
    // path, so its stroke just fills the 142 square.
    const QRectF Body = QRectF(5, 4, 142, 142).adjusted(1, 1, -1, -1);
    const qreal Corner = 24;
    const qreal Spacing = 38;
};

QImage TDiePainter::Draw(int value) const
{
    // Encode reads the pixels as four bytes with the last one ignored, so this format and
    // TJPF_BGRX must change together. JPEG has no transparency, hence the opaque background fill.
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(0xEF, 0xEF, 0xEF));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBody(painter);

    // With the centre at (76, 75) and a spacing of 38, pip {1, -1} lands at (114, 37).
    const QPointF centre = Body.center();
    for (const auto& [column, row] : PipsFor(value)) {
        const QPointF at = centre + QPointF(column * Spacing, row * Spacing);
        // The single pip is red and larger, as on most dice.
        if (value == 1)
            DrawPip(painter, at, 17, QColor(0x9E, 0x10, 0x16), QColor(0xD8, 0x2A, 0x2E));
        else
            DrawPip(painter, at, 13, QColor(0x14, 0x14, 0x14), QColor(0x3E, 0x3E, 0x40));
    }
    return image;
}

void TDiePainter::DrawBody(QPainter& painter) const
{
    QPainterPath outline;
    outline.addRoundedRect(Body, Corner, Corner);

    // Lit from the top left: white there, ivory towards the far corner.
    QLinearGradient face(Body.topLeft(), Body.bottomRight());
    face.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    face.setColorAt(0.55, QColor(0xFB, 0xF8, 0xEF));
    face.setColorAt(1.0, QColor(0xEC, 0xE4, 0xCE));
    painter.fillPath(outline, face);

    // A faint darkening towards the rim rounds the edges off.
    QRadialGradient rim(Body.center() - QPointF(10, 10), Body.width() * 0.78);
    // The gradient starts from (66, 65) with radius 109.2 and stays clear up to about 78.6. The
    // top left corner is some 75 away and keeps its colour, while the bottom right one, at about
    // 103, gets most of the tint.
    rim.setColorAt(0.0, QColor(0, 0, 0, 0));
    rim.setColorAt(0.72, QColor(0, 0, 0, 0));
    rim.setColorAt(1.0, QColor(0x60, 0x50, 0x30, 46));
    painter.fillPath(outline, rim);

    painter.setPen(QPen(QColor(0x3A, 0x36, 0x30), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void TDiePainter::DrawPip(QPainter& painter, QPointF centre, qreal radius, QColor dark, QColor light) const
{
    // Pips are hollows: shadowed at the top left, catching light at the bottom right.
    QRadialGradient hollow(centre + QPointF(radius * 0.3, radius * 0.35), radius * 1.25);
    // The gradient centre is shifted to the lower right. For radius 13 it reaches 16.25, short of
    // the far upper left rim at about 19, so that side is fully dark.
    hollow.setColorAt(0.0, light);
    hollow.setColorAt(1.0, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hollow);
    painter.drawEllipse(centre, radius, radius);

    painter.setPen(QPen(dark.darker(140), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel in, so the 1 wide stroke ends at the pip's radius.
    painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
}

struct TJDeleter
{
    void operator()(void* handle) const { tjDestroy(handle); }
};

struct TJBufferDeleter
{
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// Returns an empty array on failure; the reason stays with the encoder, where main reads it.
QByteArray Encode(void* encoder, const QImage& image)
{
    // A null buffer makes the library allocate one itself, which is why it must go back through
    // tjFree.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const int result = tjCompress2(encoder, image.constBits(), image.width(), static_cast<int>(image.bytesPerLine()),
                                   image.height(), TJPF_BGRX, &buffer, &size, TJSAMP_444, Quality,
                                   TJFLAG_ACCURATEDCT);
    // Takes ownership before the result is checked, so the early return frees the buffer as well.
    const std::unique_ptr<unsigned char, TJBufferDeleter> owned(buffer);
    if (result != 0)
        return {};
    // This constructor copies the bytes, which is needed because the buffer is freed on return.
    return QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QDir out(QFile::decodeName(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "Cannot create %s\n", argv[1]);
        return 1;
    }

    const std::unique_ptr<void, TJDeleter> encoder(tjInitCompress());
    if (!encoder) {
        // There is no handle to ask at this point, so the null argument fetches the library's
        // general error.
        std::fprintf(stderr, "Cannot set up the JPEG encoder: %s\n", tjGetErrorStr2(nullptr));
        return 1;
    }

    const TDiePainter painter;
    // One encoder serves all seven pictures. The first failure ends the run, and pictures already
    // committed stay in place.
    for (int value = 0; value <= 6; ++value) {
        const QString path = out.filePath(QString::number(value) + QStringLiteral(".jpg"));
        const QByteArray jpeg = Encode(encoder.get(), painter.Draw(value));
        if (jpeg.isEmpty()) {
            std::fprintf(stderr, "Cannot encode %s: %s\n", qPrintable(path), tjGetErrorStr2(encoder.get()));
            return 1;
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an earlier picture untouched.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit()) {
            std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
