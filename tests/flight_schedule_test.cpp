// Flight schedules: their text form, flying them headless, the record
// flights' file and its check, and the shipped demo landings.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core_fakes.h"
#include "flight/demo_landings.h"
#include "flight/flight_schedule.h"
#include "flight/headless_flight.h"
#include "flight/schedule_recorder.h"
#include "records/record_flight_book.h"
#include "records/record_flights.h"

namespace vesk {
namespace {

constexpr EngineButton On = EngineButton::On;
constexpr EngineButton Off = EngineButton::Off;

using testing::FlightRig;

TEST(FlightScheduleText, RoundTripsAndReadsFlightTraceArguments) {
    const FlightSchedule schedule{2, 300, {{On, 5}, {Off, 5}, {On, 70}}};
    EXPECT_EQ(ScheduleText(schedule), "--height 300 2 on@5 off@5 on@70");
    EXPECT_EQ(ParseScheduleText(ScheduleText(schedule)).schedule, schedule);
    const ScheduleParse plain = ParseScheduleText("  1\ton@3  off@4 ");
    ASSERT_TRUE(plain.schedule);
    EXPECT_EQ(*plain.schedule, (FlightSchedule{1, 406, {{On, 3}, {Off, 4}}}));

    for (const char* bad : {"", "3", "x", "0 on@0", "0 up@3", "0 on@", "0 on@-1", "--height 32 0", "--height abc 0",
                            "--height", "0 on@1000001", "0 on@99999999999999999999", "0 on@3 1", "01"}) {
        const ScheduleParse parsed = ParseScheduleText(bad);
        EXPECT_FALSE(parsed.schedule) << bad;
        EXPECT_FALSE(parsed.error.empty()) << bad;
    }
    EXPECT_FALSE(ParseScheduleText(std::string(100, ' ') + "0", 64).schedule) << "longer than allowed";
}

// The headless flyer against a flight driven by hand through the same rules:
// the same touchdown tick and judgement, presses counting before their tick.
TEST(FlySchedule, MatchesAFlightFedByHand) {
    const FlightSchedule schedule{kBeginner, 406, {{On, 55}, {On, 55}, {Off, 195}}};
    const FlownSchedule flown = FlySchedule(schedule);
    ASSERT_TRUE(flown.touchedDown);

    FlightRig rig;
    rig.flight.StartFlight();
    int tick = 1;
    for (;; ++tick) {
        if (tick == 55) rig.flight.SwitchEngine(EngineButton::On);
        if (tick == 195) rig.flight.SwitchEngine(EngineButton::Off);
        if (rig.flight.FlightTick() == TickOutcome::TouchedDown) break;
    }
    EXPECT_EQ(flown.touchdownTick, tick);
    EXPECT_FALSE(flown.report.Crash);
    EXPECT_EQ(flown.report.Score, rig.flight.LastTouchdown().Score);
    EXPECT_EQ(flown.report.ShownSpeed, rig.flight.LastTouchdown().ShownSpeed);

    // A schedule that never comes down is given up at the limit.
    FlightSchedule hover{kBeginner, 406, {}};
    for (long t = 60; t <= 400; ++t) hover.presses.push_back({On, t});
    EXPECT_FALSE(FlySchedule(hover, 100).touchedDown);
}

// What the recorder writes down, flown again, is the flight it watched: the
// same touchdown tick and judgement. Presses before START, a tap on and off
// before one tick, START again mid-flight and a flight abandoned by a level
// change are each where a recorder goes wrong.
TEST(ScheduleRecorder, WritesDownWhatFliesAgainAlike) {
    using Step = std::pair<long, EngineButton>;  // before tick; tick 0 is before START
    struct Case {
        const char* name;
        int level;
        std::vector<Step> presses;
        std::vector<EnginePress> expected;
    };
    const Case cases[] = {
        {"one burn", kBeginner, {{55, On}, {195, Off}}, {{On, 55}, {Off, 195}}},
        {"before START counts for nothing", kIntermediate, {{0, On}, {40, On}, {150, Off}}, {{On, 40}, {Off, 150}}},
        {"a tap shorter than a tick", kBeginner, {{30, On}, {30, Off}, {55, On}, {195, Off}},
         {{On, 30}, {Off, 30}, {On, 55}, {Off, 195}}},
        {"several taps, each on one tick", kAdvanced, {{1, On}, {1, Off}, {1, On}, {90, Off}},
         {{On, 1}, {Off, 1}, {On, 1}, {Off, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightRig rig(c.level);
        ScheduleRecorder recorder(406);
        rig.flight.SetObserver(&recorder);
        for (const Step& step : c.presses) {
            if (step.first == 0) rig.flight.SwitchEngine(step.second);
        }
        rig.flight.StartFlight();
        long tick = 1;
        for (;; ++tick) {
            for (const Step& step : c.presses) {
                if (step.first == tick) rig.flight.SwitchEngine(step.second);
            }
            if (tick == 20) rig.flight.StartFlight();  // keeps the flight going
            const TickOutcome outcome = rig.flight.FlightTick();
            if (outcome == TickOutcome::TouchedDown) break;
            EXPECT_FALSE(recorder.TakeFinished()) << "still flying at tick " << tick;
            ASSERT_LT(tick, 3000);
        }
        std::optional<RecordedFlight> recorded = recorder.TakeFinished();
        ASSERT_TRUE(recorded);
        EXPECT_FALSE(recorder.TakeFinished()) << "handed out once";
        EXPECT_EQ(recorded->schedule, (FlightSchedule{c.level, 406, c.expected}));
        const FlownSchedule again = FlySchedule(recorded->schedule);
        EXPECT_EQ(again.touchdownTick, tick);
        EXPECT_EQ(again.report.Crash, rig.flight.LastTouchdown().Crash);
        EXPECT_EQ(again.report.Score, rig.flight.LastTouchdown().Score);
        EXPECT_EQ(again.report.ShownSpeed, rig.flight.LastTouchdown().ShownSpeed);
    }

    // A level change abandons the flight: nothing is handed out.
    FlightRig rig;
    ScheduleRecorder recorder(406);
    rig.flight.SetObserver(&recorder);
    rig.flight.StartFlight();
    for (int tick = 0; tick < 10; ++tick) rig.flight.FlightTick();
    rig.flight.SelectLevel(kBeginner);
    rig.flight.StartFlight();
    rig.flight.SelectLevel(kBeginner);
    EXPECT_EQ(rig.FlyToTouchdown(), -1) << "no flight after the reset";
    EXPECT_FALSE(recorder.TakeFinished());
}

// The lander's top after each tick, and how the flight ended.
struct Trace {
    std::vector<float> tops;
    FlownSchedule flown;
};

Trace Fly(const FlightSchedule& schedule) {
    Trace trace;
    trace.flown = FlySchedule(schedule, kMaxFlightTicks, [&](long, TickOutcome, HeadlessFlight& rig) {
        trace.tops.push_back(rig.View().landerTop);
    });
    return trace;
}

// A schedule written by hand need not be in tick order: every press is
// flown at its tick, and presses at the same tick keep their order. So it
// flies as the same schedule put in order, here, in flight-trace and as a
// record flight.
TEST(FlySchedule, PressesOutOfTickOrderAreEachFlownAtTheirTick) {
    // Ten taps, written last to first after the burn: more presses than a
    // sort keeps in order by chance.
    std::string tapsBackwards = "0 off@202 on@55";
    std::string tapsInOrder = "0";
    for (int tick = 19; tick >= 10; --tick) tapsBackwards += " on@" + std::to_string(tick) + " off@" + std::to_string(tick);
    for (int tick = 10; tick <= 19; ++tick) tapsInOrder += " on@" + std::to_string(tick) + " off@" + std::to_string(tick);
    tapsInOrder += " on@55 off@202";
    const struct {
        std::string written;
        std::string inOrder;
    } cases[] = {
        {"0 off@195 on@55", "0 on@55 off@195"},
        {"0 on@55 off@195 on@20 off@20", "0 on@20 off@20 on@55 off@195"},
        {"0 on@55 on@20 off@195 off@20", "0 on@20 off@20 on@55 off@195"},
        {tapsBackwards, tapsInOrder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const ScheduleParse written = ParseScheduleText(c.written);
        ASSERT_TRUE(written.schedule) << written.error;
        const Trace flown = Fly(*written.schedule);
        const Trace expected = Fly(*ParseScheduleText(c.inOrder).schedule);
        ASSERT_TRUE(expected.flown.touchedDown);
        ASSERT_FALSE(expected.flown.report.Crash);
        EXPECT_EQ(flown.tops, expected.tops);
        EXPECT_EQ(flown.flown.report.Score, expected.flown.report.Score);

        HighScoreTable table = DefaultHighScoreTable();
        table.Entries[0].Score = expected.flown.report.Score;
        const RecordFlights stored = ParseRecordFlights("--height 406 " + c.written + "\n", 406);
        EXPECT_EQ(VerifyRecordFlights(stored, table)[0], true);
    }
}

struct Landing {
    FlightSchedule schedule;
    std::int16_t score;
};

Landing SomeLanding(int level) {
    // The best landing is a landing; its score is what the table would hold.
    const DemoLanding* demo = FindDemoLanding(level, 406);
    EXPECT_NE(demo, nullptr);
    return {*ParseScheduleText(demo->schedule).schedule, static_cast<std::int16_t>(demo->score)};
}

TEST(RecordFlights, VerifyOnlyWhenTheStoredFlightLandsOnTheRecordedScore) {
    HighScoreTable table = DefaultHighScoreTable();
    RecordFlights flights;
    for (int level = 0; level < kLevelCount; ++level) {
        const Landing landing = SomeLanding(level);
        flights.byLevel[static_cast<std::size_t>(level)] = landing.schedule;
        table.Entries[static_cast<std::size_t>(level)].Score = landing.score;
    }
    const std::string text = RecordFlightsText(flights);
    const RecordFlights read = ParseRecordFlights(text, 406);
    EXPECT_EQ(read.byLevel, flights.byLevel);
    EXPECT_EQ(VerifyRecordFlights(read, table), (std::array<bool, 3>{true, true, true}));

    // One point more in the table, or one press moved: unverified, that level only.
    table.Entries[1].Score = static_cast<std::int16_t>(table.Entries[1].Score + 1);
    RecordFlights edited = read;
    edited.byLevel[2]->presses.front().tick += 1;
    EXPECT_EQ(VerifyRecordFlights(edited, table), (std::array<bool, 3>{true, false, false}));
}

// Exactly the table's score proves a record: a flight that scores more (a
// table restored from an older copy) or less does not.
TEST(RecordFlights, VerifiedOnlyOnExactlyTheTablesScore) {
    const Landing landing = SomeLanding(kIntermediate);
    RecordFlights flights;
    flights.byLevel[kIntermediate] = landing.schedule;
    for (const int offset : {-1, 0, 1}) {
        HighScoreTable table = DefaultHighScoreTable();
        table.Entries[kIntermediate].Score = static_cast<std::int16_t>(landing.score + offset);
        EXPECT_EQ(VerifyRecordFlights(flights, table)[kIntermediate], offset == 0) << "table " << offset;
    }
}

// The book writes only after a record, and then keeps what the file holds
// for other heights; the ✓ follows the flight it was given.
TEST(RecordFlightBook, WritesOnlyAfterARecordAndKeepsOtherHeights) {
    struct MemoryFile : UserTextFile {
        std::string text;
        int saves = 0;
        std::optional<std::string> Load(std::size_t) override { return text; }
        bool Save(const std::string& written) override {
            ++saves;
            text = written;
            return true;
        }
    };
    const Landing beginner = SomeLanding(kBeginner);
    FlightSchedule tall = beginner.schedule;
    tall.height = 800;
    auto owned = std::make_unique<MemoryFile>();
    MemoryFile& file = *owned;
    file.text = ScheduleText(tall) + "\n";
    HighScoreTable table = DefaultHighScoreTable();
    RecordFlightBook book(std::move(owned), 406);
    book.Load(table);
    EXPECT_FALSE(book.Flights().byLevel[kBeginner]) << "stored for another height";
    EXPECT_TRUE(book.Save());
    EXPECT_EQ(file.saves, 0) << "no record, no write";

    table.Entries[kBeginner].Score = beginner.score;
    book.RecordSet(beginner.schedule, table);
    EXPECT_TRUE(book.Verified(kBeginner));
    const Landing advanced = SomeLanding(kAdvanced);
    table.Entries[kAdvanced].Score = static_cast<std::int16_t>(advanced.score + 1);
    book.RecordSet(advanced.schedule, table);
    EXPECT_FALSE(book.Verified(kAdvanced)) << "lands one point short of the table";
    ASSERT_TRUE(book.Save());
    EXPECT_EQ(file.saves, 1);
    EXPECT_EQ(ParseRecordFlights(file.text, 800).byLevel[kBeginner], tall);
    EXPECT_EQ(ParseRecordFlights(file.text, 406).byLevel[kBeginner], beginner.schedule);
    EXPECT_EQ(ParseRecordFlights(file.text, 406).byLevel[kAdvanced], advanced.schedule);
}

TEST(RecordFlights, DamagedTextCountsAsMissing) {
    const std::string good = ScheduleText(SomeLanding(0).schedule);
    std::string million = "--height 406 0";
    for (int i = 1; i <= 1000000; ++i) million += " on@" + std::to_string(i % 300 + 1);

    const struct {
        const char* what;
        std::string text;
        bool keepsLevel0;
    } cases[] = {
        {"as written", "# c\r\n" + good + "\r\n", true},
        {"truncated in a press", good.substr(0, good.size() - 2) + "@", false},
        {"another height", "--height 405" + good.substr(12), false},
        {"two for one level", good + "\n" + good + "\n", false},
        {"not a schedule", std::string("\x00\xff\x01garbage\n", 11), false},
        {"a million presses", million, false},
        {"huge", good + "\n" + std::string(kMaxRecordFlightsBytes, '#'), false},
    };
    for (const auto& c : cases) {
        const RecordFlights flights = ParseRecordFlights(c.text, 406);
        EXPECT_EQ(flights.byLevel[0].has_value(), c.keepsLevel0) << c.what;
        EXPECT_FALSE(flights.byLevel[1] || flights.byLevel[2]) << c.what;
    }
}

TEST(DemoLandings, EachScoresWhatItStates) {
    ASSERT_FALSE(DemoLandings().empty());
    for (const DemoLanding& demo : DemoLandings()) {
        const ScheduleParse parsed = ParseScheduleText(demo.schedule);
        ASSERT_TRUE(parsed.schedule) << demo.schedule;
        EXPECT_EQ(parsed.schedule->level, demo.level);
        EXPECT_EQ(parsed.schedule->height, demo.height);
        const FlownSchedule flown = FlySchedule(*parsed.schedule);
        ASSERT_TRUE(flown.touchedDown);
        EXPECT_FALSE(flown.report.Crash) << "level " << demo.level;
        EXPECT_EQ(flown.report.Score, demo.score) << "level " << demo.level;
    }
    for (int level = 0; level < kLevelCount; ++level) EXPECT_NE(FindDemoLanding(level, 406), nullptr);
    EXPECT_EQ(FindDemoLanding(0, 407), nullptr);
}

}  // namespace
}  // namespace vesk
