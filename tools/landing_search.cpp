// Depth-first search over the engine presses before each tick, flown through
// the game's own FlightController on a headless view.
//
// Why the search may merge and cut what it does:
//
// 1. One press per tick is enough. Before a tick the player may press any
//    number of buttons. The first press re-bases (BaseVelocity absorbs
//    Acceleration x ElapsedTime, ElapsedTime becomes 0, BaseTop the rounded
//    top); a second press before the same tick finds ElapsedTime 0, so it
//    adds Acceleration x 0 to BaseVelocity (no change) and rounds the same
//    top again: only its choice of acceleration remains. So every sequence of
//    presses before a tick acts exactly as its last press, and the choices
//    per tick are: none, ON, OFF. (ON with an empty tank acts as OFF; the
//    two then give the same state and are merged by rule 2.)
//
// 2. States with the same future are merged. After a tick that leaves the
//    lander above the ground line, the rest of the flight reads only
//    BaseVelocity, ElapsedTime, Acceleration, BaseTop, Fuel, EngineOn,
//    PreviousTop and the lander's top: Gravity, TimeStep, FuelCapacity,
//    SafeSpeed and the level are the same in every state of one search,
//    Speed and SpeedOverRange are recomputed by the next step before anyone
//    reads them, and GoodTickCount only decides when the sound plays. Two
//    states with bit-identical tuples therefore have identical futures
//    whatever the presses, and the tick count is not part of the rules, so a
//    tuple met again (at any tick) is not searched again.
//
// 3. The touchdown's score is known one step early. Once a step leaves the
//    top at or below the ground line, the next tick is the touchdown
//    whatever is pressed before it (a press does not touch Speed), so the
//    search ticks once more and takes the core's own judgement.
//
// 4. Bounds that cut only states that cannot beat the best found so far,
//    with margins far wider than the float error of the quantities involved
//    (a few ulp of numbers below a few thousand, so under 1e-3):
//    - The crossing step. A landing's speed is 50 x (top - PreviousTop) of
//      the step that crosses the line. That step moves the lander by
//      0.1 v + 0.005 a, with v the velocity when the tick begins and a = +-2;
//      a re-basing before it can only add (it can only round the top up to
//      the line, never past a smaller top: rounding down would leave the
//      lander at least a whole pixel short of the line). So beating score b
//      needs v <= 10 x (0.004 x (100 - b - 1) + 0.01) at that tick: vmax.
//    - Fuel. Only a burning tick lowers the velocity, by 0.2 px/s, and at
//      most Fuel + 1 ticks still burn. A state whose velocity cannot come
//      down to vmax is cut.
//    - Distance. A re-basing moves the top by at most half a pixel, so a
//      tick that begins at velocity v moves the lander down at least
//      0.1 v - 0.51. While v > 5.2 that is more than nothing, and the
//      velocity falls by at most 0.2 per tick; a lander that would cover the
//      distance to the line before it can get down to 5.2 px/s crosses the
//      line faster than half a pixel per tick, speed over 25: a crash.
//    - The grid and the lattice. The crossing step moves at least from the
//      float just below the line to the line, and (LatticeUpperBound) at
//      least about 0.01 px, so no landing scores more than those steps'
//      scores; reaching that score ends the search as proven.
//
// 5. More fuel never hurts. Two states whose tuples differ only in Fuel, H
//    with at least as much as L (the cut-off's -100 counts as least), share
//    every future of L: H copies L's presses, except that where L's ON acts
//    as OFF (empty tank) or L's engine is cut before a tick, H presses OFF.
//    Both run Rebase(1) on the same fields at the same point (before
//    ElapsedTime grows; a second re-basing with ElapsedTime 0 changes
//    nothing), so the kinematic fields stay bit-identical. Fuel is read only
//    there and in the burn (EngineOn == 1 && Fuel >= 0), which H then passes
//    too, both taking one unit; the judgement reads Speed, not Fuel. So H
//    reaches every landing L reaches, at the same tick, and L is not searched
//    once H (or a state with more fuel still) was. This holds with cycles:
//    every state kept is expanded in full before the search ends, and
//    dominance keeps the tick count, so the shortest way to a better landing
//    from an expanded state always leads through an expanded state.
//
// 6. The reach table: a state too far from the line for what its fuel can
//    still carry it is cut. In exact arithmetic the velocity when a tick
//    begins is 0.2 m px/s and the tick moves the lander 0.02 m +- 0.01 px, so
//    from a whole pixel the top stays on a grid of hundredths; a press rounds
//    it to the nearest whole pixel. ReachTable relaxes the rules (any tick may
//    burn while burns are left, any tick may round, switching needs no press)
//    and finds, by dynamic programming, the most a flight can descend before
//    and including a tick that begins at most mStop x 0.2 px/s fast, which the
//    crossing tick of a landing that beats the best must (rule 4). The float
//    flight stays near its exact twin: the velocity drifts only at each
//    re-basing (2 x ElapsedTime's error, known exactly for k ticks of 0.1f,
//    and half an ulp below 64 px/s) and a landing flight has at most T
//    re-basings; a top's error is that drift times ElapsedTime, the velocity
//    times ElapsedTime's own error and a few ulp (ReachWindow). A press snaps
//    float and twin to the same whole pixel unless the top is within that
//    error of a half pixel, where the table lets the rounding go either way;
//    so errors never add up across presses, and a float flight that crosses
//    the line descends at most the window more than the table allows.
#include "tools/landing_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "flight/headless_flight.h"
#include "flight/numbers.h"
#include "flight/rules.h"

