/*
 * Tests how a flight judges its arrival at the ground, through the FlightRig fakes. Most tests
 * place the lander past the ground line with a chosen speed and over-range flag, run one
 * FlightTick, and inspect what the fakes recorded: the message boxes shown, name prompts asked,
 * record table entries and view state. Callbacks on the fakes run while a box or prompt is open,
 * so the tests can check what the player sees at that moment and tick again from inside it. Cases
 * cover crossing timing, crash and landing wording, scores, the record threshold, name trimming
 * and ignored ticks.
 */
#include <gtest/gtest.h>

#include "core_fakes.h"

namespace vesk {
namespace {

using testing::FlightRig;

// Puts the lander on the ground line with the given last measurement.
void ArriveAt(FlightRig& rig, float speed, std::int16_t overRange) {
    // The top of 380 is already past the ground line at 374 (see the ground-line test), so the
    // next tick judges the touchdown.
    rig.flight.StartFlight();
    rig.view.landerTop = 380;
    rig.view.landerLeft = 150;
    rig.state().Speed = speed;
    rig.state().SpeedOverRange = overRange;
}

TEST(Touchdown, FreeFallCrossesTheLineAndIsJudgedOnTheNextTick) {
    // On the crossing tick the lander moves from just above 374 to just below 375.25 and the tick
    // still steps; only the following tick reports the touchdown.
    const struct { int level; int crossing; float before, after; } cases[] = {
        {kBeginner, 118, 370.89035f, 375.240387f}, {kAdvanced, 95, 370.359985f, 375.25f}};
    for (const auto& c : cases) {
        FlightRig rig(c.level);
        rig.flight.StartFlight();
        for (int tick = 1; tick < c.crossing; ++tick) ASSERT_EQ(rig.flight.FlightTick(), TickOutcome::Stepped);
        EXPECT_EQ(rig.view.landerTop, c.before);
        ASSERT_EQ(rig.flight.FlightTick(), TickOutcome::Stepped);
        EXPECT_EQ(rig.view.landerTop, c.after);
        ASSERT_EQ(rig.flight.FlightTick(), TickOutcome::TouchedDown);
        ASSERT_EQ(rig.messages.shown.size(), 1u);
        // A free-fall arrival reports the speed as unmeasurable instead of a number, and still
        // counts as a crash.
        EXPECT_EQ(rig.messages.shown[0].text,
                  u"着陸失敗です\r\n着陸速度は計測不能です。\r\n(着陸速度は20未満です。)");
        EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(rig.messages.shown[0].buttons, MessageButtons::Ok);
    }
}

TEST(Touchdown, GroundLineIs32PixelsUpWhateverTheLanderImage) {
    FlightRig rig;
    rig.view.landerHeight = 50;
    rig.flight.StartFlight();
    // With a 50-pixel-high lander image, a top of 373.99 still steps and 374 touches down, so the
    // line does not move with the image height.
    rig.view.landerTop = 373.99f;
    EXPECT_EQ(rig.flight.FlightTick(), TickOutcome::Stepped);
    rig.view.landerTop = 374;
    EXPECT_EQ(rig.flight.FlightTick(), TickOutcome::TouchedDown);
}

TEST(Touchdown, CrashShowsTheWreckAndTheMeasuredSpeed) {
    FlightRig rig;
    // A speed of 57.9 is shown truncated as " 57".
    ArriveAt(rig, 57.9f, 0);
    rig.view.flameVisible = true;
    bool wreckShownWhileOpen = false;
    // Sampled inside the open box: the wreck must be on screen in place of the lander while the
    // player reads it.
    rig.messages.whileOpen = [&] { wreckShownWhileOpen = rig.view.wreckVisible && !rig.view.landerVisible; };
    rig.flight.FlightTick();
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, u"着陸失敗です\r\n着陸速度は 57です。\r\n(着陸速度は20未満です。)");
    EXPECT_TRUE(wreckShownWhileOpen);
    EXPECT_EQ(rig.view.wreckTop, 380);
    EXPECT_EQ(rig.view.wreckLeft, 150);
    // Readied again afterwards.
    EXPECT_FALSE(rig.view.wreckVisible);
    EXPECT_TRUE(rig.view.landerVisible);
    // After the box closes the lander is back at the top and the flight has stopped; a crash never
    // asks for a name.
    EXPECT_EQ(rig.view.landerTop, 0);
    EXPECT_EQ(rig.flight.State().Started, 0);
    EXPECT_TRUE(rig.namePrompt.asked.empty());
}

TEST(Touchdown, CrashAfterAFastStartIsWordedWithItsMeasuredSpeed) {
    // Over the scale at first; ON at tick 55, OFF at 190, down at 25 units.
    FlightRig rig;
    rig.flight.StartFlight();
    bool overRangeSeen = false;
    int tick = 1;
    for (;; ++tick) {
        ASSERT_LT(tick, 400);
        if (tick == 55) rig.flight.SwitchEngine(EngineButton::On);
        if (tick == 190) rig.flight.SwitchEngine(EngineButton::Off);
        if (rig.flight.FlightTick() == TickOutcome::TouchedDown) break;
        overRangeSeen = overRangeSeen || rig.flight.State().SpeedOverRange == 1;
    }
    EXPECT_TRUE(overRangeSeen);
    // The engine is switched OFF at tick 190, and the lander falls for seven more ticks before
    // touching down at 25 units.
    EXPECT_EQ(tick, 197);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, u"着陸失敗です\r\n着陸速度は 25です。\r\n(着陸速度は20未満です。)");
    EXPECT_TRUE(rig.flight.LastTouchdown().Crash);
    EXPECT_FALSE(rig.flight.LastTouchdown().Unmeasurable);
}

