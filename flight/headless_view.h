// A window that only remembers what it was told: the front end of the
// headless flight runner and of the tests.
#pragma once

#include <array>
#include <string>

#include "flight/flight_view.h"
#include "flight/level.h"

namespace vesk {

// Each getter returns exactly the float last stored, which meets FlightView's rule that values
// read back equal those written.
struct HeadlessView : FlightView {
    float playAreaHeight = 406;
    // landerLeft and landerHeight have no setter in FlightView, so only writing these fields
    // changes them. landerHeight feeds the flame position and the descent monitor.
    float landerTop = 0, landerLeft = 150, landerHeight = 32;
    bool landerVisible = true;
    float flameTop = 35;
    bool flameVisible = false;
    float wreckTop = 0, wreckLeft = 0;
    bool wreckVisible = false;
    // surfaceHeight has no setter either. FlightStep places the surface at twice the height, less
    // 0.35 of surfaceHeight, less the lander's bottom. With the lander at the top that gives 812 −
    // 24.5 − 32 = 755.5.
    float surfaceTop = 384, surfaceHeight = 70;
    float fuelGauge = 0, monitor = 0, speedGauge = 0;
    Colour fuelColour = kBlue, speedColour = kLightYellow;
    std::u16string status;
    bool timerEnabled = false;
    std::array<std::u16string, kLevelCount> rowNames, rowScores;

    float PlayAreaHeight() const override { return playAreaHeight; }
    float LanderTop() const override { return landerTop; }
    void SetLanderTop(float top) override { landerTop = top; }
    float LanderLeft() const override { return landerLeft; }
    float LanderHeight() const override { return landerHeight; }
    void SetLanderVisible(bool visible) override { landerVisible = visible; }
    void SetFlameTop(float top) override { flameTop = top; }
    void SetFlameVisible(bool visible) override { flameVisible = visible; }
    void SetWreckTop(float top) override { wreckTop = top; }
    void SetWreckLeft(float left) override { wreckLeft = left; }
    void SetWreckVisible(bool visible) override { wreckVisible = visible; }
    void SetSurfaceTop(float top) override { surfaceTop = top; }
    float SurfaceHeight() const override { return surfaceHeight; }
    void SetFuelGauge(float percent) override { fuelGauge = percent; }
    void SetFuelGaugeColour(Colour colour) override { fuelColour = colour; }
    void SetMonitor(float percent) override { monitor = percent; }
    void SetSpeedGauge(float percent) override { speedGauge = percent; }
    void SetSpeedGaugeColour(Colour colour) override { speedColour = colour; }
    void ClearStatus() override { status.clear(); }
    // PrintStatus appends and ClearStatus empties, so status holds everything printed since the
    // last clear.
    void PrintStatus(const std::u16string& line) override { status += line; }
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void SetHighScoreRow(int level, const std::u16string& name, const std::u16string& score) override {
        // Levels outside 0..2 are ignored, which keeps the index within the arrays.
        if (!IsLevel(level)) return;
        rowNames[static_cast<std::size_t>(level)] = name;
        rowScores[static_cast<std::size_t>(level)] = score;
    }
};

}  // namespace vesk
