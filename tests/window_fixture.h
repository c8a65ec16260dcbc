// What the window tests share: the real main window started up on doubles of
// the platform as main() starts it, shown and active, with its timer left to
// the test (a real tick in some event loop would shift the count); and a
// pilot that lands softly by clicks.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "core_fakes.h"
#include "ui/main_window.h"

namespace vesk::testing {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

    template <typename Window = MainWindow>
    std::unique_ptr<Window> Start(SettingsStore* records = nullptr) {
        auto window = std::make_unique<Window>(
            MainWindow::Platform{instance, records != nullptr ? *records : store, sound});
        EXPECT_EQ(window->StartUp(), StartUpOutcome::Run);
        QTimer* timer = window->FlightTimer();
        EXPECT_EQ(timer->interval(), 100);
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
        timer->setInterval(3600 * 1000);  // ticked by hand
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());  // for its keys
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    FakeInstance instance;
    FakeStore store;
    FakeSound sound;
};

inline float Velocity(const FlightState& s) { return s.BaseVelocity + s.Acceleration * s.ElapsedTime; }

// Ticks until the flight on the face is over; returns the tick that judged
// it, or -1. beforeTick (optional) runs before each tick.
inline long TickToTouchdown(MainWindow& window, const std::function<void(long)>& beforeTick = {}) {
    for (long tick = 1; tick < 3000; ++tick) {
        if (beforeTick) beforeTick(tick);
        window.FlightTimerTick();
        if (window.Flight().State().Started == 0) return tick;
    }
    return -1;
}

// START, then fall freely, brake late and sink in short hops until the
// flight is judged, by clicks: every switch re-bases on a whole pixel, so
// toggling at each tick would stall the lander in mid-air while the fuel
// burns.
inline void LandSoftly(MainWindow& window) {
    const MainWindowControls& c = window.Controls();
    QTest::mouseClick(c.start, Qt::LeftButton);
    TickToTouchdown(window, [&](long) {
        const FlightState& s = window.Flight().State();
        const float v = Velocity(s);
        const float remaining = 374.0f - window.LanderTop();
        if (s.EngineOn == 0 && v * v > 4 * std::max(remaining - 20, 0.0f) + 3.5f * 3.5f) {
            QTest::mouseClick(c.engine[0], Qt::LeftButton);
        }
        if (s.EngineOn == 1 && v < 1) QTest::mouseClick(c.engine[1], Qt::LeftButton);
    });
}

}  // namespace vesk::testing
