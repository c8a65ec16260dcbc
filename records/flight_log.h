// The flight log: the player's last flights, oldest first, each with when it
// was flown, how it ended and its schedule, so any of them can be watched
// again. It lives in a small file of its own beside the record flights,
// never beside the records' seven keys, and is written at every touchdown.
// The file is bounded; one that is too long or does not read as a log counts
// as missing. It proves nothing and refuses nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flight/flight_controller.h"
#include "flight/flight_schedule.h"
#include "records/user_text_file.h"

namespace vesk {

struct LoggedFlight {
    std::string when;  // local time, "yyyy-MM-ddTHH:mm:ss"
    TouchdownReport outcome;
    FlightSchedule schedule;
    bool operator==(const LoggedFlight& other) const;
};

inline constexpr std::size_t kFlightLogLength = 50;
// More than this is not a log the game wrote. Fifty flights of a few dozen
// presses take a few KiB; the oldest give way when a long one would not fit.
inline constexpr std::size_t kMaxFlightLogBytes = 256 * 1024;

// One line per flight after a comment line:
//   2026-12-14T06:30:12 landing 3 82 --height 406 0 on@55 off@195
//   2026-12-14T06:31:40 crash 56 - --height 406 1 on@3
//   2026-12-14T06:32:05 crash unmeasurable - --height 406 2
// The oldest flights are left out until the text fits kMaxFlightLogBytes.
std::string FlightLogText(const std::vector<LoggedFlight>& flights);

// nullopt when the text is longer than kMaxFlightLogBytes, holds more than
// kFlightLogLength flights, or has a line that is not a flight.
std::optional<std::vector<LoggedFlight>> ParseFlightLog(std::string_view text);

class FlightLog {
public:
    explicit FlightLog(std::unique_ptr<UserTextFile> file);

    // Reads the file; a damaged one leaves the log empty.
    void Load();
    // Adds a flight as the newest, forgets the oldest beyond
    // kFlightLogLength, and rewrites the file. False when it was not written
    // (the flight stays in the log for this run).
    bool Add(LoggedFlight flight);

    const std::vector<LoggedFlight>& Flights() const { return flights_; }

private:
    std::unique_ptr<UserTextFile> file_;
    std::vector<LoggedFlight> flights_;
};

}  // namespace vesk
