#include "ImageControl.h"

#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    CoverTimer.setSingleShot(true);
    connect(&CoverTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void TImage::SetPicture(const QImage& picture)
{
    Copy = picture;
    CoverTimer.stop();
    update();
}

void TImage::Cover(const QImage& cover, std::chrono::milliseconds time)
{
    CoverPicture = cover;
    CoverTimer.start(time);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& shown = CoverTimer.isActive() ? CoverPicture : Copy;
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), shown);
}
