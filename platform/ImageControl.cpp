#include "ImageControl.h"

#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::SetPicture(const QImage& picture)
{
    Copy = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (Copy.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), Copy);
}
