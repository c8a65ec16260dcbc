// The game's start-up in the real window, offscreen, on the real records,
// lock, record flights and preferences, for the fault tests: prints every box
// the player is shown at start (each answered OK) and "window shown" once the
// window is up. It ends there, without an exit, so nothing is saved.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "platform/code_units.h"
#include "platform/lock_file_instance_guard.h"
#include "platform/qt_settings_store.h"
#include "ui/main_window.h"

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
    return 0;
}
