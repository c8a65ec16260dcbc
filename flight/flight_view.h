// The main window as the flight logic sees it. Coordinates are play-area
// pixels from its inner top-left, y down. Values read back must equal the
// values last written (no snapping to whole pixels on the way back).
#pragma once

#include <string>

#include "flight/colour.h"

namespace vesk {

class FlightView {
public:
    virtual ~FlightView() = default;

    virtual float PlayAreaHeight() const = 0;

    virtual float LanderTop() const = 0;
    virtual void SetLanderTop(float top) = 0;
    virtual float LanderLeft() const = 0;
    virtual float LanderHeight() const = 0;
    virtual void SetLanderVisible(bool visible) = 0;

    virtual void SetFlameTop(float top) = 0;
    virtual void SetFlameVisible(bool visible) = 0;

    virtual void SetWreckTop(float top) = 0;
    virtual void SetWreckLeft(float left) = 0;
    virtual void SetWreckVisible(bool visible) = 0;

    virtual void SetSurfaceTop(float top) = 0;
    virtual float SurfaceHeight() const = 0;

    // Percentages lie within 0..100 and may be fractional.
    virtual void SetFuelGauge(float percent) = 0;
    virtual void SetFuelGaugeColour(Colour colour) = 0;
    virtual void SetMonitor(float percent) = 0;
    virtual void SetSpeedGauge(float percent) = 0;
    virtual void SetSpeedGaugeColour(Colour colour) = 0;

    virtual void ClearStatus() = 0;
    virtual void PrintStatus(const std::u16string& line) = 0;

    // The 100 ms flight timer.
    virtual void SetTimerEnabled(bool enabled) = 0;

    virtual void SetHighScoreRow(int level, const std::u16string& name,
                                 const std::u16string& score) = 0;
};

}  // namespace vesk