namespace vesk {

namespace {

constexpr double kSpeedMargin = 0.05;  // px/s; the float drift of a velocity is far below this

// A float's bits, for orders and hashes that must not treat -0 and 0 alike.
// (std::bit_cast is missing from Emscripten 3.1.6's library.)
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The search's choices before a tick: 0 none, 1 ON, 2 OFF.
EngineButton ButtonOf(int option) { return option == 1 ? EngineButton::On : EngineButton::Off; }

// What decides a flight's future after a tick above the line (rule 2).
struct Tuple {
    float baseVelocity, elapsedTime, acceleration, previousTop, top;
    std::int16_t baseTop, fuel, engineOn;
    bool operator==(const Tuple& other) const { return std::memcmp(this, &other, sizeof(Tuple)) == 0; }
};

// Orders tuples by their fields' bits; no two distinct tuples tie.
bool TupleBefore(const Tuple& a, const Tuple& b) {
    const auto key = [](const Tuple& t) {
        return std::tuple{Bits(t.top), Bits(t.baseVelocity), Bits(t.elapsedTime), Bits(t.acceleration),
                          Bits(t.previousTop), t.baseTop, t.fuel, t.engineOn};
    };
    return key(a) < key(b);
}

// Hashes a state's bytes, padding zeroed by its maker included.
template <typename State>
struct BytesHash {
    static_assert(sizeof(State) <= 32);
    std::size_t operator()(const State& state) const {
        std::uint64_t words[4] = {};
        std::memcpy(words, &state, sizeof(State));
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::uint64_t w : words) {
            h ^= w;
            h *= 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        return static_cast<std::size_t>(h);
    }
};

// A tuple without its fuel, for rule 5.
struct Kinematics {
    float baseVelocity, elapsedTime, acceleration, previousTop, top;
    std::int16_t baseTop, engineOn;
    bool operator==(const Kinematics& other) const {
        return std::memcmp(this, &other, sizeof(Kinematics)) == 0;
    }
};

Kinematics WithoutFuel(const Tuple& t) {
    Kinematics k;
    std::memset(&k, 0, sizeof k);
    k.baseVelocity = t.baseVelocity;
    k.elapsedTime = t.elapsedTime;
    k.acceleration = t.acceleration;
    k.previousTop = t.previousTop;
    k.top = t.top;
    k.baseTop = t.baseTop;
    k.engineOn = t.engineOn;
    return k;
}

// Capture and Restore bind every field of FlightState by name, so a field
// added to the state stops them compiling until it is either kept in the
// tuple or shown by rule 2 not to shape the future (and listed as such).
Tuple Capture(HeadlessFlight& rig) {
    const auto& [baseVelocity, elapsedTime, acceleration, gravity, timeStep, baseTop, fuel, fuelCapacity, engineOn,
                 previousTop, speed, speedOverRange, safeSpeed, goodTickCount, soundPath, started, currentLevel,
                 lastScore] = rig.Flight().State();
    // Rule 2: the same in every state of a search, recomputed before anyone
    // reads them, or never read by a step.
    (void)gravity, (void)timeStep, (void)fuelCapacity, (void)safeSpeed, (void)currentLevel, (void)speed;
    (void)speedOverRange, (void)goodTickCount, (void)soundPath, (void)started, (void)lastScore;
    Tuple t;
    std::memset(&t, 0, sizeof t);  // padding takes part in the comparison
    t.baseVelocity = baseVelocity;
    t.elapsedTime = elapsedTime;
    t.acceleration = acceleration;
    t.previousTop = previousTop;
    t.top = rig.View().landerTop;
    t.baseTop = baseTop;
    t.fuel = fuel;
    t.engineOn = engineOn;
    return t;
}

void Restore(HeadlessFlight& rig, const Tuple& t) {
    auto& [baseVelocity, elapsedTime, acceleration, gravity, timeStep, baseTop, fuel, fuelCapacity, engineOn,
           previousTop, speed, speedOverRange, safeSpeed, goodTickCount, soundPath, started, currentLevel,
           lastScore] = rig.Flight().MutableState();
    (void)gravity, (void)timeStep, (void)fuelCapacity, (void)safeSpeed, (void)currentLevel, (void)speed;
    (void)speedOverRange, (void)goodTickCount, (void)soundPath, (void)lastScore;
    baseVelocity = t.baseVelocity;
    elapsedTime = t.elapsedTime;
    acceleration = t.acceleration;
    previousTop = t.previousTop;
    baseTop = t.baseTop;
    fuel = t.fuel;
    engineOn = t.engineOn;
    started = 1;  // a touchdown's reset stops the flight
    rig.View().landerTop = t.top;
}

// Velocity when the next tick begins (a re-basing keeps it).
double Velocity(const Tuple& t) {
    return static_cast<double>(t.baseVelocity) +
           static_cast<double>(t.acceleration) * static_cast<double>(t.elapsedTime);
}

int BurnsLeft(const Tuple& t) { return t.fuel >= 0 ? t.fuel + 1 : 0; }

// Highest velocity at the start of a crossing tick that could still score
// more than `best` (no landing yet: best = -1).
double CrossingVelocityLimit(int best) {
    const int needed = best + 1;
    const double maxStep = 0.004 * (100 - needed) + 0.001;  // speed (100 - needed) / 5, in px per tick
    return 10 * (maxStep + 0.01) + kSpeedMargin;
}

bool CannotBeat(const Tuple& t, double vmax, float line, const LandingSearchLimits& limits) {
    const double v = Velocity(t);
    if (limits.fuelBound && v - 0.2 * BurnsLeft(t) > vmax) return true;
    if (!limits.distanceBound) return false;
    // Distance: the least descent before the velocity can be down to 5.2.
    constexpr double kHoverSpeed = 5.2;
    double descent = 0;
    for (double u = v; u > kHoverSpeed; u -= 0.2) {
        descent += 0.1 * u - 0.51;
        if (static_cast<double>(t.top) + descent >= static_cast<double>(line) + 0.01) return true;
    }
    return false;
}

// The search may stop once its best reaches what no landing can beat.
bool ReachedUpperBound(const LandingSearchResult& result) {
    return result.landed && result.score >= result.upperBound;
}

// No landing can score more than the smallest step that crosses the line.
int GridUpperBound(float line) {
    const float below = std::nextafter(line, -1.0f);
    const float speed = 100 * (line - below) / kTimeStep / 20;
    const float score = 100 - speed * 100 / kSafeSpeed;
    return static_cast<int>(Floor(score));
}

double Ulp(double x) { return static_cast<double>(std::nextafter(static_cast<float>(x), 1e30f)) - x; }

// The velocity lattice. A landing's flight is short: every tick burns
// (velocity -0.2 px/s, at most Fuel + 1 times) or falls (+0.2), and any
// landing crosses the line below 4.2 px/s, so it lasts at most
// T = 2 (F0 + 1) + (4.2 - v0) / 0.2 + 1 ticks, whatever the height. In exact
// arithmetic every tick changes the velocity by 2 x TimeStep, so with v0 = 20
// or 30 the velocity when a tick begins is a multiple of 0.2 give or take the
// float drift E of at most T ticks (ElapsedTime's sums, each re-basing's
// rounding of BaseVelocity, TimeStep not being exactly 0.1), bounded below.
// A step moves 0.1 v + 0.005 a with a = +-2: a multiple of 0.02 plus or minus
// 0.01, so the smallest crossing step is 0.01 - 0.1 E, less the float error of
// the two tops. Returns -1 when the drift is too large for the argument.
int LatticeUpperBound(int level, float line) {
    const double v0 = StartSpeed(level);
    const double ticks = LongestLandingTicks(level);
    const double maxElapsed = 0.1 * ticks + 1;
    const double maxVelocity = v0 + 0.2 * ticks + 1;
    // Per tick at most: ElapsedTime's sum rounded (half an ulp, doubled by the
    // acceleration), and per re-basing the product and BaseVelocity's sum
    // rounded (half an ulp each), and TimeStep's own error of 1.5e-9.
    const double drift =
        ticks * (Ulp(maxElapsed) + Ulp(maxVelocity) / 2 + Ulp(2 * maxElapsed) / 2 + 1e-8);
    if (0.1 * drift >= 0.005) return -1;
    const double topError = 8 * Ulp(static_cast<double>(line) + 64) + maxVelocity * Ulp(maxElapsed);
    const double step = 0.01 - 0.1 * drift - topError;
    const double speed = 50 * step * (1 - 1e-6);
    return static_cast<int>(std::floor(100 - 5 * speed + 1e-6));
}

int FullTank(int level) { return StartingFuel(level); }

// Ticks of the longest landing flight, with room.
int LandingFlightTicks(int level) { return LongestLandingTicks(level) + 2; }

constexpr int kOutsideTable = 1 << 29;

}  // namespace

int ReachWindow(int level, float line) {
    const int ticks = LandingFlightTicks(level);
    // ElapsedTime after k ticks is the float sum of k x 0.1f, the same in every stretch.
    float elapsed = 0;
    double worst = 0, perTick = 0;
    for (int k = 1; k <= ticks; ++k) {
        elapsed = elapsed + kTimeStep;
        const double error = std::fabs(static_cast<double>(elapsed) - 0.1 * k);
        worst = std::max(worst, error);
        perTick = std::max(perTick, error / k);
    }
    const double longest = 0.1 * ticks + 0.01;  // seconds
    const double fastest = 64;                  // a landing flight stays below 54.4 px/s
    const double velocityDrift = ticks * (2 * perTick + Ulp(63.0) / 2);
    const double topError = velocityDrift * longest + fastest * worst + 4 * longest * worst +
                            4 * Ulp(static_cast<double>(line) + fastest * longest + 100);
    const int window = static_cast<int>(std::ceil(200 * topError)) + 1;
    return window <= 20 ? window : -1;
}

ReachTable::ReachTable(int level, int mStop, int window) : mStop_(mStop) {
    burnsMax_ = FullTank(level) + 1;
    const int m0 = static_cast<int>(std::lround(StartSpeed(level) / 0.2));
    mLow_ = m0 - burnsMax_ - 2;
    mHigh_ = std::max(mStop, m0) + burnsMax_ + 2;
    const auto mCount = static_cast<std::size_t>(mHigh_ - mLow_ + 1);
    best_.assign(mCount * static_cast<std::size_t>(burnsMax_ + 1) * 100, kNever);
    auto at = [&](int m, int burns, int phi) -> std::int32_t& {
        return best_[(static_cast<std::size_t>(burns) * mCount + static_cast<std::size_t>(m - mLow_)) * 100 +
                     static_cast<std::size_t>(phi)];
    };
    // A tick leads to (m + 1, burns) or (m - 1, burns - 1): those come first.
    // Above mHigh_ no tick can begin slow enough any more, so nothing is lost.
    for (int burns = 0; burns <= burnsMax_; ++burns) {
        for (int m = mHigh_; m >= mLow_; --m) {
            for (int phi = 0; phi < 100; ++phi) {
                int value = kNever;
                for (int press = 0; press < 3; ++press) {
                    int gain = 0, from = phi;
                    if (press == 1) {  // rounds up to the next whole pixel
                        if (phi == 0 || phi < 50 - window) continue;
                        gain = 100 - phi;
                        from = 0;
                    } else if (press == 2) {  // rounds down
                        if (phi > 50 + window) continue;
                        gain = -phi;
                        from = 0;
                    }
                    for (int burn = 0; burn <= 1; ++burn) {
                        if (burn == 1 && burns == 0) continue;
                        const int step = burn == 1 ? 2 * m - 1 : 2 * m + 1;
                        int after = m <= mStop ? 0 : kNever;  // this tick may cross the line
                        const int next = burn == 1 ? m - 1 : m + 1;
                        if (next >= mLow_ && next <= mHigh_) {
                            after = std::max(after, at(next, burns - burn, ((from + step) % 100 + 100) % 100));
                        }
                        if (after != kNever) value = std::max(value, gain + step + after);
                    }
                }
                at(m, burns, phi) = value;
            }
        }
    }
}

int ReachTable::MaxDescent(int m, int burns, int phi) const {
    // Every flight has m - burns >= m0 - burnsMax_ = mLow_ + 2, so its burns never leave the table.
    if (burns < 0 || burns > burnsMax_ || m > mHigh_ || m - burns < mLow_ + 2 || phi < 0 || phi > 99) {
        return kOutsideTable;
    }
    const auto mCount = static_cast<std::size_t>(mHigh_ - mLow_ + 1);
    return best_[(static_cast<std::size_t>(burns) * mCount + static_cast<std::size_t>(m - mLow_)) * 100 +
                 static_cast<std::size_t>(phi)];
}

namespace {

// Rule 6 on one state. The float top is within half a hundredth of h, the
// table's flight within the window of the float one.
class ReachCut {
public:
    ReachCut(int level, float line, bool enabled)
        : level_(level), line_(line), window_(enabled ? ReachWindow(level, line) : -1) {}
    // A table built for a faster crossing allows more and stays sound, so
    // while the beam raises the best often it is rebuilt only now and then.
    void Target(double vmax, bool exact) {
        if (window_ < 0) return;
        const int stop = static_cast<int>(std::floor((vmax + 0.01) / 0.2));
        if (table_ && (stop >= table_->Stop() || (!exact && table_->Stop() - stop < 3))) return;
        table_ = std::make_unique<ReachTable>(level_, stop, window_);
    }
    bool OutOfReach(const Tuple& t) const {
        if (!table_) return false;
        const double v = Velocity(t);
        const long m = std::lround(v / 0.2);
        if (std::fabs(v - 0.2 * static_cast<double>(m)) > 0.05) return false;
        const long h = std::lround(100.0 * static_cast<double>(t.top));
        const int phi = static_cast<int>(((h % 100) + 100) % 100);
        const long distance = std::lround(100.0 * static_cast<double>(line_)) - h;
        const int most = table_->MaxDescent(static_cast<int>(m), BurnsLeft(t), phi);
        return most != kOutsideTable && distance > static_cast<long>(most) + window_ + 1;
    }

private:
    int level_;
    float line_;
    int window_;
    std::unique_ptr<ReachTable> table_;
};

// The states the depth-first search has met: one flat array, open
// addressing. Its memory is known to the byte before it is taken, and it is
// freed in one piece (tens of millions of separate nodes took seconds to
// free after the time limit).
template <typename Key, typename Value>
class FlatTable {
public:
    explicit FlatTable(std::uint64_t budgetBytes) : budget_(budgetBytes) {}

