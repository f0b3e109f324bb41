// Draws every picture the program ships: the tool-bar glyph strips, the
// About box beach ball and the traffic-light icon in all theme sizes.
// Everything is plain vector drawing with fixed numbers, so a rerun gives
// byte-identical files and the PNGs can be reviewed like sources.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace {

const QColor kOutline(0x2a, 0x2b, 0x30);

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPen outlinePen()
{
    return QPen(kOutline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

class Writer {
public:
    explicit Writer(QString root) : root_(std::move(root)) {}

    void png(const QImage& image, const QString& relative)
    {
        const QString path = prepare(relative);
        // PNG holds straight alpha; unpremultiply once, here, explicitly.
        if (path.isEmpty() || !image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            fail(relative);
    }

    void text(const QByteArray& content, const QString& relative)
    {
        const QString path = prepare(relative);
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(content) != content.size())
            fail(relative);
    }

    bool ok() const { return ok_; }

private:
    QString prepare(const QString& relative)
    {
        const QString path = QDir(root_).filePath(relative);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return {};
        return path;
    }

    void fail(const QString& relative)
    {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(relative));
        ok_ = false;
    }

    QString root_;
    bool ok_ = true;
};

// Tool-bar glyphs, drawn on a 16-unit grid. Outlines are one unit wide and
// sit on half units so they land on whole pixels at 16x16.

using GlyphPainter = void (*)(QPainter&);

void drawDoor(QPainter& p)
{
    // Frame around the doorway.
    p.setPen(outlinePen());
    p.setBrush(QColor(0x6e, 0x42, 0x20));
    p.drawRect(QRectF(6.5, 3.5, 8, 11));

    // Daylight through the opening.
    QLinearGradient light(0, 5, 0, 14);
    light.setColorAt(0, QColor(0xff, 0xfb, 0xe2));
    light.setColorAt(1, QColor(0xff, 0xd2, 0x4d));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(QRectF(8, 5, 5, 9));

    // The leaf, swung open towards the viewer: its free edge is nearer and
    // so looks taller than the hinged one.
    const QPolygonF leaf{{QPointF(7.5, 4.5), QPointF(2.5, 0.5), QPointF(2.5, 15.5), QPointF(7.5, 14.5)}};
    QLinearGradient wood(2.5, 0, 7.5, 0);
    wood.setColorAt(0, QColor(0xde, 0x9c, 0x56));
    wood.setColorAt(1, QColor(0xb0, 0x6c, 0x34));
    p.setPen(outlinePen());
    p.setBrush(wood);
    p.drawPolygon(leaf);

    // Knob.
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QRectF(3.3, 8, 1.4, 1.6));
}

void drawPhone(QPainter& p)
{
    // Ringing marks either side of the handset.
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-0.5, 0.5, 17, 13), 120 * 16, 40 * 16);
    p.drawArc(QRectF(-0.5, 0.5, 17, 13), 20 * 16, 40 * 16);

    // Body: a low trapezoid with a dial.
    QPainterPath body;
    body.moveTo(4.5, 7.5);
    body.lineTo(11.5, 7.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    QLinearGradient red(0, 7, 0, 15);
    red.setColorAt(0, QColor(0xf0, 0x52, 0x45));
    red.setColorAt(1, QColor(0xb8, 0x1f, 0x1a));
    p.setPen(outlinePen());
    p.setBrush(red);
    p.drawPath(body);

    p.setBrush(QColor(0xfb, 0xf1, 0xde));
    p.drawEllipse(QPointF(8, 11.5), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(8, 11.5), 0.7, 0.7);

    // Handset in its cradle: a bar with flared ear- and mouthpieces.
    QPainterPath handset;
    handset.moveTo(1.5, 8.5);
    handset.lineTo(2.0, 5.5);
    handset.cubicTo(3.0, 3.5, 5.0, 3.5, 8.0, 3.5);
    handset.cubicTo(11.0, 3.5, 13.0, 3.5, 14.0, 5.5);
    handset.lineTo(14.5, 8.5);
    handset.lineTo(11.0, 8.5);
    handset.lineTo(10.5, 6.5);
    handset.lineTo(5.5, 6.5);
    handset.lineTo(5.0, 8.5);
    handset.closeSubpath();
    QLinearGradient shine(0, 3, 0, 9);
    shine.setColorAt(0, QColor(0xff, 0x7a, 0x6c));
    shine.setColorAt(1, QColor(0xc8, 0x28, 0x20));
    p.setPen(outlinePen());
    p.setBrush(shine);
    p.drawPath(handset);
}

