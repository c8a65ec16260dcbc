// The flight behind each level's record, kept per user apart from the seven
// record entries (whose format, check value and save rule stay as they are),
// and saved at the same moments as they are. At start-up
// each stored flight is flown again headless: one that lands with exactly the
// level's recorded score proves the record. This never refuses anything; the
// check value alone decides that.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "flight/flight_schedule.h"
#include "flight/level.h"
#include "records/high_score_table.h"

namespace vesk {

struct RecordFlights {
    std::array<std::optional<FlightSchedule>, kLevelCount> byLevel;
};

// More than this is not a file the game wrote: all of it counts as missing,
// unread. Three flights of a few hundred presses fit many times over.
inline constexpr std::size_t kMaxRecordFlightsBytes = 64 * 1024;

// One schedule per line in flight-trace's text form, after a comment line.
std::string RecordFlightsText(const RecordFlights& flights);

// The same, for play-area height `height`, keeping the schedules `previous`
// (the file's text so far) holds for other heights, line for line: one
// file serves every height the game has been played at.
std::string RecordFlightsText(const RecordFlights& flights, int height, std::string_view previous);

// Lines that are not a schedule, or are for another play-area height, count
// as missing; so do both lines when two claim the same level, and the whole
// text when it is longer than kMaxRecordFlightsBytes.
RecordFlights ParseRecordFlights(std::string_view text, int height);

// Per level: its stored flight, flown through the rules, lands with exactly
// the table's score at that level.
std::array<bool, kLevelCount> VerifyRecordFlights(const RecordFlights& flights, const HighScoreTable& table);

}  // namespace vesk
