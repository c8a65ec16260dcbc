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

    // `press` runs when the key goes down, `release` (if any) when it comes
    // up. The keypad counts as the main keyboard; other modifiers must match.
    void Bind(QKeyCombination key, std::function<void()> press, std::function<void()> release = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QKeyCombination key;
        std::function<void()> press;
        std::function<void()> release;
    };

    const Binding* Find(QKeyCombination key) const;

    QWidget* window_;
    std::vector<Binding> bindings_;
};

// The game's keys, each bound to the window command of the control it
// stands for; the controls' tooltips name their keys.
void BindMainWindowKeys(KeyCommands& keys, MainWindow& window);

}  // namespace vesk
