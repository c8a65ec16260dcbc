// The flight log's text and its bounds, on a file in memory.
#include <gtest/gtest.h>

#include "records/flight_log.h"

namespace vesk {
namespace {

// A file held in memory. An unset text reads as a missing file. Load returns at most maxBytes + 1
// characters, so a text longer than the bound still reads as longer than the bound.
struct MemoryLogFile : UserTextFile {
    std::optional<std::string> text;
    // Counts every Save call, so tests can tell when the log writes.
    int saves = 0;
    std::optional<std::string> Load(std::size_t maxBytes) override {
        if (!text) return std::nullopt;
        return text->substr(0, maxBytes + 1);
    }
    bool Save(const std::string& written) override {
        ++saves;
        text = written;
        return true;
    }
};

// value() throws if the text is not a schedule, which fails the test at once.
FlightSchedule Schedule(std::string_view text) { return ParseScheduleText(text).schedule.value(); }

// The outcome's fields are crash, unmeasurable, speed and score, in that order, as the expected
// text below shows for each mix of the two flags.
LoggedFlight Landing(std::string when, std::int64_t speed, std::int16_t score, std::string_view schedule) {
    return {std::move(when), {false, false, speed, score}, Schedule(schedule)};
}

TEST(FlightLog, EveryKindOfTouchdownReadsBackAsWritten) {
    const std::vector<LoggedFlight> flights = {
        Landing("2026-12-14T06:30:12", 19, 2, "--height 406 0 on@55 off@195"),
        {"2026-12-14T06:31:40", {true, false, 56, 0}, Schedule("--height 406 1 on@60")},
        {"2026-12-31T23:59:59", {true, true, 0, 0}, Schedule("--height 406 2")},
        Landing("2027-01-01T00:00:00", 0, 97, "--height 300 0 on@1 off@2 on@40"),
    };
    const std::string text = FlightLogText(flights);
    // The first line is skipped; each remaining line is time, outcome, speed or "unmeasurable",
    // score or "-" for a crash, then the schedule text.
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "2026-12-14T06:30:12 landing 19 2 --height 406 0 on@55 off@195\n"
              "2026-12-14T06:31:40 crash 56 - --height 406 1 on@60\n"
              "2026-12-31T23:59:59 crash unmeasurable - --height 406 2\n"
              "2027-01-01T00:00:00 landing 0 97 --height 300 0 on@1 off@2 on@40\n");
    EXPECT_EQ(ParseFlightLog(text), flights);
    // Comment lines and CRLF blank lines give an empty log, not a missing one.
    EXPECT_EQ(ParseFlightLog("# only a comment\r\n\r\n"), std::vector<LoggedFlight>{});
}

TEST(FlightLog, AnyDamageMakesTheWholeLogMissing) {
    const std::string good = "2026-12-14T06:30:12 landing 19 2 --height 406 0 on@55 off@195\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a time cut short", "2026-12-14T06:30 landing 19 2 --height 406 0\n"},
        {"an outcome unknown", "2026-12-14T06:30:12 hover 19 2 --height 406 0\n"},
        {"a landing without a score", "2026-12-14T06:30:12 landing 19 - --height 406 0\n"},
        {"a landing too fast", "2026-12-14T06:30:12 landing 21 0 --height 406 0\n"},
        {"a score over 100", "2026-12-14T06:30:12 landing 0 101 --height 406 0\n"},
        {"a crash with a score", "2026-12-14T06:30:12 crash 56 44 --height 406 1\n"},
        {"a schedule that is not one", "2026-12-14T06:30:12 crash 56 - --height 406 7 on@x\n"},
        {"no schedule", "2026-12-14T06:30:12 crash 56 -\n"},
        {"binary", std::string("\xff\xfe\0\x01", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One bad line between good ones makes the whole parse missing; it is not dropped.
        EXPECT_EQ(ParseFlightLog(good + c.text + good), std::nullopt);
        MemoryLogFile* file = nullptr;
        // The raw pointer is taken before ownership moves into the log, so saves can be checked
        // afterwards.
        FlightLog log([&] {
            auto owned = std::make_unique<MemoryLogFile>();
            owned->text = good + c.text;
            file = owned.get();
            return owned;
        }());
        log.Load();
        EXPECT_TRUE(log.Flights().empty());
        EXPECT_EQ(file->saves, 0) << "reading never writes";
    }

    std::string tooMany = "# log\n";
    // The loop runs kFlightLogLength + 1 times, one flight past the limit.
    for (std::size_t i = 0; i <= kFlightLogLength; ++i) tooMany += good;
    EXPECT_EQ(ParseFlightLog(tooMany), std::nullopt) << "more flights than the game keeps";
    // One good line fewer parses, so exactly kFlightLogLength flights is allowed.
    EXPECT_EQ(ParseFlightLog(tooMany.substr(0, tooMany.size() - good.size()))->size(), kFlightLogLength);
    // A valid comment line still pushes the text past the byte bound.
    std::string tooLong = good + '#' + std::string(kMaxFlightLogBytes, 'x') + '\n';
    EXPECT_EQ(ParseFlightLog(tooLong), std::nullopt) << "longer than the game writes";
}

TEST(FlightLog, KeepsTheLastFiftyFlightsWithinItsBound) {
    auto owned = std::make_unique<MemoryLogFile>();
    MemoryLogFile& file = *owned;
    FlightLog log(std::move(owned));
    // With no text the log starts empty.
    log.Load();
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(log.Add(Landing("2026-12-14T06:30:12", 0, static_cast<std::int16_t>(i), "--height 406 0")));
    }
    ASSERT_EQ(log.Flights().size(), kFlightLogLength);
    // Sixty landings score 0 to 59; with fifty kept, the ten oldest drop, so the first kept scores
    // 10.
    EXPECT_EQ(log.Flights().front().outcome.Score, 10);
    EXPECT_EQ(log.Flights().back().outcome.Score, 59);
    EXPECT_EQ(file.saves, 60) << "written at every touchdown";
    EXPECT_EQ(ParseFlightLog(*file.text), log.Flights());

    // Flights with thousands of presses: the newest that fit stay, and the
    // text stays within the bound the reader accepts.
    std::string presses = "--height 406 0";
    // Four thousand presses, alternating on and off at ticks 1 to 4000, make each flight's line
    // long.
    for (long tick = 1; tick <= 4000; ++tick) presses += (tick % 2 ? " on@" : " off@") + std::to_string(tick);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(log.Add(Landing("2026-12-14T07:00:00", 1, 95, presses)));
    ASSERT_LE(file.text->size(), kMaxFlightLogBytes);
    const auto kept = ParseFlightLog(*file.text);
    ASSERT_TRUE(kept.has_value());
    ASSERT_GT(kept->size(), 0u);
    // Fewer than the 20 added fit the byte bound, yet at least one is kept.
    EXPECT_LT(kept->size(), 20u);
    EXPECT_EQ(kept->back(), log.Flights().back());
}

}  // namespace
}  // namespace vesk
