// The desktop's own style, less the menu bar's overflow arrow. QMenuBar asks
// for that icon as it is built, and loading it makes Qt open every image
// plug-in installed before the first frame. The game's window has a fixed
// width that its three menus fit, so the arrow is never shown.
#pragma once

#include <QProxyStyle>

namespace vesk {

class MenuBarStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace vesk
