// Prints where the desktop window's face places each named control, as JSON
// {"objectName": [left, top, width, height], ...} in pixels of the face, and
// the about box's and the new-record dialog's controls as "Form3_name" and
// "Form2_name" in pixels of their dialog, for the web page's test to compare
// its own boxes with.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "ui/about_box.h"
#include "ui/main_window_face.h"
#include "ui/new_record_dialog.h"

namespace {

const char* separator = "";

void PrintBoxes(QWidget& top, const QString& prefix) {
    top.show();
    QApplication::processEvents();
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisible()) continue;
        const QPoint at = widget->mapTo(&top, QPoint(0, 0));
        std::printf("%s\n  \"%s\": [%d, %d, %d, %d]", separator, qPrintable(prefix + widget->objectName()), at.x(),
                    at.y(), widget->width(), widget->height());
        separator = ",";
    }
    std::printf("%s\n  \"%s\": [0, 0, %d, %d]", separator, qPrintable(prefix + QStringLiteral("client")), top.width(),
                top.height());
    top.hide();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("{");
    vesk::MainWindowFace face;
    PrintBoxes(face, QString());
    vesk::AboutBox about;
    PrintBoxes(about, QStringLiteral("Form3_"));
    vesk::NewRecordDialog record(QStringLiteral("初級クラスの記録更新です。"), QStringLiteral("97"));
    PrintBoxes(record, QStringLiteral("Form2_"));
    std::printf("\n}\n");
    return 0;
}
