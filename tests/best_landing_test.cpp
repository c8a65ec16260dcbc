// best-landing's search against brute forces: one that merges nothing but
// bit-identical whole states (every field of the flight and of the view) and
// tries every pair of presses before each tick, so none of the search's own
// merging and cutting rules is taken on trust, where flights are short enough
// for it; and one over every single burn where landings begin.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "flight/headless_flight.h"
#include "flight/rules.h"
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
                for (int button : presses) rig.Flight().SwitchEngine(button == 0 ? EngineButton::On : EngineButton::Off);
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
            const FlownSchedule flown = FlySchedule({kBeginner, kHeight, {{EngineButton::On, on}, {EngineButton::Off, off}}}, 400);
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

// The cuts of rules 5 and 6 against a search without them, where both
// finish (nothing lands; the cuts act, fewer states are kept).
TEST(BestLanding, CutsChangeNothingWhereTheFullSearchFinishes) {
    LandingSearchLimits plain;
    plain.mergeByFuel = false;
    plain.reachBound = false;
    for (const auto& [level, height] : {std::pair{kBeginner, 110}, std::pair{kAdvanced, 215}}) {
        const LandingSearchResult full = SearchBestLanding(level, height, plain);
        const LandingSearchResult cut = SearchBestLanding(level, height);
        ASSERT_TRUE(full.proven && cut.proven) << height;
        EXPECT_EQ(cut.score, full.score) << height;
        EXPECT_LT(cut.states, full.states) << height;
    }
}

// Each cut switched off on its own leaves the proven best as it is: at the
// game's own height for the levels that prove their best there in seconds,
// where nothing lands yet, where landings begin with the depth-first search
// alone (no opening beam), and with a scarce tank, where the best landing
// is a poor one and the cuts act against it. (The advanced level at 406,
// the fuel-limited case of the game itself, takes minutes.)
TEST(BestLandingCuts, EachCutChangesNoProvenBest) {
    struct Switch {
        const char* name;
        bool LandingSearchLimits::*flag;
    };
    const Switch switches[] = {
        {"fuel cut", &LandingSearchLimits::fuelBound},
        {"distance cut", &LandingSearchLimits::distanceBound},
        {"fuel merge", &LandingSearchLimits::mergeByFuel},
        {"reach cut", &LandingSearchLimits::reachBound},
    };
    const struct {
        int level, height;
        bool beam;
        int startFuel;
        std::vector<const char*> tooSlowWithout;
    } cases[] = {
        {kBeginner, kStandardPlayAreaHeight, true, -1, {}},
        {kIntermediate, kStandardPlayAreaHeight, true, -1, {}},
        {kBeginner, 116, true, -1, {}},
        {kAdvanced, 216, true, -1, {"distance cut"}},
        {kAdvanced, 236, false, -1, {"distance cut"}},
        {kBeginner, 122, true, 88, {}},  // best 42
    };
    for (const auto& c : cases) {
        LandingSearchLimits limits;
        limits.beam = c.beam;
        limits.startFuel = c.startFuel;
        const LandingSearchResult all = SearchBestLanding(c.level, c.height, limits);
        ASSERT_TRUE(all.proven) << c.level << " " << c.height;
        for (const Switch& off : switches) {
            if (std::find(c.tooSlowWithout.begin(), c.tooSlowWithout.end(), std::string(off.name)) !=
                c.tooSlowWithout.end()) {
                continue;
            }
            LandingSearchLimits without = limits;
            without.*off.flag = false;
            const LandingSearchResult found = SearchBestLanding(c.level, c.height, without);
            const std::string where = std::string("without the ") + off.name + ", level " +
                                      std::to_string(c.level) + " height " + std::to_string(c.height);
            ASSERT_TRUE(found.proven) << where;
            EXPECT_EQ(found.landed, all.landed) << where;
            EXPECT_EQ(found.score, all.score) << where;
            if (found.landed) {
                EXPECT_EQ(FlySchedule(found.schedule).report.Score, found.score) << where;
            }
        }
    }
}

