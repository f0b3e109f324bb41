#pragma once

#include <QLabel>

class QAction;
class QMenu;
class QToolBar;

// The sign at the right end of the tool bar that the Partner is the computer,
// and how strong: «Компьютер: Мастер». It follows the menu items themselves,
// is there only while the computer plays, and a click opens the strength menu.
class TComputerLabel : public QLabel
{
    Q_OBJECT
public:
    TComputerLabel(QToolBar* toolBar, QAction* computerItem, QMenu* strengthMenu);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Follow();

    QAction* ComputerItem;
    QMenu* StrengthMenu;
    // The tool bar's items for the label and the room before it: hidden, they
    // leave the tool bar as designed.
    QAction* Space = nullptr;
    QAction* Item = nullptr;
};