TEST(Touchdown, LandingScores) {
    // Scores follow 100 − 5 × speed, floored: 0.3 gives 98.5 → 98 and 12.7 gives 36.5 → 36. 19.99
    // gives 0.05 → 0 and 20 gives 0. The shown speed is truncated, so 19.99 reads " 19".
    const struct { float speed; std::int16_t score; const char16_t* text; } cases[] = {
        {0.3f, 98, u"着陸成功です\r\n着陸速度は 0です。"},
        {12.7f, 36, u"着陸成功です\r\n着陸速度は 12です。"},
        {19.99f, 0, u"着陸成功です\r\n着陸速度は 19です。"},
        {20, 0, u"着陸成功です\r\n着陸速度は 20です。"},  // exactly the limit still lands
        {0, 100, u"着陸成功です\r\n着陸速度は 0です。"},
    };
    for (const auto& c : cases) {
        FlightRig rig;
        // A stored 100 is never beaten, because a record needs strictly more.
        rig.table.Entries[0].Score = 100;  // no record dialog in the way
        ArriveAt(rig, c.speed, 0);
        rig.flight.FlightTick();
        ASSERT_EQ(rig.messages.shown.size(), 1u);
        EXPECT_EQ(rig.messages.shown[0].text, c.text) << c.speed;
        EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(rig.flight.State().LastScore, c.score) << c.speed;
        EXPECT_FALSE(rig.flight.LastTouchdown().Crash);
        EXPECT_FALSE(rig.view.wreckVisible);
    }
}

TEST(Touchdown, ARecordNeedsMoreThanTheStoredScore) {
    // Scoring 98 against a stored 98 is no record; against 97 it is.
    const struct { std::int16_t stored; bool record; } cases[] = {{98, false}, {97, true}};
    for (const auto& c : cases) {
        FlightRig rig(kIntermediate);
        rig.table.Entries[1] = {c.stored, u"ACE"};
        rig.namePrompt.typed = u"NEW";
        ArriveAt(rig, 0.3f, 0);  // scores 98
        rig.flight.FlightTick();
        EXPECT_EQ(rig.namePrompt.asked.size(), c.record ? 1u : 0u);
        EXPECT_EQ(rig.table.Entries[1].Score, c.record ? 98 : c.stored);
        EXPECT_EQ(rig.table.Entries[1].Name, c.record ? u"NEW" : u"ACE");
    }
}

