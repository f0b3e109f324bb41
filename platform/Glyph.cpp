#include "Glyph.h"

#include "PngPixmap.h"

QIcon GlyphIcon(const QString& stripPath)
{
    const QPixmap strip = PngPixmap(stripPath);
    const int side = strip.height();
    QIcon icon;
    if (side <= 0)
        return icon;
    icon.addPixmap(strip.copy(0, 0, side, side), QIcon::Normal);
    if (strip.width() >= 2 * side)
        icon.addPixmap(strip.copy(side, 0, side, side), QIcon::Disabled);
    return icon;
}
