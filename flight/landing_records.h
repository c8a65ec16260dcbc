// The one point where a score leaves the flight: after a landing's message
// has closed and before the next flight is readied, the flight hands its
// level and score on. The records implement this with the new-record step;
// a flight flown again (a replay, the demo, the tools) hands them to
// NoRecords, so watching a flight can never set a record.
#pragma once

#include <cstdint>

namespace vesk {

class LandingRecords {
public:
    virtual ~LandingRecords() = default;
    virtual void Landed(int level, std::int16_t score) = 0;
};

class NoRecords final : public LandingRecords {
public:
    void Landed(int, std::int16_t) override {}
};

}  // namespace vesk
