#include "records/record_flight_book.h"

#include <optional>
#include <string>

namespace vesk {

RecordFlightBook::RecordFlightBook(std::unique_ptr<UserTextFile> file, int height)
    : file_(std::move(file)), height_(height) {}

void RecordFlightBook::Load(const HighScoreTable& table) {
    const std::optional<std::string> text = file_->Load(kMaxRecordFlightsBytes);
    flights_ = text ? ParseRecordFlights(*text, height_) : RecordFlights{};
    verified_ = VerifyRecordFlights(flights_, table);
}

void RecordFlightBook::RecordSet(const FlightSchedule& flight, const HighScoreTable& table) {
    const auto level = static_cast<std::size_t>(flight.level);
    flights_.byLevel[level] = flight;
    changed_ = true;
    verified_[level] = VerifyRecordFlights(flights_, table)[level];
}

bool RecordFlightBook::Save() {
    // Only a run that set a record has anything new; otherwise the file
    // stays as it was. A rewrite keeps the flights of other heights.
    if (!changed_) return true;
    const std::optional<std::string> previous = file_->Load(kMaxRecordFlightsBytes);
    return file_->Save(RecordFlightsText(flights_, height_, previous.value_or(std::string())));
}

}  // namespace vesk
