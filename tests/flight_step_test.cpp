#include <gtest/gtest.h>

#include "core_fakes.h"

namespace vesk {
namespace {

using testing::FlightRig;

TEST(FlightStep, FirstTickFallsFastAtEveryLevel) {
    const struct { int level; float top; } cases[] = {{kBeginner, 2.01f}, {kIntermediate, 2.01f}, {kAdvanced, 3.01f}};
    for (const auto& c : cases) {
        FlightRig rig(c.level);
        rig.flight.StartFlight();
        ASSERT_EQ(rig.flight.FlightTick(), TickOutcome::Stepped);
        const FlightState& s = rig.flight.State();
        // 20 x 0.1 + 0.5 x 2 x 0.01, summed the game's way.
        EXPECT_EQ(rig.view.landerTop, c.top) << c.level;
        EXPECT_EQ(s.Speed, 100);
        EXPECT_EQ(s.SpeedOverRange, 1);
        EXPECT_EQ(rig.view.status, u" Fast! Fast!");
        EXPECT_EQ(rig.view.speedColour, kRed);
        EXPECT_EQ(rig.view.speedGauge, 100);
        EXPECT_EQ(rig.view.flameTop, c.top + 32);
        EXPECT_EQ(s.PreviousTop, c.top);
        EXPECT_EQ(rig.view.monitor, 0);
    }
}

TEST(FlightStep, JudgesTheSpeedAtItsBoundaries) {
    const struct { float velocity; float speed; std::int16_t overRange; const char16_t* status; Colour colour; } cases[] = {
        {4, 20, 0, u" Fast! Fast!", kRed},           // exactly SafeSpeed is Fast
        {0, 0, 0, u"   Good", kGreen},               // exactly 0 is Good
        {3, 15, 0, u"   Good", kGreen},
        {-2, 10, 0, u"     OK ?", kLightYellow},     // rising
        {-50, 100, 0, u"     OK ?", kLightYellow},   // rising past the scale: clipped, not over range
        {50, 100, 1, u" Fast! Fast!", kRed},
        {20, 100, 0, u" Fast! Fast!", kRed},         // exactly 100 is on the scale
        {19.9f, 99.5f, 0, u" Fast! Fast!", kRed},
        {-19.9f, 99.5f, 0, u"     OK ?", kLightYellow},  // rising just under the scale: not clipped
        {-20.1f, 100, 0, u"     OK ?", kLightYellow},    // rising just over the scale (100.5): clipped
        {-0.01f, 0.05f, 0, u"     OK ?", kLightYellow},  // rising slowly: its size, never Good
    };
    for (const auto& c : cases) {
        FlightRig rig;
        rig.flight.StartFlight();
        FlightState& s = rig.state();
        s.BaseVelocity = c.velocity;
        s.Acceleration = 0;
        rig.view.speedColour = 0x123456;  // none of the gauge's: each tick sets its own
        rig.flight.FlightTick();
        EXPECT_FLOAT_EQ(s.Speed, c.speed) << c.velocity;
        if (c.speed == 20 || c.speed == 0 || c.speed == 100) {
            EXPECT_EQ(s.Speed, c.speed) << "boundary must be exact";
        }
        EXPECT_EQ(s.SpeedOverRange, c.overRange) << c.velocity;
        EXPECT_EQ(rig.view.status, c.status) << c.velocity;
        EXPECT_EQ(rig.view.speedColour, c.colour) << c.velocity;
        EXPECT_EQ(rig.view.speedGauge, s.Speed) << c.velocity;
        // Only Good ticks count towards the sound.
        EXPECT_EQ(s.GoodTickCount, c.colour == kGreen ? 1 : 0) << c.velocity;
    }
}

TEST(FlightStep, RunningOutOfFuelCutsTheEngineOnce) {
    FlightRig rig;
    rig.flight.StartFlight();
    rig.flight.SwitchEngine(EngineButton::On);
    FlightState& s = rig.state();
    s.Fuel = 1;

    rig.flight.FlightTick();
    EXPECT_FLOAT_EQ(rig.view.fuelGauge, 0.4f);
    EXPECT_EQ(rig.view.fuelColour, kRed);
    EXPECT_EQ(s.Fuel, 0);

    rig.flight.FlightTick();
    EXPECT_EQ(rig.view.fuelGauge, 0);
    EXPECT_EQ(s.Fuel, -1);
    EXPECT_TRUE(rig.view.flameVisible);

    const float velocityBeforeCut = s.BaseVelocity + s.Acceleration * (s.ElapsedTime);
    rig.flight.FlightTick();
    EXPECT_EQ(s.Fuel, -100);
    EXPECT_FALSE(rig.view.flameVisible);
    EXPECT_EQ(s.Acceleration, 2.0f);
    EXPECT_EQ(s.BaseVelocity, velocityBeforeCut);
    EXPECT_EQ(rig.view.fuelGauge, 0);

    // Later ticks do not re-base again, and ON no longer lights the engine.
    const float base = s.BaseVelocity;
    rig.flight.FlightTick();
    EXPECT_EQ(s.Fuel, -100);
    EXPECT_EQ(s.BaseVelocity, base);
    rig.flight.SwitchEngine(EngineButton::On);
    EXPECT_EQ(s.EngineOn, 0);
    EXPECT_FALSE(rig.view.flameVisible);
}

TEST(FlightStep, FuelGaugeColoursAndKeepsItsLastReadingWhileOff) {
    const struct { std::int16_t fuel; float percent; Colour colour; } cases[] = {
        {101, 40.4f, kBlue}, {100, 40, kYellow}, {38, 15.2f, kYellow}, {37, 14.8f, kRed}};
    for (const auto& c : cases) {
        FlightRig rig;
        rig.flight.StartFlight();
        rig.flight.SwitchEngine(EngineButton::On);
        rig.state().Fuel = c.fuel;
        rig.flight.FlightTick();
        EXPECT_FLOAT_EQ(rig.view.fuelGauge, c.percent);
        EXPECT_EQ(rig.view.fuelColour, c.colour);
        rig.flight.SwitchEngine(EngineButton::Off);
        rig.view.fuelGauge = -1;  // would show if the gauge were touched again
        rig.flight.FlightTick();
        EXPECT_EQ(rig.view.fuelGauge, -1);
        EXPECT_EQ(rig.flight.State().Fuel, c.fuel - 1);
    }
}

TEST(FlightStep, SpeedIsMeasuredInSinglePrecisionToTheLastBit) {
    // Beginner with the engine lit before the first tick. At these ticks the
    // same formula worked in double, or in another order, differs in the last
    // bit.
    FlightRig rig;
    rig.flight.StartFlight();
    rig.flight.SwitchEngine(EngineButton::On);
    std::vector<float> speeds{0};
    for (int tick = 1; tick <= 40; ++tick) {
        ASSERT_EQ(rig.flight.FlightTick(), TickOutcome::Stepped);
        speeds.push_back(rig.flight.State().Speed);
    }
    EXPECT_EQ(speeds[2], 98.5f);
    EXPECT_EQ(speeds[7], 93.5000458f);
    EXPECT_EQ(speeds[40], 60.4999504f);
}

TEST(FlightStep, MonitorShowsTheDescentRoundedDownWithinTheScale) {
    const struct { std::int16_t baseTop; float velocity; float landerTop; float monitor; } cases[] = {
        {0, -10, -1, 0},    // above the play area
        {100, 0, 100, 26},  // 26.7 %
        {373, 10, 374, 100},  // exactly on the line at 406 - 32
        {373, 70, 380, 100},  // carried past the line: still 100
    };
    for (const auto& c : cases) {
        FlightRig rig;
        rig.flight.StartFlight();
        FlightState& s = rig.state();
        s.BaseTop = c.baseTop;
        s.BaseVelocity = c.velocity;
        s.Acceleration = 0;
        rig.view.speedColour = 0x123456;  // none of the gauge's: each tick sets its own
        rig.flight.FlightTick();
        ASSERT_EQ(rig.view.landerTop, c.landerTop);
        EXPECT_EQ(rig.view.monitor, c.monitor) << c.landerTop;
    }
}

TEST(FlightStep, SurfaceRisesIntoViewAsTheLanderNearsTheLine) {
    FlightRig rig;
    rig.flight.StartFlight();
    rig.state().BaseTop = 373;
    rig.state().BaseVelocity = 10;
    rig.state().Acceleration = 0;
    rig.flight.FlightTick();  // 374 passes 406 - 32
    // 2 x 406 - 0.35 x 70 - 374 - 32: the strip's top 35 % shows as the lander's bottom reaches the edge.
    EXPECT_FLOAT_EQ(rig.view.surfaceTop, 381.5f);
}

TEST(FlightStep, SoundPlaysOnTheSecondGoodTickThenEveryThirtiethAcrossFlights) {
    FlightRig rig;
    std::vector<int> playedAt;
    int goodTicks = 0;
    for (int flight = 0; flight < 3; ++flight) {
        rig.flight.ResetFlight();
        rig.flight.StartFlight();
        rig.state().BaseVelocity = 1;  // slow and steady: every tick is Good
        rig.state().Acceleration = 0;
        for (int tick = 0; tick < 25; ++tick) {
            const std::size_t before = rig.sound.played.size();
            rig.flight.FlightTick();
            ASSERT_EQ(rig.view.status, u"   Good");
            ++goodTicks;
            if (rig.sound.played.size() > before) playedAt.push_back(goodTicks);
        }
    }
    EXPECT_EQ(playedAt, (std::vector<int>{2, 32, 62}));
    EXPECT_EQ(rig.sound.played.front(), u"/opt/vesk/godspeed.wav");
}

}  // namespace
}  // namespace vesk
