// What the new-record dialog does to the table.
#pragma once

#include <string>
#include <string_view>

#include "records/high_score_table.h"

namespace vesk {

inline constexpr int kMaxNameLength = 7;  // code units typed in the dialog

// The dialog's first line for a level; empty for a non-level.
std::u16string NewRecordCongratulation(int level);

// Name without leading and trailing blanks (ASCII and ideographic).
std::u16string TrimBlanks(std::u16string_view name);

}  // namespace vesk
