// The benchmark's yardstick: the least a Qt Widgets program of the game's
// shape costs. A main window with the game's client size under a one-item
// menu bar, a few labels and buttons, and nothing else: no art, no sound, no
// settings, no translations, only the default fonts.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare-window"));

    auto* face = new QWidget(&window);
    face->setFixedSize(638, 495);  // the game's client area
    window.setCentralWidget(face);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.menuBar()->addAction(QStringLiteral("Info"));

    const char* labels[] = {"Title", "Fuel", "Speed", "Monitor", "High Score"};
    int top = 8;
    for (const char* text : labels) {
        auto* label = new QLabel(QString::fromLatin1(text), face);
        label->setGeometry(360, top, 200, 24);
        top += 32;
    }
    const char* buttons[] = {"ON", "OFF", "START"};
    int left = 64;
    for (const char* text : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(text), face);
        button->setGeometry(left, 444, 80, 28);
        left += 96;
    }

    window.show();
    return QApplication::exec();
}
