/*
 * Builds the empty-store table, decides whether a score beats a level's entry, and pushes each
 * level's row into the view.
 */
#include "records/high_score_table.h"

#include "flight/flight_view.h"
#include "flight/numbers.h"
#include "records/check_value.h"

namespace vesk {

HighScoreTable DefaultHighScoreTable() {
    HighScoreTable table;
    for (HighScoreEntry& entry : table.Entries) {
        entry.Score = 0;
        entry.Name = kDefaultHolderName;
    }
    // Computed after every entry is set, so the check matches them.
    table.CheckValue = ComputeCheckValue(table);
    return table;
}

bool IsRecord(const HighScoreTable& table, int level, int score) {
    if (!IsLevel(level)) return false;
    // A tie is no record: with an entry of 82, a score of 82 gives false.
    return table.Entries[static_cast<std::size_t>(level)].Score < score;
}

void ShowHighScores(const HighScoreTable& table, FlightView& view) {
    for (int level = 0; level < kLevelCount; ++level) {
        const HighScoreEntry& entry = table.Entries[static_cast<std::size_t>(level)];
        view.SetHighScoreRow(level, entry.Name, IntegerText(entry.Score));
    }
}

}  // namespace vesk
