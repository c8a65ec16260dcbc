// Photographs the game window during a replay of the last flight, a record
// flight's replay and the demo, for the closing notes. Run under Xvfb:
//   replay-shots OUTPUT_DIR
// The window is the game's own with the records kept in memory, the sound
// silenced and every box answered at once; the flight is ticked by hand.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <map>

#include "ui/main_window.h"
#include "ui/replay_menu.h"

namespace {

struct MemoryStore : vesk::SettingsStore {
    std::map<std::u16string, std::u16string> values;
    std::u16string Read(const std::u16string& a, const std::u16string& s, const std::u16string& k,
                        const std::u16string& fallback) override {
        const auto found = values.find(a + s + k);
        return found == values.end() ? fallback : found->second;
    }
    void Write(const std::u16string& a, const std::u16string& s, const std::u16string& k,
               const std::u16string& value) override {
        values[a + s + k] = value;
    }
    bool Commit() override { return true; }
};

struct SilentSound : vesk::SoundPlayer {
    void Play(const std::u16string&) override {}
};

struct NoOtherInstance : vesk::InstanceGuard {
    bool AnotherInstanceRunning() override { return false; }
};

class ShotWindow : public vesk::MainWindow {
public:
    using MainWindow::MainWindow;
    vesk::MessageAnswer ShowMessage(const vesk::Text&, vesk::MessageIcon, vesk::MessageButtons) override {
        return vesk::MessageAnswer::Ok;
    }
    std::u16string AskRecordName(const vesk::Text&, const std::u16string&) override { return u"Ace"; }
};

void Settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void Ticks(ShotWindow& window, int count) {
    for (int i = 0; i < count && window.Flight().State().Started != 0; ++i) window.FlightTimerTick();
}

void Shoot(ShotWindow& window, const QString& file) {
    Settle();
    window.screen()->grabWindow(window.winId()).save(file);
    std::printf("replay-shots: wrote %s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay-shots OUTPUT_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    NoOtherInstance instance;
    MemoryStore store;
    SilentSound sound;
    ShotWindow window({instance, store, sound});
    if (window.StartUp() != vesk::StartUpOutcome::Run) return 1;
    window.FlightTimer()->setInterval(3600 * 1000);
    window.show();
    Settle();

    // A record flight by clicks: START, ON before tick 55, OFF before 195.
    window.Controls().start->click();
    for (long tick = 1; window.Flight().State().Started != 0 && tick < 1000; ++tick) {
        if (tick == 55) window.Controls().engine[0]->click();
        if (tick == 195) window.Controls().engine[1]->click();
        window.FlightTimerTick();
    }

    window.Replays().LastFlightAction()->trigger();
    Ticks(window, 120);
    Shoot(window, dir + QStringLiteral("/issue-8-replay.png"));
    window.Play().EndReplay();

    window.Replays().RecordAction(vesk::kBeginner)->trigger();
    Ticks(window, 185);
    Shoot(window, dir + QStringLiteral("/issue-8-record-replay.png"));
    window.Play().EndReplay();

    window.Controls().levels[vesk::kIntermediate]->click();
    window.Replays().DemoAction()->trigger();
    Ticks(window, 203);  // the next press shows on its button
    Shoot(window, dir + QStringLiteral("/issue-8-demo.png"));
    return 0;
}
