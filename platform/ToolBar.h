#pragma once

#include <QToolBar>

// A tool bar as our windows draw it: its buttons edge to edge, and a line
// along its top and bottom edges. Drawn by hand, since a style sheet would
// bring the whole style-sheet machinery into every start for two lines.
class TToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit TToolBar(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Pack();
};
