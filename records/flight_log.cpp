/*
 * Turns the player's recent flights into log text and back, and keeps them in a FlightLog that
 * owns its file. Writing walks the flights newest first, so the oldest drop out once the count or
 * byte budget is reached, then writes the kept lines oldest first. Reading splits on newlines,
 * skips blank and '#' lines, and rejects the whole text when any line fails or there are too many
 * flights. Load replaces the in-memory list with the parsed file or with nothing, and each Add
 * rewrites the whole file.
 */
#include "records/flight_log.h"

#include <charconv>

namespace vesk {

namespace {

const std::string kHeader = "# VESK flight log: the last flights, oldest first";

// True only when from_chars consumes the whole word and the number lies in [low, high]; "3x" stops
// before 'x' and fails, and an empty word fails with an error.
bool ParseInteger(std::string_view word, long long low, long long high, long long& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value >= low && value <= high;
}

// "yyyy-MM-ddTHH:mm:ss"
bool IsTime(std::string_view word) {
    // Checks the shape only: '-' at 4 and 7, 'T' at 10, ':' at 13 and 16, a digit everywhere else.
    // "9999-99-99T99:99:99" passes.
    if (word.size() != 19) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
        if (expected == '0' ? (c < '0' || c > '9') : c != expected) return false;
    }
    return true;
}

// The next blank-separated word of `line` from `at`.
std::string_view NextWord(std::string_view line, std::size_t& at) {
    while (at < line.size() && line[at] == ' ') ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ') ++at;
    return line.substr(start, at - start);
}

// A missing word comes back empty and fails its check. For "… landing 3 82 --height 406 0 on@55
// off@195" this gives ShownSpeed 3 and Score 82, and leaves " --height 406 0 on@55 off@195" for
// the schedule.
std::optional<LoggedFlight> ParseLine(std::string_view line) {
    std::size_t at = 0;
    LoggedFlight flight;
    const std::string_view when = NextWord(line, at);
    const std::string_view outcome = NextWord(line, at);
    const std::string_view speed = NextWord(line, at);
    const std::string_view score = NextWord(line, at);
    if (!IsTime(when) || (outcome != "landing" && outcome != "crash")) return std::nullopt;
    flight.when = when;
    flight.outcome.Crash = outcome == "crash";
    long long value = 0;
    if (flight.outcome.Crash) {
        // "unmeasurable" replaces the speed only on a crash, and a crash must carry "-" where a
        // landing has its score.
        flight.outcome.Unmeasurable = speed == "unmeasurable";
        if (!flight.outcome.Unmeasurable) {
            if (!ParseInteger(speed, 0, 1000000, value)) return std::nullopt;
            flight.outcome.ShownSpeed = value;
        }
        if (score != "-") return std::nullopt;
    } else {
        if (!ParseInteger(speed, 0, 20, value)) return std::nullopt;
        flight.outcome.ShownSpeed = value;
        if (!ParseInteger(score, 0, 100, value)) return std::nullopt;
        flight.outcome.Score = static_cast<std::int16_t>(value);
    }
    ScheduleParse parsed = ParseScheduleText(line.substr(at));
    if (!parsed.schedule) return std::nullopt;
    flight.schedule = std::move(*parsed.schedule);
    return flight;
}

// Writes the four words ParseLine expects: the word "unmeasurable" instead of a speed, and "-"
// instead of the score for a crash.
std::string LineOf(const LoggedFlight& flight) {
    const TouchdownReport& o = flight.outcome;
    std::string line = flight.when + (o.Crash ? " crash " : " landing ");
    line += o.Unmeasurable ? std::string("unmeasurable") : std::to_string(o.ShownSpeed);
    line += o.Crash ? std::string(" -") : ' ' + std::to_string(o.Score);
    return line + ' ' + ScheduleText(flight.schedule) + '\n';
}

}  // namespace

bool LoggedFlight::operator==(const LoggedFlight& other) const {
    return when == other.when && outcome.Crash == other.outcome.Crash &&
           outcome.Unmeasurable == other.outcome.Unmeasurable && outcome.ShownSpeed == other.outcome.ShownSpeed &&
           outcome.Score == other.outcome.Score && schedule == other.schedule;
}

std::string FlightLogText(const std::vector<LoggedFlight>& flights) {
    // Newest first into the budget, then written oldest first.
    std::vector<std::string> lines;
    // The header and its newline count against the byte budget before any flight does.
    std::size_t size = kHeader.size() + 1;
    for (auto it = flights.rbegin(); it != flights.rend() && lines.size() < kFlightLogLength; ++it) {
        std::string line = LineOf(*it);
        // Stops rather than skipping ahead, so a long line also drops every older flight even when
        // they would fit; the kept flights are always the newest run.
        if (size + line.size() > kMaxFlightLogBytes) break;
        size += line.size();
        lines.push_back(std::move(line));
    }
    std::string text = kHeader + '\n';
    text.reserve(size);
    // Reverses the newest-first selection back into oldest-first order.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) text += *it;
    return text;
}

std::optional<std::vector<LoggedFlight>> ParseFlightLog(std::string_view text) {
    // Oversized text is refused before any line is read.
    if (text.size() > kMaxFlightLogBytes) return std::nullopt;
    std::vector<LoggedFlight> flights;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Can pass the end when the last line has no newline; the loop then ends.
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::optional<LoggedFlight> flight = ParseLine(line);
        // A 51st flight rejects the whole text rather than truncating it.
        if (!flight || flights.size() == kFlightLogLength) return std::nullopt;
        flights.push_back(std::move(*flight));
    }
    return flights;
}

FlightLog::FlightLog(std::unique_ptr<UserTextFile> file) : file_(std::move(file)) {}

void FlightLog::Load() {
    const std::optional<std::string> text = file_->Load(kMaxFlightLogBytes);
    // A missing file and a damaged one both end as an empty log.
    std::optional<std::vector<LoggedFlight>> flights = text ? ParseFlightLog(*text) : std::nullopt;
    flights_ = flights ? std::move(*flights) : std::vector<LoggedFlight>{};
}

bool FlightLog::Add(LoggedFlight flight) {
    flights_.push_back(std::move(flight));
    // Usually removes one flight, keeping the last kFlightLogLength. When Save fails, flights_
    // still holds the new flight.
    if (flights_.size() > kFlightLogLength) {
        flights_.erase(flights_.begin(), flights_.end() - static_cast<std::ptrdiff_t>(kFlightLogLength));
    }
    return file_->Save(FlightLogText(flights_));
}

}  // namespace vesk
