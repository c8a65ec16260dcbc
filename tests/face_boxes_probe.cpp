// Prints where the desktop window's face places each named control, as JSON
// {"objectName": [left, top, width, height], ...} in pixels of the face, for
// the web page's test to compare its own boxes with.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "ui/main_window_face.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vesk::MainWindowFace face;
    face.show();
    QApplication::processEvents();
    std::printf("{");
    const char* separator = "";
    for (const QWidget* widget : face.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisible()) continue;
        const QPoint at = widget->mapTo(&face, QPoint(0, 0));
        std::printf("%s\n  \"%s\": [%d, %d, %d, %d]", separator, qPrintable(widget->objectName()), at.x(), at.y(),
                    widget->width(), widget->height());
        separator = ",";
    }
    std::printf("\n}\n");
    return 0;
}
