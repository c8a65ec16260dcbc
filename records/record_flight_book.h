// A run's record flights for the play area it is played on: read and
// verified at start-up, a flight written in when it sets its level's record,
// and the file rewritten (when a record is set, and at the exit) only when
// the run set one, keeping the flights stored for other heights.
#pragma once

#include <array>
#include <memory>

#include "flight/flight_schedule.h"
#include "records/high_score_table.h"
#include "records/record_flights.h"
#include "records/user_text_file.h"

namespace vesk {

class RecordFlightBook {
public:
    RecordFlightBook(std::unique_ptr<UserTextFile> file, int height);

    // Reads the file and flies each flight headless against the table.
    void Load(const HighScoreTable& table);
    // `flight` has just set its level's record, now in `table`.
    void RecordSet(const FlightSchedule& flight, const HighScoreTable& table);
    // True when there was nothing to write or it was written.
    bool Save();
    std::u16string Where() const { return file_->Where(); }

    const RecordFlights& Flights() const { return flights_; }
    bool Verified(int level) const { return verified_[static_cast<std::size_t>(level)]; }

private:
    std::unique_ptr<UserTextFile> file_;
    int height_;
    RecordFlights flights_;
    std::array<bool, kLevelCount> verified_{};
    bool changed_ = false;
};

}  // namespace vesk
