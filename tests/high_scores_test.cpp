/*
 * Pins the high-score table's rules through a fake store: which scores count as records, how rows
 * are shown, the check value built from each level's score and name digest, and how the seven
 * stored keys are parsed and written. LoadHighScores turns score text into numbers with rounding
 * and range checks and reports failure for numbers that do not fit. SaveHighScores writes the same
 * keys in the same order that loading reads them, so a saved table loads back with the same
 * entries and check value.
 */
#include <gtest/gtest.h>

#include "core_fakes.h"
#include "records/check_value.h"
#include "records/high_score_storage.h"

namespace vesk {
namespace {

using testing::FakeStore;

// The default table carries a check value equal to what ComputeCheckValue gives for it, and every
// level's row shows six asterisks and a score of 0.
TEST(HighScoreTable, DefaultTableVerifiesAndShows) {
    const HighScoreTable table = DefaultHighScoreTable();
    EXPECT_EQ(ComputeCheckValue(table), table.CheckValue);
    HeadlessView view;
    ShowHighScores(table, view);
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(view.rowNames[level], u"******");
        EXPECT_EQ(view.rowScores[level], u"0");
    }
}

// A record needs a score strictly above the one held: 50 against a held 50 is not one, 51 is.
// Level 0 holds 0, so 1 is a record there and 0 is not; levels -1 and 3 are refused whatever the
// score.
TEST(HighScoreTable, IsRecordNeedsAStrictlyHigherScoreAtARealLevel) {
    HighScoreTable table = DefaultHighScoreTable();
    table.Entries[2].Score = 50;
    EXPECT_TRUE(IsRecord(table, 0, 1));
    EXPECT_FALSE(IsRecord(table, 0, 0));
    EXPECT_FALSE(IsRecord(table, 2, 50));
    EXPECT_TRUE(IsRecord(table, 2, 51));
    EXPECT_FALSE(IsRecord(table, 3, 100));
    EXPECT_FALSE(IsRecord(table, -1, 100));
}

// The score text is exactly "-5", with no leading space or other padding.
TEST(HighScoreTable, NegativeScoresShowWithAMinusAndNoBlank) {
    HighScoreTable table = DefaultHighScoreTable();
    table.Entries[1].Score = -5;
    HeadlessView view;
    ShowHighScores(table, view);
    EXPECT_EQ(view.rowScores[1], u"-5");
}

// Repeating a code unit an even number of times leaves the digest as it was: "A" equals "AAA", and
// six asterisks equal the empty name, yet one "A" differs from none.
TEST(CheckValue, DigestCancelsPairs) {
    EXPECT_EQ(NameDigest(u"A"), NameDigest(u"AAA"));
    EXPECT_EQ(NameDigest(u"******"), NameDigest(u""));
    EXPECT_NE(NameDigest(u"A"), NameDigest(u""));
    EXPECT_NE(NameDigest(u"あ"), NameDigest(u""));  // the high byte counts too
}

// Names of equal length are among the cases, so the length alone cannot tell them apart.
TEST(CheckValue, DigestTellsApartNamesThatDifferInOneBitOrByte) {
    const struct { const char16_t* a; const char16_t* b; } cases[] = {
        {u"cheats", u"******"},  // same length, all ASCII
        {u"B", u"あ"},           // U+3042 shares its low byte with 'B'
        {u"A", u"@"},            // bit 0
    };
    for (const auto& c : cases) EXPECT_NE(NameDigest(c.a), NameDigest(c.b)) << std::u16string(c.b).size();
}

// Every player's saved records carry these numbers: they must never change.
TEST(CheckValue, StoredValuesArePinned) {
    // Each case lists the three levels' score and name with the check value it must give; the
    // names include kana, an inner space and an empty name, and one score is negative.
    const struct { HighScoreEntry entries[kLevelCount]; std::int32_t check; } cases[] = {
        {{{0, u"******"}, {0, u"******"}, {0, u"******"}}, 8388608},
        {{{85, u"TAKU"}, {62, u"cheats"}, {41, u"Ken Ito"}}, 12256036},
        {{{98, u"たろう"}, {77, u"ぼく 2"}, {3, u"ザンテオ"}}, 11223483},
        {{{0, u""}, {-5, u"ア"}, {100, u"******"}}, 14882460},
    };
    // The default table must carry the first pinned value.
    EXPECT_EQ(DefaultHighScoreTable().CheckValue, cases[0].check);
    for (const auto& c : cases) {
        // The table is filled entry by entry and its own CheckValue field is not compared; only
        // the recomputed value is.
        HighScoreTable table;
        for (int level = 0; level < kLevelCount; ++level) table.Entries[level] = c.entries[level];
        EXPECT_EQ(ComputeCheckValue(table), c.check);
    }
}

// Setting either the score or the name of any single level moves the check value away from the
// default's.
TEST(CheckValue, ChangingAnyOneLevelChangesIt) {
    const HighScoreTable base = DefaultHighScoreTable();
    for (int level = 0; level < kLevelCount; ++level) {
        HighScoreTable score = base, name = base;
        score.Entries[level].Score = 1;
        name.Entries[level].Name = u"X";
        EXPECT_NE(ComputeCheckValue(score), base.CheckValue) << level;
        EXPECT_NE(ComputeCheckValue(name), base.CheckValue) << level;
    }
    // Moving a score from one level to another is caught too.
    HighScoreTable a = base, b = base;
    // The same score of 90 at level 0 in one table and at level 1 in the other must give different
    // values, so each level's share depends on its position.
    a.Entries[0].Score = 90;
    b.Entries[1].Score = 90;
    EXPECT_NE(ComputeCheckValue(a), ComputeCheckValue(b));
}

TEST(CheckValue, ExtremeScoresStayInRange) {
    for (std::int16_t score : {std::int16_t{-32768}, std::int16_t{32767}}) {
        HighScoreTable table = DefaultHighScoreTable();
        for (auto& entry : table.Entries) entry.Score = score;
        // The int16 cast makes the lane signed, so the expected value lies between -32768 × 65536
        // = -2147483648 and 32767 × 65536, inside int32; the int64 keeps the test's own product
        // from overflowing.
        const std::int64_t lane = static_cast<std::int16_t>(NameDigest(u"******") | score);
        EXPECT_EQ(ComputeCheckValue(table), lane * 65536) << score;
    }
}

// An empty store loads as success with the default table, and loading writes nothing back.
TEST(Storage, EmptyStoreLoadsTheDefaultTable) {
    FakeStore store;
    HighScoreTable table;
    ASSERT_TRUE(LoadHighScores(store, table));
    const HighScoreTable defaults = DefaultHighScoreTable();
    EXPECT_EQ(table.CheckValue, defaults.CheckValue);
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(table.Entries[level].Score, 0);
        EXPECT_EQ(table.Entries[level].Name, u"******");
    }
    EXPECT_TRUE(store.writtenKeys.empty());
}

