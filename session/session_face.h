// What a front end shows of the play session beyond the face the flight
// draws on (FlightView): the pause, the level chosen, the replay banner, what
// can be replayed, the engine's switch, and what a screen reader is to say.
// The session decides; a front end only puts it on screen or into words.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "flight/engine_button.h"
#include "flight/level.h"
#include "flight/text.h"

namespace vesk {

enum class Gauge { Fuel, Monitor, Speed };

// What the replay menu offers and the face marks.
struct ReplayShelf {
    bool lastFlight = false;  // the player's last flight can be watched again
    // How it ended: the menu item's words and the window's description.
    std::optional<Text> lastItem;
    std::optional<Text> lastTold;
    std::array<bool, kLevelCount> recordFlight{};  // a record flight is stored
    std::array<bool, kLevelCount> verified{};      // and proves its record
    bool logged = false;  // the flight log holds a flight
};

class SessionFace {
public:
    virtual ~SessionFace() = default;
    // The flight is paused by the player (the notice), or goes on.
    virtual void ShowPaused(bool paused, const Text& notice) = 0;
    virtual void ShowLevel(int level) = 0;
    // The replay banner; an empty text hides it.
    virtual void ShowBanner(const Text& banner) = 0;
    virtual void ShowReplays(const ReplayShelf& shelf) = 0;
    // A replay's press, shown a moment on its button.
    virtual void ShowEnginePress(EngineButton button) = 0;
    // ON stays pressed while the engine burns.
    virtual void ShowEngineBurning(bool burning) = 0;
    // For a screen reader: said after whatever is being said.
    virtual void Say(const Text& words) = 0;
    // A gauge was read out at this value (its value event goes with it).
    virtual void GaugeRead(Gauge, float) {}
    // The local time for the flight log, "yyyy-MM-ddTHH:mm:ss".
    virtual std::string LocalTime() = 0;
};

}  // namespace vesk
