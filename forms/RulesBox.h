#pragma once

#include "ui_RulesBox.h"

#include <QDialog>

// The rules of the game and its keys, in a few lines.
class TRulesBox : public QDialog, public Ui::TRulesBox
{
    Q_OBJECT
public:
    explicit TRulesBox(QWidget* owner = nullptr);
};