TEST(Touchdown, NewRecordDialogStoresScoreFirstThenTheTrimmedName) {
    FlightRig rig(kAdvanced);
    rig.table.Entries[0] = {3, u"BEG"};
    rig.table.Entries[1] = {4, u"MID"};
    // The typed name is stored with its leading and trailing spaces removed.
    rig.namePrompt.typed = u"  Ken Ito ";
    std::int16_t scoreWhileOpen = -1;
    std::u16string nameWhileOpen;
    rig.namePrompt.whileOpen = [&] {
        scoreWhileOpen = rig.table.Entries[2].Score;
        nameWhileOpen = rig.table.Entries[2].Name;
    };
    ArriveAt(rig, 12.7f, 0);
    rig.flight.FlightTick();
    ASSERT_EQ(rig.namePrompt.asked.size(), 1u);
    EXPECT_EQ(rig.namePrompt.asked[0].first, u"上級クラスの記録更新です。");
    EXPECT_EQ(rig.namePrompt.asked[0].second, u"36");
    // While the prompt is open the entry already holds the new score, with a row of asterisks in
    // place of the name.
    EXPECT_EQ(scoreWhileOpen, 36);
    EXPECT_EQ(nameWhileOpen, u"******");
    EXPECT_EQ(rig.table.Entries[2].Name, u"Ken Ito");
    EXPECT_EQ(rig.view.rowNames[2], u"Ken Ito");
    EXPECT_EQ(rig.view.rowScores[2], u"36");
    // Other levels untouched.
    EXPECT_EQ(rig.table.Entries[0].Score, 3);
    EXPECT_EQ(rig.table.Entries[1].Name, u"MID");
}

TEST(Touchdown, BlankNamesBecomeEmpty) {
    // The ideographic space U+3000 is trimmed like an ASCII space.
    for (const char16_t* typed : {u"", u"       ", u"\u3000 \u3000"}) {
        FlightRig rig;
        rig.namePrompt.typed = typed;
        ArriveAt(rig, 1, 0);
        rig.flight.FlightTick();
        EXPECT_EQ(rig.table.Entries[0].Name, u"");
        EXPECT_EQ(rig.view.rowNames[0], u"");
    }
}

TEST(Touchdown, TicksArrivingWhileThePlayerReadsAreIgnored) {
    // A toolkit's modal box keeps delivering timer ticks in its own loop.
    for (bool record : {false, true}) {
        FlightRig rig;
        std::vector<TickOutcome> nested;
        auto tickAgain = [&] {
            for (int i = 0; i < 3; ++i) nested.push_back(rig.flight.FlightTick());
        };
        rig.messages.whileOpen = tickAgain;
        rig.namePrompt.whileOpen = tickAgain;
        // Without the stored 100, the speed-5 landing (score 75) beats the default entry and opens
        // the name prompt.
        if (!record) rig.table.Entries[0].Score = 100;
        ArriveAt(rig, 5, 0);
        EXPECT_EQ(rig.flight.FlightTick(), TickOutcome::TouchedDown);
        EXPECT_EQ(rig.messages.shown.size(), 1u);
        EXPECT_EQ(rig.namePrompt.asked.size(), record ? 1u : 0u);
        // Each open box or prompt runs three nested ticks, so 3 without a record and 6 with one,
        // and every nested tick is ignored.
        EXPECT_EQ(nested, std::vector<TickOutcome>(record ? 6 : 3, TickOutcome::Ignored));

        // Nothing ticks until the next START.
        EXPECT_EQ(rig.flight.FlightTick(), TickOutcome::Ignored);
        rig.flight.StartFlight();
        EXPECT_EQ(rig.flight.FlightTick(), TickOutcome::Stepped);
    }
}

TEST(Touchdown, TimerIsOffWhileTheOutcomeIsShown) {
    FlightRig rig;
    bool timerWhileOpen = true;
    rig.messages.whileOpen = [&] { timerWhileOpen = rig.view.timerEnabled; };
    // A speed of 50 is a crash, so the check covers the crash box.
    ArriveAt(rig, 50, 0);
    rig.flight.FlightTick();
    EXPECT_FALSE(timerWhileOpen);
}

}  // namespace
}  // namespace vesk
