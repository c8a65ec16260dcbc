// The table's seven entries in the settings store.
#pragma once

#include "records/high_score_table.h"
#include "records/settings_store.h"

namespace vesk {

// The application name the seven entries are stored under.
inline const std::u16string kHighScoreApplication = u"TAV";

// Reads HSL, HSM, HSH, HSFlag, HSLN, HSMN, HSHN in that order; an absent key
// yields its default. Returns false when a stored number does not fit its
// field, which this game never writes: such a table is to be refused.
// Writes nothing.
bool LoadHighScores(SettingsStore& store, HighScoreTable& table);

// Writes all seven keys in the same order; false when the store says the
// writes did not reach it.
bool SaveHighScores(SettingsStore& store, const HighScoreTable& table);

}  // namespace vesk