    struct Found {
        Value* value;  // nullptr: a new key, and no room for it in the budget
        bool added;
    };
    Found TryEmplace(const Key& key, Value value) {
        if (slots_.empty() && !Grow()) return {nullptr, false};
        std::size_t at = Find(key);
        if (slots_[at].used) return {&slots_[at].value, false};
        // Past three quarters the table doubles while the budget allows the
        // old and the new array at once; then it fills up to nine tenths.
        if ((size_ + 1) * 4 > slots_.size() * 3) {
            if (Grow()) {
                at = Find(key);
            } else if ((size_ + 1) * 10 > slots_.size() * 9) {
                return {nullptr, false};
            }
        }
        slots_[at] = Slot{key, value, true};
        ++size_;
        return {&slots_[at].value, true};
    }
    std::size_t Size() const { return size_; }

private:
    struct Slot {
        Key key;
        Value value;
        bool used;
    };
    std::size_t Find(const Key& key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = BytesHash<Key>{}(key) & mask;
        while (slots_[at].used && !(slots_[at].key == key)) at = (at + 1) & mask;
        return at;
    }
    bool Grow() {
        const std::size_t count = slots_.empty() ? std::size_t{1} << 16 : 2 * slots_.size();
        if ((count + slots_.size()) * sizeof(Slot) > budget_) return false;
        std::vector<Slot> old(count, Slot{});
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.used) slots_[Find(slot.key)] = slot;
        }
        return true;
    }