// Leading spaces are skipped, text after the number is ignored, and text with no number gives 0.
// Exact halves round to the even neighbour: 85.5 gives 86, 84.5 gives 84, -32768.5 gives -32768,
// while anything past the half, as 84.50000001, rounds up.
TEST(Storage, StoredScoreTexts) {
    const struct { const char16_t* text; std::int16_t score; } cases[] = {
        {u"85", 85}, {u"  85", 85}, {u"85.4", 85}, {u"85.5", 86}, {u"84.5", 84}, {u"", 0},
        {u"abc", 0}, {u"-5", -5},   {u"+7", 7},    {u"85abc", 85}, {u"32767", 32767}, {u"-32768.5", -32768},
        {u"84.50000001", 85}, {u"85.49999999", 85}};
    for (const auto& c : cases) {
        FakeStore store;
        // Only the HSM key is set, and its value lands in level 1's score.
        store.Game(u"HSM") = c.text;
        HighScoreTable table;
        ASSERT_TRUE(LoadHighScores(store, table)) << std::u16string(c.text).size();
        EXPECT_EQ(table.Entries[1].Score, c.score);
    }
}

// Loading reads the three scores, then HSFlag, then the three names, each once.
TEST(Storage, LoadReadsTheSevenKeysInTheOrderSaveWritesThem) {
    FakeStore store;
    HighScoreTable table;
    ASSERT_TRUE(LoadHighScores(store, table));
    EXPECT_EQ(store.readKeys,
              (std::vector<std::u16string>{u"HSL", u"HSM", u"HSH", u"HSFlag", u"HSLN", u"HSMN", u"HSHN"}));
    ASSERT_TRUE(SaveHighScores(store, table));
    // Saving writes exactly the keys loading read, in the same order.
    EXPECT_EQ(store.writtenKeys, store.readKeys);
}

// HSL and HSH must fit int16 (32768 and -40000 do not) and HSFlag int32 (2147483648 and
// -9999999999 do not); an overlong digit string fails as well, and each makes LoadHighScores
// return false.
TEST(Storage, NumbersThatDoNotFitTheirFieldAreReported) {
    const struct { const char16_t* key; const char16_t* text; } cases[] = {
        {u"HSL", u"32768"}, {u"HSH", u"-40000"}, {u"HSFlag", u"2147483648"}, {u"HSFlag", u"-9999999999"},
        {u"HSM", u"99999999999999999999999999999999999999999999999999999"}};
    for (const auto& c : cases) {
        FakeStore store;
        store.Game(c.key) = c.text;
        HighScoreTable table;
        EXPECT_FALSE(LoadHighScores(store, table)) << std::u16string(c.key).size();
    }
}

TEST(Storage, SaveWritesAllSevenKeysInOrderAndRoundTrips) {
    HighScoreTable table = DefaultHighScoreTable();
    // Storage keeps a name's leading and trailing spaces, and an empty name survives the round
    // trip.
    table.Entries[0] = {85, u"  ぼく 2 "};
    table.Entries[2] = {-5, u""};
    // The check value is recomputed after the edits so the saved table agrees with its own
    // entries.
    table.CheckValue = ComputeCheckValue(table);
    FakeStore store;
    ASSERT_TRUE(SaveHighScores(store, table));
    EXPECT_EQ(store.writtenKeys,
              (std::vector<std::u16string>{u"HSL", u"HSM", u"HSH", u"HSFlag", u"HSLN", u"HSMN", u"HSHN"}));
    EXPECT_EQ(store.Game(u"HSL"), u"85");
    EXPECT_EQ(store.Game(u"HSH"), u"-5");
    EXPECT_EQ(store.Game(u"HSLN"), u"  ぼく 2 ");

    HighScoreTable loaded;
    ASSERT_TRUE(LoadHighScores(store, loaded));
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(loaded.Entries[level].Score, table.Entries[level].Score);
        EXPECT_EQ(loaded.Entries[level].Name, table.Entries[level].Name);
    }
    EXPECT_EQ(loaded.CheckValue, table.CheckValue);

    // A failed commit in the store makes SaveHighScores report false.
    store.commitFails = true;
    EXPECT_FALSE(SaveHighScores(store, table));
}

}  // namespace
}  // namespace vesk
