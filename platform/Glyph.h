#pragma once

#include <QIcon>
#include <QString>

// A speed-button glyph: one strip holding the normal picture on the left and
// the greyed one on the right, each square. It is drawn at any icon size.
QIcon GlyphIcon(const QString& stripPath);
