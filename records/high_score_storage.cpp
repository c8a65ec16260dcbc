/*
 * Maps the table onto seven keys under one application and section of the settings store. Load
 * reads each number as text, rounds it to its field's width and reports whether every number fit.
 * Save writes the same keys in the same order, and only Commit decides whether it succeeded.
 */
#include "records/high_score_storage.h"

#include <optional>

#include "flight/numbers.h"
#include "records/check_value.h"

namespace vesk {

namespace {

const std::u16string& kApplication = kHighScoreApplication;
const std::u16string kSection = u"VESK";

const std::u16string kScoreKeys[kLevelCount] = {u"HSL", u"HSM", u"HSH"};
const std::u16string kCheckKey = u"HSFlag";
const std::u16string kNameKeys[kLevelCount] = {u"HSLN", u"HSMN", u"HSHN"};

}  // namespace

bool LoadHighScores(SettingsStore& store, HighScoreTable& table) {
    const HighScoreTable defaults = DefaultHighScoreTable();
    bool fits = true;

    for (int level = 0; level < kLevelCount; ++level) {
        // An absent score reads as "0". A number that does not fit still leaves 0 in the entry,
        // and the other levels are read too.
        const std::u16string text = store.Read(kApplication, kSection, kScoreKeys[level], u"0");
        const std::optional<std::int16_t> score = RoundToInt16(ReadNumber(text));
        fits = fits && score.has_value();
        table.Entries[static_cast<std::size_t>(level)].Score = score.value_or(0);
    }

    // An absent check defaults to the default table's check value, so an empty store loads as
    // DefaultHighScoreTable and matches its check.
    const std::u16string checkText =
        store.Read(kApplication, kSection, kCheckKey, IntegerText(defaults.CheckValue));
    const std::optional<std::int32_t> check = RoundToInt32(ReadNumber(checkText));
    fits = fits && check.has_value();
    table.CheckValue = check.value_or(0);

    for (int level = 0; level < kLevelCount; ++level) {
        // Names are taken as stored, with no length or content limit.
        table.Entries[static_cast<std::size_t>(level)].Name =
            store.Read(kApplication, kSection, kNameKeys[level], kDefaultHolderName);
    }
    return fits;
}

bool SaveHighScores(SettingsStore& store, const HighScoreTable& table) {
    for (int level = 0; level < kLevelCount; ++level) {
        store.Write(kApplication, kSection, kScoreKeys[level],
                    IntegerText(table.Entries[static_cast<std::size_t>(level)].Score));
    }
    store.Write(kApplication, kSection, kCheckKey, IntegerText(table.CheckValue));
    for (int level = 0; level < kLevelCount; ++level) {
        store.Write(kApplication, kSection, kNameKeys[level],
                    table.Entries[static_cast<std::size_t>(level)].Name);
    }
    // The individual writes are not checked; Commit's answer is the result.
    return store.Commit();
}

}  // namespace vesk
