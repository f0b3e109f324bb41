#pragma once

#include <QLineEdit>

// An edit box whose height follows its font: the text height plus 8 pixels,
// recomputed whenever the font changes (a bold side panel, say).
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitHeight();
};