// From 992 px on, the float grid leaves room for a 98 and the search finds a
// 97 within a few seconds: one point below its bound, so it must not call
// that proven before it has searched every state. The state cap keeps the
// test short and the same on every machine.
TEST(BestLandingCuts, StopsEarlyOnlyAtTheBound) {
    LandingSearchLimits limits;
    limits.maxStates = 300'000;
    const LandingSearchResult found = SearchBestLanding(kBeginner, 1100, limits);
    ASSERT_TRUE(found.landed);
    ASSERT_EQ(found.score, found.upperBound - 1);  // the case this test is for
    EXPECT_FALSE(found.proven);
    EXPECT_TRUE(found.outOfMemory);
}

// Rule 6's table against the exact core: from states that random flights
// reach, continuations that fall, then brake toward a random speed and
// press whenever the re-basing rounds the lander down (the move the table
// must allow for), never descend further than the table allows before a
// tick that begins slow enough.
TEST(BestLanding, ReachTableBoundsWhatFlightsDescend) {
    std::mt19937 random(8);
    constexpr float kHeight = 3000;  // no touchdown on the way
    const float line = kHeight - kLanderImageHeight;
    for (const int level : {kBeginner, kAdvanced}) {
        const int window = ReachWindow(level, line);
        ASSERT_GT(window, 0);
        const int fuel = StartingFuel(level);
        const int longest = 2 * (fuel + 1) - (level == kBeginner ? 79 : 129);  // a landing flight's ticks
        for (const int stop : {2, 8, 21}) {
            const ReachTable table(level, stop, window);
            int closest = INT_MAX;  // least room the table left
            long farthest = 0;      // most a checked flight descended
            for (int trial = 0; trial < 200; ++trial) {
                HeadlessFlight rig(level, kHeight);
                FlightController& flight = rig.Flight();
                flight.StartFlight();
                const FlightState& s = flight.State();
                auto velocity = [&s] {
                    return static_cast<double>(s.BaseVelocity) +
                           static_cast<double>(s.Acceleration) * static_cast<double>(s.ElapsedTime);
                };
                const int prefix = static_cast<int>(random() % 120);
                int tick = 0;
                for (; tick < prefix; ++tick) {
                    if (random() % 8 == 0) flight.SwitchEngine(random() % 2 == 0 ? EngineButton::On : EngineButton::Off);
                    flight.FlightTick();
                }
                const double v0 = velocity();
                const int m = static_cast<int>(std::lround(v0 / 0.2));
                const int burns = s.Fuel >= 0 ? s.Fuel + 1 : 0;
                const float top0 = rig.View().landerTop;
                const long h = std::lround(100.0 * top0);
                const int most = table.MaxDescent(m, burns, static_cast<int>(h % 100));
                // Half of them fall as long as the burns left can still bring the
                // lander down to the stop, then burn them all: the farthest way.
                const bool latest = random() % 2 == 0;
                const int fallFor = latest ? std::max(0, stop + burns - m - static_cast<int>(random() % 3))
                                           : static_cast<int>(random() % 60);
                const double target = latest ? -100 : static_cast<double>(random() % 80) / 10 - 2;
                const bool rounds = random() % 4 != 0;
                for (int k = 0; tick < longest; ++tick, ++k) {
                    const double v = velocity();
                    const int engine = k >= fallFor && v > target ? 0 : 1;
                    const float top = rig.View().landerTop;
                    const bool roundsDown = top - std::floor(top) >= 0.5f;
                    if ((engine == 0) != (s.EngineOn == 1) || (rounds && roundsDown)) {
                        flight.SwitchEngine(engine == 0 ? EngineButton::On : EngineButton::Off);
                    }
                    const bool slow = std::lround(v / 0.2) <= stop;
                    flight.FlightTick();
                    if (!slow) continue;
                    const long descent = std::lround(100.0 * (static_cast<double>(rig.View().landerTop) - top0));
                    ASSERT_LE(descent, static_cast<long>(most) + window + 1)
                        << "level " << level << " stop " << stop << " trial " << trial << " tick " << tick;
                    closest = std::min<int>(closest, static_cast<int>(most + window + 1 - descent));
                    farthest = std::max(farthest, descent);
                }
            }
            // Some flights came within a few percent of what the table allows:
            // the check is not vacuous, and the bound is tight enough to cut.
            EXPECT_LT(closest, farthest / 20) << "level " << level << " stop " << stop;
        }
    }
}

}  // namespace
}  // namespace vesk
