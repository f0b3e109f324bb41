#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <chrono>

// An image control that keeps its own copy of the picture it was given and
// stretches it over its whole area, whatever the proportions.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return Copy; }
    // Shows `cover` in place of the picture for a while, so that a picture
    // given again is seen to come again; a new picture ends it.
    void Cover(const QImage& cover, std::chrono::milliseconds time);
    bool Covered() const { return CoverTimer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Copy;
    QImage CoverPicture;
    QTimer CoverTimer;
};