void drawHand(QPainter& p)
{
    // Sleeve cuff.
    p.setPen(outlinePen());
    p.setBrush(QColor(0x5b, 0x8d, 0xd6));
    p.drawRect(QRectF(0.5, 5.5, 3, 9));

    // Fist and pointing finger as one outline, so no seam shows between them.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(3.5, 5.5, 7, 9), 2, 2);
    hand.addRoundedRect(QRectF(6.5, 5.5, 9, 3), 1.5, 1.5);
    hand.setFillRule(Qt::WindingFill);
    QLinearGradient skin(0, 5, 0, 15);
    skin.setColorAt(0, QColor(0xfc, 0xdb, 0xb4));
    skin.setColorAt(1, QColor(0xee, 0xb5, 0x82));
    p.setBrush(skin);
    p.drawPath(hand.simplified());

    // Underside of the pointing finger, then the gaps between the curled
    // ones in a softer tone so the fist does not go dark.
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7, 8.5), QPointF(10.5, 8.5));
    p.setPen(QPen(QColor(0xb0, 0x6a, 0x3c), 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7.5, 10.5), QPointF(10, 10.5));
    p.drawLine(QPointF(7.5, 12.5), QPointF(10, 12.5));
}

QImage renderGlyph(GlyphPainter draw)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image;
}

// The disabled look of a tool button: grey, washed out towards the window
// colour, a little see-through.
QImage greyed(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int grey = qGray(pixel);
            const int value = 118 + grey * 128 / 255;
            line[x] = qRgba(value, value, value, qAlpha(pixel) * 200 / 255);
        }
    }
    return image;
}

QImage glyphStrip(GlyphPainter draw)
{
    const QImage normal = renderGlyph(draw);
    QImage strip = blank(32, 16);
    QPainter p(&strip);
    p.drawImage(0, 0, normal);
    p.drawImage(16, 0, greyed(normal));
    p.end();
    return strip;
}

// Beach ball: six panels running from a pole tilted towards the viewer.
// The panel edges are real meridians of a sphere, projected, so they curve
// the way they would on a ball.

struct Vec3 {
    double x, y, z;
};

Vec3 operator*(double k, Vec3 v) { return {k * v.x, k * v.y, k * v.z}; }
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

Vec3 normalized(Vec3 v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return (1.0 / length) * v;
}

Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

