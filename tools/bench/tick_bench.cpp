// CPU time of one flight tick in the real window: the flight's step and the
// repaint it causes, run the way the flight timer runs them. Then checks that
// no timer runs, and no CPU is burnt, while no flight is in progress.
//
// Usage: tick-bench [TICKS]   (default 5000 measured in-flight ticks)
// Runs on whatever platform Qt picks: offscreen, or a display such as Xvfb.
// The window is the game's own, with the records kept in memory, the sound
// silenced and the message boxes answered at once, so nothing waits on a
// player and nothing touches the player's files.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

#include "ui/gauge_panel.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/status_box.h"

namespace {

using vesk::MessageAnswer;

struct MemoryStore : vesk::SettingsStore {
    std::map<std::u16string, std::u16string> values;
    static std::u16string Path(const std::u16string& a, const std::u16string& s, const std::u16string& k) {
        return a + u'/' + s + u'/' + k;
    }
    std::u16string Read(const std::u16string& a, const std::u16string& s, const std::u16string& k,
                        const std::u16string& fallback) override {
        const auto found = values.find(Path(a, s, k));
        return found == values.end() ? fallback : found->second;
    }
    void Write(const std::u16string& a, const std::u16string& s, const std::u16string& k,
               const std::u16string& value) override {
        values[Path(a, s, k)] = value;
    }
    bool Commit() override { return true; }
};

struct SilentSound : vesk::SoundPlayer {
    void Play(const std::u16string&) override {}
};

struct NoOtherInstance : vesk::InstanceGuard {
    bool AnotherInstanceRunning() override { return false; }
};

// The game's window with a player who answers every box at once.
class BenchWindow : public vesk::MainWindow {
public:
    using MainWindow::MainWindow;
    int messages = 0;

    MessageAnswer ShowMessage(const vesk::Text&, vesk::MessageIcon, vesk::MessageButtons buttons) override {
        ++messages;
        return buttons == vesk::MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    std::u16string AskRecordName(const vesk::Text&, const std::u16string&) override { return u"BENCH"; }
};

// Counts paint events of the widgets a tick changes, and timer events
// anywhere in the program.
class EventCounter : public QObject {
public:
    int paints = 0;
    int timerEvents = 0;
    int windowTimerEvents = 0;  // to the game window or anything it owns
    const QObject* window = nullptr;
    const QObject* ignored = nullptr;
    bool countTimers = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        if (countTimers && event->type() == QEvent::Timer && watched != ignored) {
            ++timerEvents;
            for (const QObject* o = watched; o != nullptr; o = o->parent()) {
                if (o == window) {
                    ++windowTimerEvents;
                    break;
                }
            }
        }
        return false;
    }
};

double CpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(p * static_cast<double>(samples.size()) + 0.999999);
    return samples[std::min(samples.size(), std::max<std::size_t>(rank, 1)) - 1];
}

