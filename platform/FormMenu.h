#pragma once

class QMenu;
class QWidget;

// Every right-click in the form's client area, on any control, opens the
// form's own menu, not a control's; the menu key too.
void UseFormMenu(QWidget& form, QWidget& client, QMenu& menu);