QImage beachBall()
{
    constexpr double pi = std::numbers::pi;
    constexpr int size = 32;
    const QPointF centre(16, 16);
    const double radius = 15;

    // Screen axes: x right, y down, z towards the viewer.
    const Vec3 pole = normalized({-0.22, -0.42, 0.88});
    const Vec3 east = normalized(cross(pole, {0, 0, 1}));
    const Vec3 north = cross(east, pole);

    auto onSphere = [&](double longitude, double latitude) {
        return std::cos(latitude) * (std::cos(longitude) * east + std::sin(longitude) * north)
            + std::sin(latitude) * pole;
    };
    auto toScreen = [&](Vec3 v) { return centre + radius * QPointF(v.x, v.y); };

    // Each meridian leaves the visible half exactly once; this is where.
    auto horizonLatitude = [&](double longitude) {
        const Vec3 equator = onSphere(longitude, 0);
        return std::atan(-equator.z / pole.z);
    };

    // The two white panels sit opposite each other, as on a real ball.
    const QColor white(0xfa, 0xfa, 0xf5);
    const std::array<QColor, 6> colours{
        white, QColor(0xfb, 0xd0, 0x2c), QColor(0x3c, 0xb0, 0x4a),
        white, QColor(0x2f, 0x6f, 0xd8), QColor(0xe5, 0x33, 0x2a)};
    constexpr int steps = 24;

    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    p.setClipPath(disc);
    // A faint seam keeps the white panels apart from their neighbours.
    p.setPen(QPen(QColor(0, 0, 0, 45), 0.5));

    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double from = 2 * pi * i / colours.size();
        const double to = 2 * pi * (i + 1) / colours.size();
        const double fromEnd = horizonLatitude(from);
        const double toEnd = horizonLatitude(to);

        QPolygonF panel;
        for (int s = 0; s <= steps; ++s)
            panel << toScreen(onSphere(from, pi / 2 + (fromEnd - pi / 2) * s / steps));
        const Vec3 a = onSphere(from, fromEnd);
        const Vec3 b = onSphere(to, toEnd);
        const double startAngle = std::atan2(a.y, a.x);
        double sweep = std::atan2(b.y, b.x) - startAngle;
        if (sweep > pi)
            sweep -= 2 * pi;
        if (sweep < -pi)
            sweep += 2 * pi;
        for (int s = 1; s < steps; ++s) {
            const double angle = startAngle + sweep * s / steps;
            panel << centre + radius * QPointF(std::cos(angle), std::sin(angle));
        }
        for (int s = steps; s >= 0; --s)
            panel << toScreen(onSphere(to, pi / 2 + (toEnd - pi / 2) * s / steps));
        p.setBrush(colours[i]);
        p.drawPolygon(panel);
    }

    // White cap over the pole where the panels meet.
    QPolygonF cap;
    for (int s = 0; s < 48; ++s)
        cap << toScreen(onSphere(2 * pi * s / 48, 1.27));
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.6));
    p.setBrush(white);
    p.drawPolygon(cap);
    p.setPen(Qt::NoPen);

    // Roundness: darker towards the lower right, then a glossy highlight.
    QRadialGradient shade(centre + QPointF(-5, -6), 22);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.55, QColor(0, 0, 0, 10));
    shade.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);

    const QPointF shine = centre + QPointF(-7, -5.5);
    QRadialGradient gloss(shine, 4);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 230));
    gloss.setColorAt(0.35, QColor(255, 255, 255, 140));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(shine, 4, 4);

    p.setClipping(false);
    p.setPen(outlinePen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.end();
    return image;
}

// Program icon: a traffic light with all three lamps lit. The geometry lives
// on a 32-unit grid shared by the raster sizes and the SVG, so they match.

struct LampStyle {
    QPointF centre;
    QColor core;
    QColor colour;
    QColor rim;
};

const QRectF kHousing(10, 1, 12, 30);
constexpr double kHousingRadius = 3;
constexpr double kLampRadius = 3.9;
constexpr double kSocketRadius = kLampRadius + 0.5;
constexpr double kGlowRadius = kLampRadius + 3;
constexpr QPointF kLensFocus(-1.1, -1.3);
const QColor kHousingLight(0x58, 0x60, 0x6a);
const QColor kHousingDark(0x2a, 0x2e, 0x34);
const QColor kHousingEdge(0x14, 0x16, 0x19);
const QColor kSocket(0x0e, 0x10, 0x12);

const std::array<LampStyle, 3> kLamps{{
    {QPointF(16, 7), QColor(0xff, 0xe0, 0xd8), QColor(0xf0, 0x3a, 0x2e), QColor(0x9a, 0x14, 0x10)},
    {QPointF(16, 16), QColor(0xff, 0xf6, 0xd0), QColor(0xff, 0xb0, 0x1e), QColor(0xb0, 0x62, 0x00)},
    {QPointF(16, 25), QColor(0xe4, 0xff, 0xe4), QColor(0x3c, 0xd0, 0x50), QColor(0x12, 0x7a, 0x28)},
}};

