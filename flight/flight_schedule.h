// A flight as it was flown: the level, the play area's height and the tick
// before which each engine button was pressed. Because the flight is exact
// to the last bit, this is the whole flight: fed again to a FlightController
// it gives the same flight, tick for tick.
//
// The text form is the argument list of flight-trace, so a schedule copied
// from the game replays in the tool:
//   --height 406 0 on@55 off@195
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flight/engine_button.h"

namespace vesk {

inline constexpr int kStandardPlayAreaHeight = 406;  // the layout at 12 twips per pixel
inline constexpr int kMinPlayAreaHeight = 33;        // the ground line must lie below the top
inline constexpr int kMaxPlayAreaHeight = 30000;

// Bounds on what a schedule may hold, so a damaged or hostile text is turned
// away in bounded time and memory. No flight lasts anywhere near this many
// ticks (the longest is a few hundred).
inline constexpr long kMaxScheduleTick = 1000000;
inline constexpr std::size_t kMaxSchedulePresses = 100000;

struct EnginePress {
    EngineButton button = EngineButton::On;
    long tick = 1;   // counts at the tick that follows: pressed just before tick N, N >= 1
    bool operator==(const EnginePress&) const = default;
};

struct FlightSchedule {
    int level = 0;
    int height = kStandardPlayAreaHeight;
    // In the order pressed; presses with the same tick are fed in this order.
    std::vector<EnginePress> presses;
    bool operator==(const FlightSchedule&) const = default;
};

// "--height H LEVEL on@N off@N ...", one line, no line break.
std::string ScheduleText(const FlightSchedule& schedule);

struct ScheduleParse {
    std::optional<FlightSchedule> schedule;
    std::string error;  // why not, when there is no schedule
};

// flight-trace's arguments: [--height PIXELS] LEVEL [on@N|off@N ...].
ScheduleParse ParseScheduleWords(const std::vector<std::string_view>& words);

// The text form: the same words separated by blanks or tabs. Refuses a text
// longer than maxLength before looking at it.
ScheduleParse ParseScheduleText(std::string_view text, std::size_t maxLength = 1 << 20);

}  // namespace vesk
