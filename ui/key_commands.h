// The main window's keys. Each key runs the same command function as the
// control it stands for, whatever widget has the focus: the filter sits on
// the application, because a focused button would otherwise take Space for
// itself and the option buttons the arrow keys.
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace vesk {

class MainWindow;

class KeyCommands : public QObject {
public:
    // Watches the keys that reach `window` or any widget in it.
    explicit KeyCommands(QWidget* window);
    ~KeyCommands() override;

    // `press` runs when the key goes down. The keypad counts as the main
    // keyboard; other modifiers must match.
    void Bind(QKeyCombination key, std::function<void()> press);

    // A key that is held: `press` runs when it goes down and `release` when
    // it comes up, whatever modifiers are down meanwhile, so a Shift pressed
    // in between can neither lose the release nor let Space reach a button.
    void BindHeld(Qt::Key key, std::function<void()> press, std::function<void()> release);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QKeyCombination key;
        bool anyModifiers;
        std::function<void()> press;
        std::function<void()> release;
    };

    const Binding* Find(Qt::Key key, Qt::KeyboardModifiers modifiers) const;

    QWidget* window_;
    std::vector<Binding> bindings_;
};

// The game's keys, each bound to the window command of the control it
// stands for; the controls' tooltips name their keys.
void BindMainWindowKeys(KeyCommands& keys, MainWindow& window);

}  // namespace vesk
