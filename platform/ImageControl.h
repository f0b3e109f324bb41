#pragma once

#include <QImage>
#include <QWidget>

// An image control that keeps its own copy of the picture it was given and
// stretches it over its whole area, whatever the proportions.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return Copy; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Copy;
};