    std::uint64_t budget_;
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

struct Frame {
    Tuple state;
    long tick;     // ticks flown to reach it
    int chosen;    // the press before that tick: 0 none, 1 ON, 2 OFF
    int order[3];  // options, most promising first
    int next = 0;  // index into order
};

// Brake when faster than a gentle braking curve allows, else coast: only
// the order of the search, which stays exhaustive.
void OrderOptions(Frame& frame, float line) {
    const double distance = std::max(0.0, static_cast<double>(line - frame.state.top));
    const double wanted = std::sqrt(2.0 * 2.0 * distance) * 0.8;
    const bool brake = Velocity(frame.state) > wanted;
    const int byBraking[3] = {1, 0, 2};
    const int byCoasting[3] = {0, 2, 1};
    std::copy(brake ? byBraking : byCoasting, (brake ? byBraking : byCoasting) + 3, frame.order);
}


// One tick from a state under one of the three choices (0 nothing, 1 ON,
// 2 OFF). A lander that has crossed the surface line is judged on the next
// tick (rule 3); a landing then gives its score.
struct Step {
    Tuple after;
    bool crossed = false;
    int landedScore = -1;  // crossed and landed
};

Step TakeStep(HeadlessFlight& rig, const Tuple& from, int option, float line, LandingSearchResult& result) {
    FlightController& flight = rig.Flight();
    Restore(rig, from);
    if (option != 0) flight.SwitchEngine(ButtonOf(option));
    flight.FlightTick();
    ++result.ticks;
    Step step{Capture(rig)};
    if (step.after.top < line) return step;
    step.crossed = true;
    flight.FlightTick();
    ++result.ticks;
    const TouchdownReport& report = flight.LastTouchdown();
    if (!report.Crash) step.landedScore = report.Score;
    return step;
}

// A beam search first, for a good landing early: tick by tick it keeps the
// states nearest a gentle braking curve. It proves nothing; the depth-first
// search that follows does, and runs faster with a good score to beat.
void BeamSearch(HeadlessFlight& rig, const Tuple& start, int level, int height, float line, const LandingSearchLimits& limits,
                double braking, std::size_t width, double deadline, const std::chrono::steady_clock::time_point begin,
                ReachCut& reach, LandingSearchResult& result) {
    struct Node {
        Tuple state;
        std::int32_t parent;
        std::int8_t option;
        double cost;
    };
    std::vector<std::vector<Node>> layers;
    layers.push_back({Node{start, -1, 0, 0}});
    std::unordered_set<Tuple, BytesHash<Tuple>> layerSeen;
    while (!layers.back().empty()) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() > deadline) return;
        const double vmax = CrossingVelocityLimit(result.score);
        reach.Target(vmax, false);
        std::vector<Node> next;
        layerSeen.clear();
        const std::vector<Node>& layer = layers.back();
        for (std::size_t i = 0; i < layer.size(); ++i) {
            for (int option = 0; option < 3; ++option) {
                const Step step = TakeStep(rig, layer[i].state, option, line, result);
                const Tuple& after = step.after;
                if (step.crossed) {
                    if (step.landedScore > result.score) {
                        // The schedule first: should memory run out while it
                        // is made, the result still holds the last best whole.
                        FlightSchedule schedule{level, height, {}};
                        long tick = static_cast<long>(layers.size());
                        if (option != 0) schedule.presses.push_back({ButtonOf(option), tick});
                        for (std::int32_t at = static_cast<std::int32_t>(i), depth = static_cast<std::int32_t>(layers.size()) - 1;
                             depth > 0; at = layers[static_cast<std::size_t>(depth)][static_cast<std::size_t>(at)].parent, --depth) {
                            const Node& node = layers[static_cast<std::size_t>(depth)][static_cast<std::size_t>(at)];
                            if (node.option != 0) schedule.presses.insert(schedule.presses.begin(), {ButtonOf(node.option), depth});
                        }
                        result.schedule = std::move(schedule);
                        result.touchdownTick = tick + 1;
                        result.score = step.landedScore;
                        result.landed = true;
                        if (ReachedUpperBound(result)) return;
                    }
                    continue;
                }
                if (CannotBeat(after, vmax, line, limits) || reach.OutOfReach(after) ||
                    !layerSeen.insert(after).second) {
                    continue;
                }
                const double distance = std::max(0.0, static_cast<double>(line - after.top));
                const double wanted = std::sqrt(2.0 * braking * distance);
                const double cost = distance + 20 * std::max(0.0, Velocity(after) - wanted);
                next.push_back(Node{after, static_cast<std::int32_t>(i), static_cast<std::int8_t>(option), cost});
            }
        }
        if (next.size() > width) {
            // A total order, so which of equally costly states stay, and the
            // order the next layer meets them in, is the same with every
            // standard library.
            const auto before = [](const Node& a, const Node& b) {
                if (a.cost != b.cost) return a.cost < b.cost;
                return TupleBefore(a.state, b.state);
            };
            std::nth_element(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(width), next.end(), before);
            next.resize(width);
            std::sort(next.begin(), next.end(), before);
        }
        layers.push_back(std::move(next));
    }
}

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

