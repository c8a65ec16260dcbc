// The game's start-up in the real window, offscreen, on the real records,
// lock, record flights and preferences, for the fault tests: prints every box
// the player is shown at start (each answered OK) and "window shown" once the
// window is up. Then each argument is one step:
//   log   prints how many flights the flight log holds
//   fly   START, and the engine left off to the crash, whose touchdown is
//         written to the flight log; prints whether it touched down
// It ends without an exit, so the records are not saved.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

#include "platform/code_units.h"
#include "platform/lock_file_instance_guard.h"
#include "platform/qt_settings_store.h"
#include "ui/main_window.h"
#include "session/play_session.h"

namespace {

using namespace vesk;

class Window : public MainWindow {
public:
    using MainWindow::MainWindow;
    MessageAnswer ShowMessage(const Text& text, MessageIcon, MessageButtons buttons) override {
        QString shown = FromCodeUnits(Original(text));
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
        std::printf("box: %s\n", shown.toUtf8().constData());
        std::fflush(stdout);
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};

struct Silence : SoundPlayer {
    void Play(const std::u16string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LockFileInstanceGuard instance;
    QtSettingsStore store;
    Silence sound;
    Window window({instance, store, sound});
    switch (window.StartUp()) {
        case StartUpOutcome::AnotherInstance: std::puts("start: another instance"); return 3;
        case StartUpOutcome::RefusedTable: std::puts("start: refused"); return 2;
        case StartUpOutcome::Run: break;
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    std::printf("window shown, voice %s\n", window.SoundOn() ? "on" : "off");
    std::fflush(stdout);
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "log") {
            std::printf("flight log: %zu\n", window.Play().Log().Flights().size());
        } else if (step == "fly") {
            window.StartCommand();
            // A free fall lasts 119 ticks; the touchdown stops the timer.
            for (int tick = 0; tick < 1000 && window.FlightTimer()->isActive(); ++tick) window.FlightTimerTick();
            std::puts(window.FlightTimer()->isActive() ? "fly: no touchdown" : "fly: touchdown");
        } else {
            std::fprintf(stderr, "window_probe: bad step %s\n", argv[i]);
            return 64;
        }
        std::fflush(stdout);
    }
    return 0;
}
