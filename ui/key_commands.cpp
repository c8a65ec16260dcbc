#include "ui/key_commands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/replay_controller.h"
#include "ui/translation.h"

namespace vesk {

KeyCommands::KeyCommands(QWidget* window) : QObject(window), window_(window) {
    QApplication::instance()->installEventFilter(this);
}

KeyCommands::~KeyCommands() { QApplication::instance()->removeEventFilter(this); }

void KeyCommands::Bind(QKeyCombination key, std::function<void()> press) {
    bindings_.push_back({key, false, std::move(press), {}});
}

void KeyCommands::BindHeld(Qt::Key key, std::function<void()> press, std::function<void()> release) {
    bindings_.push_back({QKeyCombination(key), true, std::move(press), std::move(release)});
}

const KeyCommands::Binding* KeyCommands::Find(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    for (const Binding& binding : bindings_) {
        if (binding.key.key() != key) continue;
        if (binding.anyModifiers || binding.key.keyboardModifiers() == modifiers) return &binding;
    }
    return nullptr;
}

// Runs for every event of the program, so it decides on the event's type
// first: nothing else of a tick comes near the key lookup.
bool KeyCommands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Widgets only: a key first reaches the window system's window, then the
    // focused widget, and must be counted once.
    if (!watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != window_) return false;
    // A message box or dialog keeps its own keys, and the window's are off
    // until it has closed.
    if (QApplication::activeModalWidget() != nullptr) return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const Binding* binding = Find(Qt::Key(key->key()), modifiers);
    if (binding == nullptr) return false;
    // Held keys repeat; one physical press is one command. The repeats are
    // swallowed too, so no focused button acts on them either.
    if (key->isAutoRepeat()) return true;
    if (type == QEvent::KeyPress) {
        if (binding->press) binding->press();
    } else if (binding->release) {
        binding->release();
    }
    return true;
}

void BindMainWindowKeys(KeyCommands& keys, MainWindow& window) {
    const MainWindowControls& controls = window.Controls();
    MainWindow* w = &window;

    // Held down, the engine burns: the press is a click on ON, the release
    // a click on OFF.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Up}) {
        keys.BindHeld(
            key, [w] { w->EngineCommand(EngineButton::On); }, [w] { w->EngineCommand(EngineButton::Off); });
    }
    SetToolTip(controls.engine[0], VESK_TEXT("MainWindow", "点火: Space か ↑ を押している間"));
    SetToolTip(controls.engine[1], VESK_TEXT("MainWindow", "停止: Space か ↑ を離す"));

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) keys.Bind(key, [w] { w->StartCommand(); });
    SetToolTip(controls.start, VESK_TEXT("MainWindow", "スタート: Enter"));

    const Qt::Key digits[kLevelCount] = {Qt::Key_1, Qt::Key_2, Qt::Key_3};
    const TextSource tips[kLevelCount] = {VESK_TEXT("MainWindow", "キー 1"), VESK_TEXT("MainWindow", "キー 2"),
                                          VESK_TEXT("MainWindow", "キー 3")};
    for (int level = 0; level < kLevelCount; ++level) {
        keys.Bind(digits[level], [w, level] { w->LevelCommand(level); });
        SetToolTip(controls.levels[level], tips[level]);
    }

    keys.Bind(Qt::Key_F1, [w] { w->AboutCommand(); });
    SetToolTip(window.InfoAction(), VESK_TEXT("MainWindow", "情報: F1"));

    keys.Bind(Qt::Key_P, [w] { w->PauseCommand(); });
    SetToolTip(controls.playArea, VESK_TEXT("MainWindow", "P で一時停止・再開"));

    keys.Bind(Qt::Key_M, [w] { w->SoundCommand(); });
    SetToolTip(window.SoundAction(), VESK_TEXT("MainWindow", "音声のオン・オフ: M"));

    keys.Bind(Qt::Key_R, [w] { w->Replays().ReplayLastFlight(); });
    keys.Bind(Qt::Key_Escape, [w] { w->EndReplayCommand(); });

    keys.Bind(QKeyCombination(Qt::ControlModifier, Qt::Key_Q), [w] { w->QuitCommand(); });
}

}  // namespace vesk
