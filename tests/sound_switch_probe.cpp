// The real game window, offscreen, with the real settings file, preferences
// file and sound module, for sound_switch.sh:
//   sound_switch_probe [--toggle]
// With --toggle it first presses M. Then it flies a flight that plays the
// clip at its 82nd tick when the voice is on (Space held from the start),
// with the event loop running so the clip can sound, and ends with a
// confirmed exit, which writes the records. Prints the voice's state and
// whether the sound module was ever loaded.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "platform/deferred_sound_player.h"
#include "platform/lock_file_instance_guard.h"
#include "ui/main_window.h"
#include "platform/qt_settings_store.h"

namespace {

// The player who answers every box: OK, and Yes to the exit.
class Window : public vesk::MainWindow {
public:
    using MainWindow::MainWindow;
    vesk::MessageAnswer ShowMessage(const vesk::Text&, vesk::MessageIcon, vesk::MessageButtons buttons) override {
        return buttons == vesk::MessageButtons::Ok ? vesk::MessageAnswer::Ok : vesk::MessageAnswer::Yes;
    }
    std::u16string AskRecordName(const vesk::Text&, const std::u16string&) override { return u"PROBE"; }
};

bool ModuleLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = maps.readAll();
    return all.contains("vesk-sound") || all.contains("Multimedia");
}

void Key(vesk::MainWindow& window, bool press, Qt::Key key) {
    QTest::simulateEvent(window.windowHandle(), press, key, Qt::NoModifier, QString(), false);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool toggle = argc > 1 && qstrcmp(argv[1], "--toggle") == 0;

    vesk::LockFileInstanceGuard instance;
    vesk::QtSettingsStore store;
    vesk::DeferredSoundPlayer sound(QStringLiteral(VESK_SOUND_MODULE));
    Window window({instance, store, sound});
    if (window.StartUp() != vesk::StartUpOutcome::Run) return 1;
    window.FlightTimer()->setInterval(3600 * 1000);  // ticked by hand below
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    if (toggle) {
        Key(window, true, Qt::Key_M);
        Key(window, false, Qt::Key_M);
    }
    std::printf("voice=%s\n", window.SoundOn() ? "on" : "off");
    Key(window, true, Qt::Key_Return);
    Key(window, false, Qt::Key_Return);
    Key(window, true, Qt::Key_Space);
    for (int tick = 1; tick <= 90; ++tick) {
        window.FlightTimerTick();
        QTest::qWait(5);
    }
    QTest::qWait(1500);  // the clip is about a second long
    Key(window, false, Qt::Key_Space);
    std::printf("module_loaded=%d\n", ModuleLoaded() ? 1 : 0);
    window.close();
    std::printf("closed=%d\n", window.isVisible() ? 0 : 1);
    return 0;
}
