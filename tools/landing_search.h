// The search behind best-landing: every engine schedule of a level, flown
// through the exact core, up to states that provably share their futures.
#pragma once

#include <cstdint>
#include <vector>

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
    bool outOfMemory = false;  // the state table full, or memory refused
    bool memoryRefused = false;  // by the system, before the table was full
    int upperBound = 0;  // no landing at this height can score more
    double seconds = 0;
    std::uint64_t states = 0;  // distinct states kept
    std::uint64_t ticks = 0;   // ticks flown through the core
};

struct LandingSearchLimits {
    // Every stage of the search stops at this one limit.
    double seconds = 600;
    // Bytes for the table of searched states (28 a slot, filled to between
    // three eighths and nine tenths; while it doubles, the old and the new
    // array together). The default holds about 15 million states, enough
    // for every level at 406 px, and fits a 2 GB machine with the ~150 MB
    // the rest of the search takes. When the table is full, or any
    // allocation fails, the search stops with the best landing found.
    std::uint64_t memoryBytes = 1'000'000'000;
    std::uint64_t maxStates = UINT64_MAX;  // a count instead, the same on every machine
    // The cuts of landing_search.cpp and its opening beam search: off only
    // to test that they change no result.
    bool fuelBound = true;      // rule 4: too fast for the fuel left
    bool distanceBound = true;  // rule 4: too fast for the distance left
    bool mergeByFuel = true;    // rule 5
    bool reachBound = true;     // rule 6
    bool beam = true;
    // Fuel at the start, at most the level's tank; -1 for the level's own.
    // Less makes every unit count, where the fuel cuts and merge matter.
    int startFuel = -1;
};

// The most a flight can still descend (rule 6 in landing_search.cpp) on
// the exact lattice of velocities 0.2 m px/s and tops in hundredths of a
// pixel, before a tick that begins at most mStop x 0.2 px/s fast.
class ReachTable {
public:
    // window: hundredths either side of a half pixel where a re-basing may
    // round either way (covers the float tops' distance from the lattice).
    ReachTable(int level, int mStop, int window);
    static constexpr int kNever = -(1 << 29);
    // Hundredths of a pixel; kNever when no such tick can be reached, and
    // a huge value when (m, burns) lies outside the table (no cut then).
    int MaxDescent(int m, int burns, int phi) const;
    int Stop() const { return mStop_; }

private:
    int mLow_, mHigh_, burnsMax_, mStop_;
    std::vector<std::int32_t> best_;
};

// Half-width in hundredths of a pixel of the window ReachTable needs for a
// flight of this level at this play-area height; -1 when the float error
// is too large for the lattice argument.
int ReachWindow(int level, float line);

LandingSearchResult SearchBestLanding(int level, int height, LandingSearchLimits limits = {});

}  // namespace vesk
