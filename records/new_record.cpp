#include "records/new_record.h"

#include "flight/numbers.h"

namespace vesk {

Text NewRecordCongratulation(int level) {
    switch (level) {
        case kBeginner: return VESK_TEXT("Records", "初級クラスの記録更新です。");
        case kIntermediate: return VESK_TEXT("Records", "中級クラスの記録更新です。");
        case kAdvanced: return VESK_TEXT("Records", "上級クラスの記録更新です。");
        default: return Text(u"");
    }
}

std::u16string TrimBlanks(std::u16string_view name) {
    // A Japanese input method types the ideographic blank; it is trimmed too.
    constexpr std::u16string_view kBlanks = u" \u3000";
    const std::size_t first = name.find_first_not_of(kBlanks);
    if (first == std::u16string_view::npos) return {};
    const std::size_t last = name.find_last_not_of(kBlanks);
    return std::u16string(name.substr(first, last - first + 1));
}

void NewRecordStep::Landed(int level, std::int16_t score) {
    if (!IsRecord(table_, level, score)) return;
    // The score is in the table from the moment the dialog opens.
    HighScoreEntry& entry = table_.Entries[static_cast<std::size_t>(level)];
    entry.Score = score;
    ++recordsSet_;
    entry.Name = TrimBlanks(prompt_.AskRecordName(NewRecordCongratulation(level), IntegerText(score)));
    ShowHighScores(table_, view_);
}

}  // namespace vesk
