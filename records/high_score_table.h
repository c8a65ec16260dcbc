// The best score and its holder for each level, with the check value that
// was read from or last written to the store.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "flight/level.h"

namespace vesk {

class FlightView;

struct HighScoreEntry {
    std::int16_t Score = 0;
    std::u16string Name;  // 16-bit code units, any length when loaded
};

struct HighScoreTable {
    std::array<HighScoreEntry, kLevelCount> Entries;
    std::int32_t CheckValue = 0;
};

inline const std::u16string kDefaultHolderName = u"******";

// What an empty store yields: score 0 and "******" everywhere, with the
// check value that matches.
HighScoreTable DefaultHighScoreTable();

// A strictly higher score than the level's entry; never for a non-level.
bool IsRecord(const HighScoreTable& table, int level, int score);

void ShowHighScores(const HighScoreTable& table, FlightView& view);

}  // namespace vesk
