// The desktop's own style, less the menu bar's overflow arrow. QMenuBar asks
// for that icon as it is built, and loading it makes Qt open every image
// plug-in installed before the first frame. The game's window has a fixed
// width that its three menus fit, so the arrow is never shown. And the menu
// bar answers Alt on every desktop.
#pragma once

#include <QProxyStyle>

namespace vesk {

class MenuBarStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // Alt alone takes the keyboard to the menu bar, on every desktop: Qt's
    // own menu-bar navigation (arrows walk it, Enter chooses, Esc leaves).
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace vesk
