#include "ui/key_commands.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/replay_menu.h"
#include "ui/translation.h"

namespace vesk {

// How long a release waits for a press of the same moment: the two are sent
// together, so the press is a few milliseconds behind at most.
constexpr int kSettleMs = 20;

// Longer than any desktop's delay before a held key starts repeating.
constexpr qint64 kQuietMs = 2100;

bool IsModifier(int key) {
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R || key == Qt::Key_Hyper_L || key == Qt::Key_Hyper_R;
}

KeyCommands::KeyCommands(QWidget* window) : QObject(window), window_(window) {
    QApplication::instance()->installEventFilter(this);
    clock_.start();
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &KeyCommands::Settle);
    // A key let go while another program had the keyboard sends its release
    // there: a key held into that counts as let go now (the engine stops,
    // as OFF would), and every key down is forgotten, or its next press would
    // pass for a repeat.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) return;
        Settle();
        std::vector<std::function<void()>> letGo;
        for (const auto& [id, down] : down_) {
            if (!down.place.inWindow) continue;
            const Binding* binding = Find(down.key, Qt::NoModifier);
            if (binding != nullptr && binding->release) letGo.push_back(binding->release);
        }
        down_.clear();
        for (const auto& release : letGo) release();
    });
}

KeyCommands::~KeyCommands() { QApplication::instance()->removeEventFilter(this); }

void KeyCommands::Bind(QKeyCombination key, std::function<void()> press) {
    bindings_.push_back({key, false, std::move(press), {}, {}});
}

void KeyCommands::BindHeld(Qt::Key key, std::function<void()> press, std::function<void()> release) {
    bindings_.push_back({QKeyCombination(key), true, std::move(press), std::move(release), {}});
}

void KeyCommands::BindAltAlone(std::function<void()> release) { altAlone = std::move(release); }

void KeyCommands::Block(Qt::Key key, std::function<bool()> when) {
    bindings_.push_back({QKeyCombination(key), true, {}, {}, std::move(when)});
}

const KeyCommands::Binding* KeyCommands::Find(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    for (const Binding& binding : bindings_) {
        if (binding.key.key() != key || (binding.when && !binding.when())) continue;
        if (binding.anyModifiers || binding.key.keyboardModifiers() == modifiers) return &binding;
    }
    return nullptr;
}

// The window, or a box or menu of it.
bool KeyCommands::Belongs(QWidget* widget) const {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == window_) return true;
    }
    return false;
}

void KeyCommands::Settle() {
    settle_.stop();
    std::vector<std::function<void()>> releases;
    for (auto it = down_.begin(); it != down_.end();) {
        if (!it->second.released) {
            ++it;
            continue;
        }
        if (it->second.release) releases.push_back(std::move(it->second.release));
        it = down_.erase(it);
    }
    for (const auto& release : releases) release();
}

bool KeyCommands::Lost(const Down& down) const {
    if (down.place.inWindow || down.released) return false;
    if (down.place.box != nullptr && down.place.box->isVisible()) return false;
    return down.overtaken || clock_.elapsed() - down.lastSeenMs > kQuietMs;
}