QGradientStops bodyStops()
{
    return {{0, kHousingLight}, {0.45, kHousingDark}, {1, kHousingDark}};
}

// Light the lamp throws onto the housing around it.
QGradientStops glowStops(const LampStyle& lamp)
{
    QColor near = lamp.colour;
    near.setAlpha(150);
    QColor far = lamp.colour;
    far.setAlpha(0);
    return {{kLampRadius / kGlowRadius, near}, {1, far}};
}

QGradientStops lensStops(const LampStyle& lamp)
{
    return {{0, lamp.core}, {0.2, lamp.core}, {0.6, lamp.colour}, {1, lamp.rim}};
}

// Hoods shading each lamp, flaring out beside the housing.
QPolygonF hood(const LampStyle& lamp, bool left)
{
    const double y = lamp.centre.y() - kLampRadius - 0.5;
    if (left)
        return QPolygonF{{QPointF(10, y), QPointF(7, y), QPointF(10, y + 5)}};
    return QPolygonF{{QPointF(22, y), QPointF(25, y), QPointF(22, y + 5)}};
}

// The housing's outline is stroked inside its edge, so the edge stays on the
// pixel grid at every size.
QRectF housingStroke(double outline)
{
    const double inset = outline / 2;
    return kHousing.adjusted(inset, inset, -inset, -inset);
}

// Outlines stay one pixel wide at small sizes and grow slowly after that.
double outlineUnits(int size)
{
    const double pixels = std::max(1.0, std::round(size * 0.75 / 32));
    return pixels * 32 / size;
}

void drawTrafficLight(QPainter& p, double outline)
{
    QLinearGradient body(kHousing.left(), 0, kHousing.right(), 0);
    body.setStops(bodyStops());
    p.setPen(QPen(kHousingEdge, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    for (const LampStyle& lamp : kLamps) {
        p.drawPolygon(hood(lamp, true));
        p.drawPolygon(hood(lamp, false));
    }
    const QRectF housing = housingStroke(outline);
    const double radius = kHousingRadius - outline / 2;
    p.drawRoundedRect(housing, radius, radius);

    QPainterPath inside;
    inside.addRoundedRect(housing, radius, radius);
    p.setClipPath(inside);
    p.setPen(Qt::NoPen);
    for (const LampStyle& lamp : kLamps) {
        QRadialGradient glow(lamp.centre, kGlowRadius);
        glow.setStops(glowStops(lamp));
        p.setBrush(glow);
        p.drawEllipse(lamp.centre, kGlowRadius, kGlowRadius);
    }
    p.setClipping(false);

    for (const LampStyle& lamp : kLamps) {
        p.setBrush(kSocket);
        p.drawEllipse(lamp.centre, kSocketRadius, kSocketRadius);
        QRadialGradient lens(lamp.centre, kLampRadius, lamp.centre + kLensFocus);
        lens.setStops(lensStops(lamp));
        p.setBrush(lens);
        p.drawEllipse(lamp.centre, kLampRadius, kLampRadius);
    }
}

QImage trafficLight(int size)
{
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    drawTrafficLight(p, outlineUnits(size));
    p.end();
    return image;
}

// The same drawing once more as SVG, for the scalable theme icon.

QString num(double value)
{
    return QString::number(value, 'g', 6);
}

QString svgStops(const QGradientStops& stops)
{
    QString out;
    for (const auto& [offset, colour] : stops) {
        out += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"").arg(num(offset), colour.name(QColor::HexRgb));
        if (colour.alpha() != 255)
            out += QStringLiteral(" stop-opacity=\"%1\"").arg(num(colour.alphaF()));
        out += QStringLiteral("/>\n");
    }
    return out;
}

QString svgCircle(QPointF centre, double radius, const QString& fill)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>")
        .arg(num(centre.x()), num(centre.y()), num(radius), fill);
}

