// The best landings best-landing found, flown by the demo's autopilot.
#pragma once

#include <string_view>
#include <vector>

namespace vesk {

struct DemoLanding {
    int level;
    int height;
    int score;                // what the schedule scores through the rules
    std::string_view schedule;  // flight-trace's text form
};

const std::vector<DemoLanding>& DemoLandings();

// The demo of a level at a play-area height, or nullptr when none was found
// for that height.
const DemoLanding* FindDemoLanding(int level, int height);

}  // namespace vesk
