#include "Glyph.h"

#include "PngPixmap.h"

#include <QIconEngine>
#include <QPainter>

#include <cmath>

namespace {

// QIcon never draws a picture bigger than it is. This one draws its glyph at
// any size, made only when asked for: grown by whole pixels, so they stay
// square, then shrunk smoothly to the size.
class TGlyphEngine : public QIconEngine
{
public:
    TGlyphEngine(QPixmap normal, QPixmap disabled)
        : Normal(std::move(normal)), Disabled(std::move(disabled))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QPixmap& glyph = mode == QIcon::Disabled && !Disabled.isNull() ? Disabled : Normal;
        if (glyph.isNull() || size == glyph.size() || size.isEmpty())
            return glyph;
        const double times = std::max(double(size.width()) / glyph.width(), double(size.height()) / glyph.height());
        return glyph.scaled(glyph.size() * int(std::ceil(times)), Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return Normal.size().scaled(size, Qt::KeepAspectRatio);
    }

    bool isNull() override { return Normal.isNull(); }
    QIconEngine* clone() const override { return new TGlyphEngine(*this); }

private:
    QPixmap Normal;
    QPixmap Disabled;
};

} // namespace

QIcon GlyphIcon(const QString& stripPath)
{
    const QPixmap strip = PngPixmap(stripPath);
    const int side = strip.height();
    if (side <= 0)
        return {};
    return QIcon(new TGlyphEngine(strip.copy(0, 0, side, side),
                                  strip.width() >= 2 * side ? strip.copy(side, 0, side, side) : QPixmap()));
}
