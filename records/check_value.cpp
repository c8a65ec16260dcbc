#include "records/check_value.h"

namespace vesk {

namespace {

// The digest is or-ed with the score, so the initial byte sits above every
// score from 0 to 100: for the default names ("******" cancels to this byte)
// every score still shows in its lane.
constexpr std::uint8_t kInitialDigest = 0x80;

// Both bytes of a code unit count, so Japanese names are covered as well as
// ASCII ones.
constexpr std::uint8_t CodeUnitByte(char16_t unit) {
    return static_cast<std::uint8_t>((unit & 0xFF) ^ (unit >> 8));
}

// Distinct weights; the first two keep lanes 0..255 apart. Their sum is
// 65536, so a table of any 16-bit scores (lanes within -32768..32767) sums
// inside the signed 32-bit range: no stored table can overflow the check.
constexpr std::int64_t kLaneWeights[kLevelCount] = {1, 256, 65279};
static_assert(kLaneWeights[0] + kLaneWeights[1] + kLaneWeights[2] <= 65536);

}  // namespace

std::uint8_t NameDigest(std::u16string_view name) {
    std::uint8_t digest = kInitialDigest;
    for (char16_t unit : name) digest ^= CodeUnitByte(unit);
    return digest;
}

std::int32_t ComputeCheckValue(const HighScoreTable& table) {
    std::int64_t sum = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        const HighScoreEntry& entry = table.Entries[static_cast<std::size_t>(level)];
        const std::int64_t lane = static_cast<std::int16_t>(NameDigest(entry.Name) | entry.Score);
        sum += lane * kLaneWeights[level];
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace vesk