// Runs for every event of the program, so it decides on the event's type
// first: nothing else of a tick comes near the key lookup.
bool KeyCommands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Widgets only: a key first reaches the window system's window, then the
    // focused widget.
    if (!watched->isWidgetType() || !Belongs(static_cast<QWidget*>(watched))) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == 0 || key->key() == Qt::Key_unknown) return false;  // text with no key behind it

    // A message box, dialog or menu keeps its own keys, and the window's are
    // off until it has closed.
    Place here;
    if (QWidget* box = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                         : QApplication::activePopupWidget()) {
        here = {false, box};
    } else if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()); bar && bar->activeAction()) {
        here = {false, bar};  // walked by keyboard: ↓ and Enter are the menu bar's
    }
    // The physical key where the platform names it: Shift changes the Qt key
    // of a digit between its press and its release. Only such a key has
    // releases a press can take back.
    const bool physical = key->nativeScanCode() != 0;
    const quint32 id = physical ? 0x80000000u | key->nativeScanCode() : quint32(key->key());
    auto down = down_.find(id);
    const bool press = type == QEvent::KeyPress;
    // Alt pressed and let go with no other key between: the menu bar.
    if (key->key() == Qt::Key_Alt) {
        if (press && !key->isAutoRepeat()) {
            altAlone_ = true;
        } else if (!press && altAlone_ && here.inWindow && altAlone) {
            altAlone_ = false;
            altAlone();
        }
    } else if (press) {
        altAlone_ = false;
    }
    if (press && down != down_.end() && !key->isAutoRepeat() && Lost(down->second)) {
        down_.erase(down);  // its release went with its box: this is a fresh press
        down = down_.end();
    }
    if (press && down != down_.end() && down->second.released) {
        if (key->timestamp() == down->second.releasedAt) {
            down->second.released = false;  // a repeat after all
            down->second.release = nullptr;
        } else {
            Settle();  // let go, and pressed again
            down = down_.end();
        }
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const Binding* binding = here.inWindow ? Find(Qt::Key(key->key()), modifiers) : nullptr;

    if (press && down == down_.end() && !key->isAutoRepeat()) {
        Settle();  // a release before this press acts first
        if (!IsModifier(key->key())) {
            for (auto& [other, was] : down_) was.overtaken = true;
        }
        down_[id] = {here, false, 0, {}, clock_.elapsed(), false, Qt::Key(key->key())};
        if (binding == nullptr) return false;
        if (binding->press) binding->press();
        return true;
    }

    // A repeat, flagged or not, or a release. A repeat of a press never
    // seen (the key was down before) belongs to no box.
    const bool release = !press && !key->isAutoRepeat();
    const bool sameBox = down != down_.end() ? down->second.place == here : here.inWindow;
    if (press && down != down_.end()) down->second.lastSeenMs = clock_.elapsed();
    const bool held = release && physical && down != down_.end();
    if (held) {
        down->second.released = true;
        down->second.releasedAt = key->timestamp();
        settle_.start();
    } else if (release && down != down_.end()) {
        down_.erase(down);
    }
    if (!sameBox) return true;
    if (binding == nullptr) return false;
    // Held keys repeat; one physical press is one command. The repeats are
    // swallowed too, so no focused button acts on them either.
    if (release && binding->release) {
        if (held) {
            down->second.release = binding->release;
        } else {
            binding->release();
        }
    }
    return true;
}

bool KeyCommands::Settled() const {
    return std::none_of(down_.begin(), down_.end(), [](const auto& entry) { return entry.second.released; });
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

    // F1 is help, as on most desktops; the about box stays under 情報.
    keys.Bind(Qt::Key_F1, [w] { w->HelpCommand(); });
    // F10, as on most desktops, and Alt alone (the menu bar's style) take the
    // keyboard to the menu bar.
    keys.Bind(Qt::Key_F10, [w] { w->MenuBarCommand(); });
    keys.BindAltAlone([w] { w->MenuBarCommand(); });
    SetToolTip(window.InfoAction(), VESK_TEXT("MainWindow", "情報 (遊び方は F1)"));

    keys.Bind(Qt::Key_P, [w] { w->PauseCommand(); });
    SetToolTip(controls.playArea, VESK_TEXT("MainWindow", "P で一時停止・再開"));

    keys.Bind(Qt::Key_M, [w] { w->SoundCommand(); });
    SetToolTip(window.SoundAction(), VESK_TEXT("MainWindow", "音声のオン・オフ: M"));

    // For a screen reader: the gauges and the message, read out at once.
    keys.Bind(Qt::Key_G, [w] { w->ReadGaugesCommand(); });

    keys.Bind(Qt::Key_R, [w] { w->ReplayLastCommand(); });
    keys.Bind(Qt::Key_Escape, [w] { w->EndReplayCommand(); });

    keys.Bind(QKeyCombination(Qt::ControlModifier, Qt::Key_Q), [w] { w->QuitCommand(); });

    // After a click on a level the focus stays on the level options, whose
    // arrow keys would pick another level and so abandon the flight; ↓ is
    // right beside ↑, the burn key. While a flight flies only a click or
    // 1, 2, 3 changes the level (↑ burns anyway).
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
        keys.Block(key, [w] { return w->Flight().State().Started != 0; });
    }
}

}  // namespace vesk
