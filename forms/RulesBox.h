#pragma once

#include "ui_RulesBox.h"

#include <QDialog>

// The rules of the game and its keys, in a few lines.
class TRulesBox : public QDialog, public Ui::TRulesBox
{
    Q_OBJECT
public:
    // At factor times the size it was drawn at: its text, and the width it wraps at.
    explicit TRulesBox(QWidget* owner = nullptr, double factor = 1.0);
};
