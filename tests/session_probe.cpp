// The real main window, offscreen, on the real records store and instance
// lock, in a process of its own, for tests that kill the game or start it
// again:
//   session_probe land NAME   flies a landing that sets the beginner record
//                            (START, ON before tick 55, OFF before tick 195),
//                            names it NAME, prints "accepted SCORE" and
//                            waits to be killed
//   session_probe start       prints the table and, per level, whether its
//                            stored flight verifies the record
// Every box is answered at once: Ok, or Yes.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/lock_file_instance_guard.h"
#include "platform/qt_settings_store.h"
#include "ui/main_window.h"
#include "ui/replay_menu.h"

namespace {

using namespace vesk;

struct Silence : SoundPlayer {
    void Play(const std::u16string&) override {}
};

class AnsweringWindow : public MainWindow {
public:
    AnsweringWindow(Platform platform, std::u16string name) : MainWindow(platform), name_(std::move(name)) {}
    MessageAnswer ShowMessage(const Text&, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    std::u16string AskRecordName(const Text&, const std::u16string&) override { return name_; }

private:
    std::u16string name_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool land = argc == 3 && std::strcmp(argv[1], "land") == 0;
    if (!land && !(argc == 2 && std::strcmp(argv[1], "start") == 0)) {
        std::fputs("usage: session_probe land NAME | start\n", stderr);
        return 64;
    }
    LockFileInstanceGuard instance;
    QtSettingsStore store;
    Silence sound;
    AnsweringWindow window({instance, store, sound}, land ? QString::fromUtf8(argv[2]).toStdU16String() : u"");
    if (window.StartUp() != StartUpOutcome::Run) {
        std::puts("not run");
        return 1;
    }
    if (!land) {
        std::printf("run");
        for (const HighScoreEntry& e : window.Records().Entries) {
            std::printf(" %d:%s", e.Score, QString::fromStdU16String(e.Name).toUtf8().constData());
        }
        std::printf(" verified");
        for (int level = 0; level < kLevelCount; ++level) std::printf(" %d", window.Play().Verified(level) ? 1 : 0);
        std::puts("");
        return 0;
    }
    window.StartCommand();
    for (long tick = 1; tick < 3000 && window.Flight().State().Started != 0; ++tick) {
        if (tick == 55) window.EngineCommand(EngineButton::On);
        if (tick == 195) window.EngineCommand(EngineButton::Off);
        window.FlightTimerTick();
    }
    std::printf("accepted %d\n", window.Records().Entries[kBeginner].Score);
    std::fflush(stdout);
    return QApplication::exec();  // until killed
}