QByteArray trafficLightSvg()
{
    constexpr double outline = 0.75;
    const QRectF housing = housingStroke(outline);
    const QString housingRect = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"/>")
                                    .arg(num(housing.x()), num(housing.y()), num(housing.width()),
                                         num(housing.height()), num(kHousingRadius - outline / 2));

    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
        "  <defs>\n");
    svg += QStringLiteral("    <linearGradient id=\"body\" gradientUnits=\"userSpaceOnUse\" x1=\"%1\" y1=\"0\" x2=\"%2\" y2=\"0\">\n")
               .arg(num(kHousing.left()), num(kHousing.right()));
    svg += svgStops(bodyStops());
    svg += QStringLiteral("    </linearGradient>\n");
    svg += QStringLiteral("    <clipPath id=\"inside\">%1</clipPath>\n").arg(housingRect);
    for (std::size_t i = 0; i < kLamps.size(); ++i) {
        const LampStyle& lamp = kLamps[i];
        svg += QStringLiteral("    <radialGradient id=\"glow%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" r=\"%4\">\n")
                   .arg(i)
                   .arg(num(lamp.centre.x()), num(lamp.centre.y()), num(kGlowRadius));
        svg += svgStops(glowStops(lamp));
        svg += QStringLiteral("    </radialGradient>\n");
        const QPointF focus = lamp.centre + kLensFocus;
        svg += QStringLiteral("    <radialGradient id=\"lens%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\">\n")
                   .arg(i)
                   .arg(num(lamp.centre.x()), num(lamp.centre.y()), num(kLampRadius), num(focus.x()), num(focus.y()));
        svg += svgStops(lensStops(lamp));
        svg += QStringLiteral("    </radialGradient>\n");
    }
    svg += QStringLiteral("  </defs>\n");

    svg += QStringLiteral("  <g fill=\"url(#body)\" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\">\n")
               .arg(kHousingEdge.name(QColor::HexRgb), num(outline));
    for (const LampStyle& lamp : kLamps) {
        for (bool left : {true, false}) {
            QStringList points;
            for (const QPointF& point : hood(lamp, left))
                points << num(point.x()) + u',' + num(point.y());
            svg += QStringLiteral("    <polygon points=\"%1\"/>\n").arg(points.join(u' '));
        }
    }
    svg += QStringLiteral("    %1\n  </g>\n").arg(housingRect);

    svg += QStringLiteral("  <g clip-path=\"url(#inside)\">\n");
    for (std::size_t i = 0; i < kLamps.size(); ++i)
        svg += QStringLiteral("    %1\n").arg(svgCircle(kLamps[i].centre, kGlowRadius, QStringLiteral("url(#glow%1)").arg(i)));
    svg += QStringLiteral("  </g>\n");

    for (std::size_t i = 0; i < kLamps.size(); ++i) {
        svg += QStringLiteral("  %1\n").arg(svgCircle(kLamps[i].centre, kSocketRadius, kSocket.name(QColor::HexRgb)));
        svg += QStringLiteral("  %1\n").arg(svgCircle(kLamps[i].centre, kLampRadius, QStringLiteral("url(#lens%1)").arg(i)));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen REPO_ROOT\n");
        return 2;
    }
    Writer out(QString::fromLocal8Bit(argv[1]));
    out.png(glyphStrip(drawDoor), "forms/glyphs/door.png");
    out.png(glyphStrip(drawPhone), "forms/glyphs/phone.png");
    out.png(glyphStrip(drawHand), "forms/glyphs/hand.png");
    out.png(beachBall(), "forms/about/beachball.png");

    out.png(trafficLight(32), "app/icons/zeradeza-32.png");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        out.png(trafficLight(size),
                QStringLiteral("app/icons/hicolor/%1x%1/apps/org.zeradeza.Zeradeza.png").arg(size));
    out.text(trafficLightSvg(), "app/icons/hicolor/scalable/apps/org.zeradeza.Zeradeza.svg");
    return out.ok() ? 0 : 1;
}
