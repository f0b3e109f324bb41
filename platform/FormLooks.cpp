#include "FormLooks.h"

#include <QLabel>
#include <QWidget>

void DrawDisabledAsEnabled(QWidget* panel)
{
    QPalette palette = panel->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
    panel->setPalette(palette);
}

void FitLabels(QWidget* parent)
{
    for (QLabel* label : parent->findChildren<QLabel*>())
        label->adjustSize();
}

void SetBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Most calls leave the face as it was; refitting costs a relayout.
    if (font == widget->font())
        return;
    widget->setFont(font);
    FitLabels(widget);
}

QPalette EveryColourSet(QPalette palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(label->sizeHint().width(), label->fontMetrics().height());
}
