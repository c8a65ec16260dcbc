// The [VESK] section of TAV.ini as text, so the records can move between
// the desktop game and the web page (which keeps them in the browser's
// storage): written the way QSettings writes the desktop's file, and read
// back from any file the desktop wrote.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/high_score_table.h"

namespace vesk {

// "[VESK]" and the seven entries, one a line ("\n"), keys in the order
// QSettings writes them.
// More than this is no records file of the game's: the desktop's TAV.ini is
// refused beyond it, and so is a file the page is asked to import.
inline constexpr std::size_t kMaxRecordsFileBytes = 64 * 1024;

std::u16string RecordsSectionText(const HighScoreTable& table);

// Any section as QSettings writes one: "[name]", then each entry a line,
// its value escaped the same way.
std::u16string SectionText(std::u16string_view name,
                           const std::vector<std::pair<std::u16string, std::u16string>>& entries);

// The entries of section `name` in an INI text, each value read as the
// desktop's store reads it; nullopt when there is no such section or a
// value is in a form this game never writes.
std::optional<std::map<std::u16string, std::u16string>> SectionEntries(std::u16string_view text,
                                                                       std::u16string_view name);

// The table in the [VESK] section of an INI text, read as the game reads its
// store at start-up; nullopt when there is no such section, an entry is not
// in a form this game writes, or the table fails its check value.
std::optional<HighScoreTable> ParseRecordsSection(std::u16string_view text);

}  // namespace vesk
