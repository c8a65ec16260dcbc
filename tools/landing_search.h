// The search behind best-landing: every engine schedule of a level, flown
// through the exact core, up to states that provably share their futures.
#pragma once

#include <cstdint>

#include "flight/flight_schedule.h"

namespace vesk {

struct LandingSearchResult {
    bool landed = false;  // some schedule lands
    int score = -1;       // the best landing's score
    FlightSchedule schedule;
    long touchdownTick = 0;
    // True when nothing better exists: every distinct state was searched,
    // or the best score reached what the play area's float grid allows.
    bool proven = false;
    bool outOfTime = false;
    bool outOfMemory = false;
    int upperBound = 0;  // no landing at this height can score more
    double seconds = 0;
    std::uint64_t states = 0;  // distinct states kept
    std::uint64_t ticks = 0;   // ticks flown through the core
};

struct LandingSearchLimits {
    double seconds = 600;
    std::uint64_t maxStates = 60'000'000;  // about 2 GB of states
};

LandingSearchResult SearchBestLanding(int level, int height, LandingSearchLimits limits = {});

}  // namespace vesk
