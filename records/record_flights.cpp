/*
 * Writes and reads the record-flights file: a header, then one schedule per line, for any number
 * of play-area heights. Writing for one height keeps the other heights' lines from the previous
 * text, placed right after the header. Reading keeps only one height's lines, at most one per
 * level. Verify flies each kept flight headless and compares its score with the table.
 */
#include "records/record_flights.h"

#include "flight/headless_flight.h"
#include "flight/rules.h"

namespace vesk {

namespace {

const std::string kHeader = "# VESK record flights: one per level, as flight-trace reads them";

// Calls take(line, schedule) for each line of `text` that is a schedule.
template <typename Take>
void ForEachSchedule(std::string_view text, Take take) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Lines that do not parse as a schedule are skipped silently.
        if (line.empty() || line.front() == '#') continue;
        ScheduleParse parsed = ParseScheduleText(line);
        if (parsed.schedule) take(line, *parsed.schedule);
    }
}

}  // namespace

std::string RecordFlightsText(const RecordFlights& flights) {
    std::string text = kHeader + '\n';
    for (const auto& flight : flights.byLevel) {
        if (flight) text += ScheduleText(*flight) + '\n';
    }
    return text;
}

std::string RecordFlightsText(const RecordFlights& flights, int height, std::string_view previous) {
    std::string others;
    // An oversized previous text contributes no lines, so the other heights' flights are not
    // carried over.
    if (previous.size() <= kMaxRecordFlightsBytes) {
        ForEachSchedule(previous, [&](std::string_view line, const FlightSchedule& schedule) {
            if (schedule.height != height) (others += line) += '\n';
        });
    }
    std::string text = RecordFlightsText(flights);
    // Inserting at the header's length plus its newline puts the other heights before this
    // height's lines.
    return text.insert(kHeader.size() + 1, others);
}

RecordFlights ParseRecordFlights(std::string_view text, int height) {
    RecordFlights flights;
    if (text.size() > kMaxRecordFlightsBytes) return flights;
    std::array<int, kLevelCount> claims{};
    ForEachSchedule(text, [&](std::string_view, FlightSchedule& schedule) {
        if (schedule.height != height) return;
        const auto level = static_cast<std::size_t>(schedule.level);
        // Only the first claim is stored. If two lines at this height name level 1, claims[1]
        // reaches 2 and the loop below empties that slot.
        if (++claims[level] == 1) flights.byLevel[level] = std::move(schedule);
    });
    for (std::size_t level = 0; level < claims.size(); ++level) {
        if (claims[level] > 1) flights.byLevel[level].reset();
    }
    return flights;
}

std::array<bool, kLevelCount> VerifyRecordFlights(const RecordFlights& flights, const HighScoreTable& table) {
    std::array<bool, kLevelCount> verified{};
    for (std::size_t level = 0; level < verified.size(); ++level) {
        const auto& flight = flights.byLevel[level];
        // A slot whose flight names another level is left unverified.
        if (!flight || static_cast<std::size_t>(flight->level) != level) continue;
        const FlownSchedule flown = FlySchedule(*flight, kLongestLanding);
        // Needs a touchdown without a crash and exactly the table's score, so a higher score also
        // fails.
        verified[level] = flown.touchedDown && !flown.report.Crash && flown.report.Score == table.Entries[level].Score;
    }
    return verified;
}

}  // namespace vesk
