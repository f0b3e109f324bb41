#include "RulesBox.h"

TRulesBox::TRulesBox(QWidget* owner)
    : QDialog(owner)
{
    setupUi(this);
    // A screen reader announces the text by the window's name.
    Rules->setAccessibleName(windowTitle());
}
