// The tamper check stored beside the table.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/high_score_table.h"

namespace vesk {

std::uint8_t NameDigest(std::u16string_view name);

std::int32_t ComputeCheckValue(const HighScoreTable& table);

}  // namespace vesk