void Settle() {
    // Posted events first: update() posts the repaint, and painting may post more.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const long wanted = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 5000;
    if (wanted <= 0) {
        std::fputs("usage: tick-bench [TICKS]\n", stderr);
        return 2;
    }

    NoOtherInstance instance;
    MemoryStore store;
    SilentSound sound;
    BenchWindow window({instance, store, sound});
    if (window.StartUp() != vesk::StartUpOutcome::Run) {
        std::fputs("tick-bench: the window refused to start\n", stderr);
        return 1;
    }
    window.show();
    QElapsedTimer exposing;
    exposing.start();
    while (!(window.windowHandle() != nullptr && window.windowHandle()->isExposed()) && exposing.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    Settle();

    const vesk::MainWindowControls& controls = window.Controls();
    EventCounter counter;
    counter.window = &window;
    QWidget* changing[] = {controls.playArea, controls.fuelGauge, controls.monitor, controls.speedGauge,
                           controls.status};
    for (QWidget* widget : changing) widget->installEventFilter(&counter);
    QTimer* flightTimer = window.FlightTimer();

    // The ticks are driven from here, so the timer's own timeouts must not
    // add unmeasured ticks in between: its signal is held back while it runs.
    // It still starts and stops exactly as the game makes it.
    flightTimer->blockSignals(true);

    std::vector<double> stepTicks;
    std::vector<double> touchdownTicks;
    std::vector<double> stepOnly;  // the same ticks before their repaint
    int flights = 0;
    int timerLeftRunning = 0;  // after a touchdown, before START
    int timerNotStarted = 0;   // after START
    int ticksWithoutPaint = 0;
    long paintsInTicks = 0;
    const int warmUpFlights = 1;

    while (static_cast<long>(stepTicks.size()) < wanted) {
        const bool measured = flights >= warmUpFlights;
        // Levels in turn, so every start speed and fuel load is flown.
        controls.levels[flights % vesk::kLevelCount]->click();
        controls.start->click();
        Settle();
        if (!flightTimer->isActive()) ++timerNotStarted;

        for (int tick = 0;; ++tick) {
            // Burn in short bursts: flame on and off, fuel gauge moving.
            if (tick % 25 == 8) controls.engine[0]->click();
            if (tick % 25 == 16) controls.engine[1]->click();
            Settle();

            const int messagesBefore = window.messages;
            const int paintsBefore = counter.paints;
            const double before = CpuMicros();
            window.FlightTimerTick();
            const double stepped = CpuMicros();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const double spent = CpuMicros() - before;
            const bool touchedDown = window.messages != messagesBefore;

            if (measured) {
                (touchedDown ? touchdownTicks : stepTicks).push_back(spent);
                if (!touchedDown) stepOnly.push_back(stepped - before);
                const int paints = counter.paints - paintsBefore;
                paintsInTicks += paints;
                if (paints == 0) ++ticksWithoutPaint;
            }
            if (touchedDown) break;
            if (tick > 100000) {
                std::fputs("tick-bench: a flight never ended\n", stderr);
                return 1;
            }
        }
        Settle();
        if (flightTimer->isActive()) ++timerLeftRunning;
        ++flights;
    }
    flightTimer->blockSignals(false);

    // Idle: after the last touchdown, before START. List every timer the
    // window owns that is running, then let the event loop run for a second.
    int activeWindowTimers = 0;
    for (QTimer* timer : window.findChildren<QTimer*>()) {
        if (timer->isActive()) {
            ++activeWindowTimers;
            std::printf("  running timer: %s (%d ms)\n", qPrintable(timer->objectName()), timer->interval());
        }
    }
    QEventLoop idle;
    QTimer quit;
    quit.setSingleShot(true);
    quit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&quit, &QTimer::timeout, &idle, &QEventLoop::quit);
    counter.ignored = &quit;
    counter.countTimers = true;
    app.installEventFilter(&counter);
    const double idleBefore = CpuMicros();
    quit.start(1000);
    idle.exec();
    const double idleCpu = CpuMicros() - idleBefore;
    app.removeEventFilter(&counter);

    const long measuredTicks = static_cast<long>(stepTicks.size() + touchdownTicks.size());
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("flights: %d measured (+%d warm-up), in-flight ticks: %zu, touchdown ticks: %zu\n",
                flights - warmUpFlights, warmUpFlights, stepTicks.size(), touchdownTicks.size());
    std::printf("tick_median_us=%.1f\n", Percentile(stepTicks, 0.5));
    std::printf("tick_p95_us=%.1f\n", Percentile(stepTicks, 0.95));
    std::printf("tick_max_us=%.1f\n", Percentile(stepTicks, 1.0));
    std::printf("tick_without_paint_median_us=%.1f\n", Percentile(stepOnly, 0.5));
    std::printf("touchdown_tick_median_us=%.1f\n", Percentile(touchdownTicks, 0.5));
    std::printf("paints_per_tick=%.2f (ticks without a paint: %d)\n",
                measuredTicks > 0 ? static_cast<double>(paintsInTicks) / static_cast<double>(measuredTicks) : 0.0,
                ticksWithoutPaint);
    std::printf("flight_timer_running_after_touchdown=%d of %d flights (not started by START: %d)\n",
                timerLeftRunning, flights, timerNotStarted);
    std::printf("idle_running_window_timers=%d\n", activeWindowTimers);
    std::printf("idle_timer_events=%d (to the window: %d) in 1 s\n", counter.timerEvents, counter.windowTimerEvents);
    std::printf("idle_cpu_us=%.0f in 1 s\n", idleCpu);

    const bool ok = ticksWithoutPaint == 0 && timerLeftRunning == 0 && timerNotStarted == 0 &&
                    activeWindowTimers == 0 && counter.windowTimerEvents == 0;
    if (!ok) std::puts("CHECK FAILED: see the lines above");
    return ok ? 0 : 1;
}
