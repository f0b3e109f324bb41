#pragma once

#include "ui_AboutBox.h"

#include <QDialog>

// The credits window, opened modally from the main window's menu. Closing it
// only hides it, so every opening shows the same window again.
class TAboutBox : public QDialog, public Ui::TAboutBox
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner = nullptr);
    ~TAboutBox() override;
};

extern TAboutBox* AboutBox;
