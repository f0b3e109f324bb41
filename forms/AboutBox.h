#pragma once

#include "ScaledForm.h"
#include "ui_AboutBox.h"

#include <QDialog>

#include <optional>

// The credits window, opened modally from the main window's menu. Closing it
// only hides it, so every opening shows the same window again.
class TAboutBox : public QDialog, public Ui::TAboutBox
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);
    ~TAboutBox() override;

    // Draws the box at factor times the design's scale, centred again.
    void SetScale(double factor);

private:
    void Centre();

    std::optional<TScaledForm> Scaling;
};

extern TAboutBox* AboutBox;
