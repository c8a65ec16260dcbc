#include "ui/menu_bar_style.h"

#include <QIcon>

namespace vesk {

QIcon MenuBarStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace vesk
