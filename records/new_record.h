// What a landing's score does to the table: the new-record step, with the
// dialog that asks for the holder's name.
#pragma once

#include <string>
#include <string_view>

#include "flight/flight_view.h"
#include "flight/landing_records.h"
#include "records/high_score_table.h"
#include "records/record_name_prompt.h"

namespace vesk {

inline constexpr int kMaxNameLength = 7;  // code units typed in the dialog

// The dialog's first line for a level; empty for a non-level.
Text NewRecordCongratulation(int level);

// Name without leading and trailing blanks (ASCII and ideographic).
std::u16string TrimBlanks(std::u16string_view name);

// A landing that beats its level's best puts its score in the table, asks
// for the holder's name and shows the table again.
class NewRecordStep final : public LandingRecords {
public:
    NewRecordStep(HighScoreTable& table, RecordNamePrompt& prompt, FlightView& view)
        : table_(table), prompt_(prompt), view_(view) {}
    void Landed(int level, std::int16_t score) override;
    // How many records were set so far in this run.
    int RecordsSet() const { return recordsSet_; }

private:
    HighScoreTable& table_;
    RecordNamePrompt& prompt_;
    FlightView& view_;
    int recordsSet_ = 0;
};

}  // namespace vesk
