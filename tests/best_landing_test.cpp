// best-landing's search against brute forces: one that merges nothing but
// bit-identical whole states (every field of the flight and of the view) and
// tries every pair of presses before each tick, so none of the search's own
// merging and cutting rules is taken on trust, where flights are short enough
// for it; and one over every single burn where landings begin.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "flight/headless_flight.h"
#include "tools/landing_search.h"

namespace vesk {
namespace {

struct Whole {
    FlightState flight;
    HeadlessView view;
};

// Everything but the texts, which follow from the numbers.
std::vector<unsigned char> Key(const Whole& w) {
    std::vector<unsigned char> key;
    auto add = [&key](const auto& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        key.insert(key.end(), bytes, bytes + sizeof value);
    };
    const FlightState& s = w.flight;
    add(s.BaseVelocity), add(s.ElapsedTime), add(s.Acceleration), add(s.Gravity), add(s.TimeStep);
    add(s.BaseTop), add(s.Fuel), add(s.FuelCapacity), add(s.EngineOn), add(s.PreviousTop), add(s.Speed);
    add(s.SpeedOverRange), add(s.SafeSpeed), add(s.GoodTickCount), add(s.Started), add(s.CurrentLevel);
    const HeadlessView& v = w.view;
    add(v.landerTop), add(v.flameTop), add(v.flameVisible), add(v.surfaceTop), add(v.fuelGauge), add(v.monitor);
    add(v.speedGauge), add(v.fuelColour), add(v.speedColour), add(v.landerVisible), add(v.timerEnabled);
    return key;
}

int BruteForceBest(int level, int height) {
    HeadlessFlight rig(level, static_cast<float>(height));
    rig.Flight().StartFlight();
    std::vector<Whole> layer{{rig.Flight().State(), rig.View()}};
    const std::vector<std::vector<int>> choices = {{}, {0}, {1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}};
    int best = -1;
    while (!layer.empty()) {
        std::set<std::vector<unsigned char>> seen;
        std::vector<Whole> next;
        for (const Whole& whole : layer) {
            for (const auto& presses : choices) {
                rig.Flight().MutableState() = whole.flight;
                rig.View() = whole.view;
                for (int button : presses) rig.Flight().SwitchEngine(button);
                if (rig.Flight().FlightTick() == TickOutcome::TouchedDown) {
                    const TouchdownReport& report = rig.Flight().LastTouchdown();
                    if (!report.Crash) best = std::max<int>(best, report.Score);
                    continue;
                }
                Whole after{rig.Flight().State(), rig.View()};
                if (seen.insert(Key(after)).second) next.push_back(std::move(after));
            }
        }
        layer = std::move(next);
    }
    return best;
}

// Where flights are short enough to try everything: no schedule lands, and
// the search must say so with its proof, not merely fail to find one.
TEST(BestLanding, AgreesWithTheBruteForceWhereNothingLands) {
    for (const int height : {40, 50}) {
        for (const int level : {kBeginner, kAdvanced}) {
            ASSERT_EQ(BruteForceBest(level, height), -1) << height;
            const LandingSearchResult found = SearchBestLanding(level, height);
            EXPECT_FALSE(found.landed) << height;
            EXPECT_TRUE(found.proven) << height;
        }
    }
}

// Where landings begin, a brute force over every schedule of one burn (ON
// before one tick, OFF before a later one or never) is a floor the search
// must reach, and the schedule it prints must fly to its score.
TEST(BestLanding, BeatsEveryOneBurnScheduleWhereLandingsBegin) {
    constexpr int kHeight = 118;
    int floor = -1;
    for (long on = 1; on <= 60; ++on) {
        for (long off = on + 1; off <= 130; ++off) {
            const FlownSchedule flown = FlySchedule({kBeginner, kHeight, {{0, on}, {1, off}}}, 400);
            if (flown.touchedDown && !flown.report.Crash) floor = std::max<int>(floor, flown.report.Score);
        }
    }
    const LandingSearchResult found = SearchBestLanding(kBeginner, kHeight);
    ASSERT_TRUE(found.landed);
    EXPECT_TRUE(found.proven);
    EXPECT_GE(found.score, floor);
    EXPECT_LE(found.score, found.upperBound);
    const FlownSchedule flown = FlySchedule(found.schedule);
    EXPECT_FALSE(flown.report.Crash);
    EXPECT_EQ(flown.report.Score, found.score);
    EXPECT_EQ(flown.touchdownTick, found.touchdownTick);
}

}  // namespace
}  // namespace vesk
