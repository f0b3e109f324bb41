#include "FusionStyle.h"

#include "PngPixmap.h"

#include <QGuiApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Where Qt's common style keeps the arrows, at each size it draws them.
QStringList OverflowArrowFiles(QStyle::StandardPixmap which, bool rightToLeft)
{
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    QStringList files;
    if (which == QStyle::SP_ToolBarHorizontalExtensionButton) {
        const QString stem = rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-");
        for (int size : {8, 16, 32})
            files << folder + stem + QString::number(size) + QStringLiteral(".png");
    } else if (which == QStyle::SP_ToolBarVerticalExtensionButton) {
        for (int size : {5, 10, 20})
            files << folder + QStringLiteral("toolbar-ext-v-%1.png").arg(size);
    }
    return files;
}

} // namespace

TFusionStyle::TFusionStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QIcon TFusionStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    QIcon icon;
    for (const QString& file : OverflowArrowFiles(which, rightToLeft)) {
        const QPixmap arrow = PngPixmap(file);
        // A Qt that keeps them elsewhere finds them itself.
        if (arrow.isNull())
            return QProxyStyle::standardIcon(which, option, widget);
        icon.addPixmap(arrow);
    }
    return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
}
