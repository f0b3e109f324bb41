#pragma once

#include <QProxyStyle>

// The look every window is drawn to: Qt's Fusion. A menu bar or tool bar asks
// it for its overflow arrows as it is made; Qt keeps those as PNG files and
// would ask every image plugin about each first, loading them all, so they
// are read here as PNG.
class TFusionStyle : public QProxyStyle
{
    Q_OBJECT
public:
    TFusionStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
