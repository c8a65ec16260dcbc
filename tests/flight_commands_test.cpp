/*
 * Drives FlightController through a FlightRig of doubles and checks, with exact numbers, the state
 * and view that ResetFlight, SwitchEngine and SelectLevel leave behind. Each test starts from the
 * rig's constructor, which has already selected a level, and calls StartFlight before any command
 * that is meant to act on a running flight. Reads go through a const reference to State, so values
 * changed by later calls show up in the same reference.
 */
#include <gtest/gtest.h>

#include "core_fakes.h"

namespace vesk {
namespace {

using testing::FlightRig;

TEST(ResetFlight, EachLevelStartsWithItsFuelAndSpeed) {
    // Each level has its own starting fuel and its own gauge reading. The advanced level also
    // starts faster, at 30 instead of 20.
    const struct { int level; std::int16_t fuel; float gauge; float velocity; } cases[] = {
        {kBeginner, 250, 100, 20}, {kIntermediate, 188, 75, 20}, {kAdvanced, 162, 65, 30}};
    for (const auto& c : cases) {
        FlightRig rig(c.level);
        const FlightState& s = rig.flight.State();
        EXPECT_EQ(s.Fuel, c.fuel);
        EXPECT_EQ(rig.view.fuelGauge, c.gauge);
        EXPECT_EQ(s.BaseVelocity, c.velocity);
        EXPECT_EQ(s.Acceleration, 2.0f);
        EXPECT_EQ(s.SoundPath, u"/opt/vesk/godspeed.wav");
        EXPECT_EQ(rig.view.surfaceTop, 812);  // out of sight below the play area
        EXPECT_EQ(rig.view.landerTop, 0);
        EXPECT_FALSE(rig.view.timerEnabled);
        EXPECT_TRUE(rig.view.landerVisible);
        EXPECT_FALSE(rig.view.flameVisible || rig.view.wreckVisible);
    }
}

// These outlive a reset: readouts, the over-range flag, the good-tick count, the last score, the
// status text and the speed colour. Only the speed gauge goes back to 0.
TEST(ResetFlight, KeepsWhatOutlivesAFlight) {
    FlightRig rig;
    FlightState& s = rig.state();
    s.Speed = 42;
    s.SpeedOverRange = 1;
    s.GoodTickCount = 7;
    s.LastScore = 55;
    rig.view.status = u"   Good";
    rig.view.speedColour = kGreen;
    rig.flight.ResetFlight();
    EXPECT_EQ(s.Speed, 42);
    EXPECT_EQ(s.SpeedOverRange, 1);
    EXPECT_EQ(s.GoodTickCount, 7);
    EXPECT_EQ(s.LastScore, 55);
    EXPECT_EQ(rig.view.status, u"   Good");
    EXPECT_EQ(rig.view.speedColour, kGreen);
    EXPECT_EQ(rig.view.speedGauge, 0);
}

TEST(ResetFlight, AfterARealFlightTheNextOneStartsClean) {
    // Burnt down to a yellow, then a red fuel gauge, re-based well below the top.
    const struct { int burnTicks; Colour colourBefore; } cases[] = {{160, kYellow}, {220, kRed}};
    for (const auto& c : cases) {
        FlightRig rig;
        rig.flight.StartFlight();
        for (int tick = 0; tick < 30; ++tick) rig.flight.FlightTick();
        rig.flight.SwitchEngine(EngineButton::On);
        for (int tick = 0; tick < c.burnTicks; ++tick) ASSERT_EQ(rig.flight.FlightTick(), TickOutcome::Stepped);
        const FlightState& s = rig.flight.State();
        // The lander must have been re-based off the top, so the reset has to move BaseTop back to
        // 0 rather than find it there.
        ASSERT_GT(s.BaseTop, 50);
        ASSERT_EQ(rig.view.fuelColour, c.colourBefore);
        ASSERT_TRUE(rig.view.flameVisible);
        ASSERT_NE(rig.view.speedGauge, 0);
        ASSERT_EQ(s.EngineOn, 1);

        rig.flight.ResetFlight();
        EXPECT_EQ(s.BaseTop, 0) << c.burnTicks;
        EXPECT_FALSE(rig.view.flameVisible) << c.burnTicks;
        EXPECT_EQ(rig.view.fuelColour, kBlue) << c.burnTicks;
        EXPECT_EQ(rig.view.speedGauge, 0) << c.burnTicks;
        EXPECT_EQ(s.EngineOn, 0) << c.burnTicks;

        // The next flight falls from the top like a first one and burns nothing.
        rig.flight.StartFlight();
        rig.flight.FlightTick();
        // One tick from the top must give the same 2.01 as a first flight, so no leftover base,
        // velocity or elapsed time carries over. No fuel is burnt either.
        EXPECT_EQ(rig.view.landerTop, 2.01f) << c.burnTicks;
        EXPECT_EQ(s.Fuel, 250) << c.burnTicks;
        EXPECT_EQ(rig.view.fuelGauge, 100) << c.burnTicks;
    }
}

// Before StartFlight the press changes nothing: no flame, and acceleration, EngineOn and velocity
// stay as they were.
TEST(SwitchEngine, DoesNothingBeforeStart) {
    FlightRig rig;
    const FlightState before = rig.flight.State();
    rig.flight.SwitchEngine(EngineButton::On);
    const FlightState& after = rig.flight.State();
    EXPECT_FALSE(rig.view.flameVisible);
    EXPECT_EQ(after.Acceleration, before.Acceleration);
    EXPECT_EQ(after.EngineOn, 0);
    EXPECT_EQ(after.BaseVelocity, before.BaseVelocity);
}

TEST(SwitchEngine, OnRightAfterStartReversesTheAcceleration) {
    FlightRig rig(kIntermediate);
    rig.flight.StartFlight();
    EXPECT_TRUE(rig.view.timerEnabled);
    rig.flight.SwitchEngine(EngineButton::On);
    const FlightState& s = rig.flight.State();
    // No time has passed, so only the sign of the acceleration flips; BaseTop and BaseVelocity
    // keep their starting values.
    EXPECT_EQ(s.Acceleration, -2.0f);
    EXPECT_EQ(s.EngineOn, 1);
    EXPECT_EQ(s.BaseTop, 0);
    EXPECT_EQ(s.BaseVelocity, 20);
    EXPECT_TRUE(rig.view.flameVisible);
    rig.flight.SwitchEngine(EngineButton::Off);
    EXPECT_EQ(s.Acceleration, 2.0f);
    EXPECT_FALSE(rig.view.flameVisible);
}

TEST(SwitchEngine, RebasesOnTheLanderTopRoundedHalfEven) {
    // Ties go to even: 10.5 gives 10 and 11.5 gives 12, while 10.51 gives 11 and -0.5 gives 0. The
    // switch also folds elapsed time into velocity, 20 + 2 × 1.5 = 23, and restarts ElapsedTime at
    // 0.
    const struct { float top; std::int16_t base; } cases[] = {{10.5f, 10}, {11.5f, 12}, {10.51f, 11}, {-0.5f, 0}};
    for (const auto& c : cases) {
        FlightRig rig;
        rig.flight.StartFlight();
        rig.state().ElapsedTime = 1.5f;
        rig.view.landerTop = c.top;
        rig.flight.SwitchEngine(EngineButton::Off);
        EXPECT_EQ(rig.flight.State().BaseTop, c.base) << c.top;
        EXPECT_EQ(rig.flight.State().ElapsedTime, 0);
        EXPECT_EQ(rig.flight.State().BaseVelocity, 20 + 2 * 1.5f);
    }
}

TEST(SwitchEngine, OnWithAnEmptyTankActsAsOffButOneUnitStillLights) {
    // With fuel 0, an On press leaves the engine off at +2. A single unit of fuel is enough to
    // light it at -2.
    const struct { std::int16_t fuel; bool lit; } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        FlightRig rig;
        rig.flight.StartFlight();
        rig.state().Fuel = c.fuel;
        rig.flight.SwitchEngine(EngineButton::On);
        EXPECT_EQ(rig.flight.State().EngineOn, c.lit ? 1 : 0) << c.fuel;
        EXPECT_EQ(rig.flight.State().Acceleration, c.lit ? -2.0f : 2.0f) << c.fuel;
        EXPECT_EQ(rig.view.flameVisible, c.lit) << c.fuel;
    }
}

// Choosing the level already in play still resets: the lander goes back to the top, Started to 0
// and the timer off. No message is shown before the flight is abandoned.
TEST(SelectLevel, ResetsEvenTheCurrentLevelAndAbandonsTheFlight) {
    FlightRig rig;
    rig.flight.StartFlight();
    for (int i = 0; i < 10; ++i) rig.flight.FlightTick();
    ASSERT_GT(rig.view.landerTop, 0);
    rig.flight.SelectLevel(kBeginner);
    EXPECT_EQ(rig.view.landerTop, 0);
    EXPECT_EQ(rig.flight.State().Started, 0);
    EXPECT_FALSE(rig.view.timerEnabled);
    EXPECT_TRUE(rig.messages.shown.empty());
}

}  // namespace
}  // namespace vesk