void Search(int level, int height, const LandingSearchLimits& limits, const Clock::time_point begin,
            LandingSearchResult& result) {
    HeadlessFlight rig(level, static_cast<float>(height));
    FlightController& flight = rig.Flight();
    const float line = static_cast<float>(height) - kLanderImageHeight;
    result.upperBound = GridUpperBound(line);
    if (const int lattice = LatticeUpperBound(level, line); lattice >= 0) {
        result.upperBound = std::min(result.upperBound, lattice);
    }
    flight.StartFlight();
    if (limits.startFuel >= 0) flight.MutableState().Fuel = static_cast<std::int16_t>(limits.startFuel);
    const Tuple start = Capture(rig);
    ReachCut reach(level, line, limits.reachBound);
    // A gentle curve suits a full tank, a steep one the advanced level's short one.
    // Every stage runs to the one deadline, in a fixed order: a larger budget
    // does all that a smaller one did, and more, so it never finds less.
    for (const double braking : {1.6, 1.9}) {
        if (!limits.beam || ReachedUpperBound(result)) break;
        BeamSearch(rig, start, level, height, line, limits, braking, 3000, limits.seconds, begin, reach, result);
    }
    if (ReachedUpperBound(result)) {
        result.proven = true;
        return;
    }
    if (std::chrono::duration<double>(Clock::now() - begin).count() > limits.seconds) {
        result.outOfTime = true;
        return;
    }

    // Rule 5: the most fuel each kinematic tuple was searched with.
    FlatTable<Kinematics, std::int16_t> seen(limits.memoryBytes);
    FlatTable<Tuple, bool> exact(limits.memoryBytes);  // without rule 5, for its test
    std::vector<Frame> stack;
    Frame root{start, 0, 0, {}, 0};
    OrderOptions(root, line);
    stack.push_back(root);
    double vmax = CrossingVelocityLimit(result.score);
    reach.Target(vmax, true);

    auto recordBest = [&](int option, long touchdownTick, int score) {
        FlightSchedule schedule{level, height, {}};
        for (std::size_t i = 1; i < stack.size(); ++i) {
            if (stack[i].chosen != 0) schedule.presses.push_back({ButtonOf(stack[i].chosen), stack[i].tick});
        }
        if (option != 0) schedule.presses.push_back({ButtonOf(option), stack.back().tick + 1});
        result.schedule = std::move(schedule);
        result.touchdownTick = touchdownTick;
        result.score = score;
        result.landed = true;
    };

    // The tables stay counted when memory is refused on the way.
    struct CountStates {
        LandingSearchResult& result;
        const FlatTable<Kinematics, std::int16_t>& seen;
        const FlatTable<Tuple, bool>& exact;
        ~CountStates() { result.states = seen.Size() + exact.Size(); }
    } countStates{result, seen, exact};

    std::uint64_t sinceClock = 0;
    while (!stack.empty()) {
        if (++sinceClock == 4096) {
            sinceClock = 0;
            const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
            if (elapsed > limits.seconds) {
                result.outOfTime = true;
                break;
            }
        }
        Frame& frame = stack.back();
        if (frame.next == 3) {
            stack.pop_back();
            continue;
        }
        const int option = frame.order[frame.next++];
        const long tick = frame.tick + 1;
        const Step step = TakeStep(rig, frame.state, option, line, result);
        const Tuple& after = step.after;
        if (step.crossed) {
            if (step.landedScore > result.score) {
                recordBest(option, tick + 1, step.landedScore);
                vmax = CrossingVelocityLimit(result.score);
                reach.Target(vmax, true);
                if (ReachedUpperBound(result)) break;
            }
            continue;
        }
        if (CannotBeat(after, vmax, line, limits) || reach.OutOfReach(after)) continue;
        bool full = false;
        if (limits.mergeByFuel) {
            const auto found = seen.TryEmplace(WithoutFuel(after), after.fuel);
            full = found.value == nullptr;
            if (!full && !found.added) {
                if (after.fuel <= *found.value) continue;
                *found.value = after.fuel;
            }
        } else {
            const auto found = exact.TryEmplace(after, true);
            full = found.value == nullptr;
            if (!full && !found.added) continue;
        }
        if (full || seen.Size() + exact.Size() >= limits.maxStates) {
            result.outOfMemory = true;
            break;
        }
        Frame child{after, tick, option, {}, 0};
        OrderOptions(child, line);
        stack.push_back(child);
    }

    result.proven = !result.outOfTime && !result.outOfMemory;
}

}  // namespace

LandingSearchResult SearchBestLanding(int level, int height, LandingSearchLimits limits) {
    const auto begin = Clock::now();
    LandingSearchResult result;
    try {
        Search(level, height, limits, begin, result);
    } catch (const std::bad_alloc&) {
        // Under a tighter limit than the budget (ulimit -v): the best landing
        // found so far is whole, since each is stored in one step at the end.
        result.outOfMemory = true;
        result.memoryRefused = true;
        result.proven = false;
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    return result;
}

}  // namespace vesk
