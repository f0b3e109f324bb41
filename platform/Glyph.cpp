#include "Glyph.h"

#include "PngPixmap.h"

namespace {

// QIcon never draws a picture bigger than it is, but it shrinks one smoothly:
// each state comes at four times its size too, so the glyph grows with a
// larger icon size, its pixels kept square.
void AddGlyph(QIcon& icon, const QPixmap& glyph, QIcon::Mode mode)
{
    icon.addPixmap(glyph, mode);
    icon.addPixmap(glyph.scaled(glyph.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation), mode);
}

} // namespace

QIcon GlyphIcon(const QString& stripPath)
{
    const QPixmap strip = PngPixmap(stripPath);
    const int side = strip.height();
    QIcon icon;
    if (side <= 0)
        return icon;
    AddGlyph(icon, strip.copy(0, 0, side, side), QIcon::Normal);
    if (strip.width() >= 2 * side)
        AddGlyph(icon, strip.copy(side, 0, side, side), QIcon::Disabled);
    return icon;
}
