/*
 * Overrides two style queries and passes every other query to the proxied style: the menu bar's
 * overflow-arrow icon comes back empty, and Alt navigation is always reported on.
 */
#include "ui/menu_bar_style.h"

#include <QIcon>

namespace vesk {

QIcon MenuBarStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace vesk
