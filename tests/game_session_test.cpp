/*
 * Tests start-up, the exit question and the saving of a new record against a fake store, a fake
 * single-instance check and the flight rig's message and view fakes. StartUp reads the high-score
 * table from the store, refuses it with a critical message when its check value does not match,
 * and shows it. ConfirmExit and SaveAcceptedRecord write the table back. Each test calls StartUp
 * first, so that the table and any unreadable records file found at start are in place before the
 * later calls. The later calls rely on that file: the message about where it was kept aside is
 * shown once, on the first save that works.
 */
#include <gtest/gtest.h>

#include "core_fakes.h"
#include "flight/numbers.h"
#include "records/check_value.h"
#include "records/game_session.h"

namespace vesk {
namespace {

using testing::FakeInstance;
using testing::FakeStore;
using testing::FlightRig;

// The store and the instance are declared before the platform so that both exist when the
// platform's initializer is given them; messages and view come from the FlightRig base, which is
// built first.
struct SessionRig : FlightRig {
    FakeStore store;
    FakeInstance instance;
    SessionPlatform platform{instance, store, messages, view};

    // Passes the rig's own table and flight, so tests can read what start-up loaded and shows.
    StartUpOutcome Start() { return StartUp(platform, table, flight); }
};

// An empty store means the default table: six asterisks and a score of 0 on every row, full fuel,
// no message and no write.
TEST(StartUp, FirstStartOnAnEmptyStore) {
    SessionRig rig;
    ASSERT_EQ(rig.Start(), StartUpOutcome::Run);
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_TRUE(rig.store.writtenKeys.empty());
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(rig.view.rowNames[level], u"******");
        EXPECT_EQ(rig.view.rowScores[level], u"0");
    }
    EXPECT_EQ(rig.flight.State().Fuel, 250);
}

// A second instance stops before the store is read at all (reads stays 0).
TEST(StartUp, AnotherInstanceEndsSilentlyWithoutReading) {
    SessionRig rig;
    rig.instance.another = true;
    EXPECT_EQ(rig.Start(), StartUpOutcome::AnotherInstance);
    EXPECT_EQ(rig.store.reads, 0);
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_TRUE(rig.store.writtenKeys.empty());
}

TEST(StartUp, RefusesATableThatFailsItsCheckOrCannotBeOurs) {
    // Each case changes one stored value from its default. Text too wide for 16 or 32 bits is
    // refused rather than cut down to fit.
    const struct { const char16_t* key; const char16_t* text; } cases[] = {
        {u"HSL", u"100"},            // edited score
        {u"HSMN", u"cheater"},       // edited name
        {u"HSFlag", u"12345"},       // edited check
        {u"HSFlag", u"8388609"},     // edited upward, one above the default's
        {u"HSHN", u"ア"},            // a name whose digest lowers the computed value
        {u"HSH", u"70000"},          // beyond 16 bits
        {u"HSFlag", u"99999999999"},  // beyond 32 bits
    };
    // A fresh rig per case, so only that one key is edited.
    for (const auto& c : cases) {
        SessionRig rig;
        rig.store.Game(c.key) = c.text;
        EXPECT_EQ(rig.Start(), StartUpOutcome::RefusedTable);
        ASSERT_EQ(rig.messages.shown.size(), 1u);
        EXPECT_EQ(rig.messages.shown[0].text, u"レジストリが不正です。");
        EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_EQ(rig.messages.shown[0].buttons, MessageButtons::Ok);
        // A refused table is never written back over the store.
        EXPECT_TRUE(rig.store.writtenKeys.empty());
    }
}

// The name is 1 << 20 = 1,048,576 code units, with a lone high surrogate, a lone low surrogate and
// a NUL inside it, and it must come back unchanged.
TEST(StartUp, AnyNameLoadsAndShows) {
    // A megabyte of anything, lone surrogates included.
    std::u16string odd(1 << 20, u'x');
    odd[7] = 0xD800;
    odd[100] = 0xDFFF;
    odd[200] = 0;
    HighScoreTable written = DefaultHighScoreTable();
    written.Entries[1].Name = odd;
    // The check value is recomputed over the odd name, so this table passes the check and only the
    // name differs from the defaults.
    written.CheckValue = ComputeCheckValue(written);
    SessionRig rig;
    rig.store.Game(u"HSMN") = odd;
    rig.store.Game(u"HSFlag") = IntegerText(written.CheckValue);
    ASSERT_EQ(rig.Start(), StartUpOutcome::Run);
    EXPECT_EQ(rig.view.rowNames[1], odd);
}

TEST(ConfirmExit, NoKeepsEverythingGoingIncludingTheFlight) {
    SessionRig rig;
    ASSERT_EQ(rig.Start(), StartUpOutcome::Run);
    rig.flight.StartFlight();
    rig.flight.FlightTick();
    // Each answer is taken by the next dialog in order; here the one exit question gets No.
    rig.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Stay);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, u"ザンテオゲームを終了します。");
    EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(rig.messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(rig.store.writtenKeys.empty());
    // The flight started before the question still steps after it.
    EXPECT_EQ(rig.flight.FlightTick(), TickOutcome::Stepped);
}

TEST(ConfirmExit, YesSavesATableTheNextStartAccepts) {
    SessionRig rig;
    ASSERT_EQ(rig.Start(), StartUpOutcome::Run);
    rig.table.Entries[2] = {77, u"ZAN"};  // as the record dialog leaves it
    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Close);
    // The seven keys written are read back by a fresh rig below, which must accept their check
    // value.
    EXPECT_EQ(rig.store.writtenKeys.size(), 7u);

    SessionRig next;
    next.store.values = rig.store.values;
    ASSERT_EQ(next.Start(), StartUpOutcome::Run);
    EXPECT_EQ(next.view.rowNames[2], u"ZAN");
    EXPECT_EQ(next.view.rowScores[2], u"77");
}

TEST(ConfirmExit, AFailedSaveIsNeverReportedAsSuccess) {
    SessionRig rig;
    ASSERT_EQ(rig.Start(), StartUpOutcome::Run);
    rig.table.Entries[0] = {90, u"KEEP"};
    rig.store.commitFails = true;

    // Told, and stays open with its table when the player says No.
    rig.messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    // Yes to exit, then No to leaving without saving: the game stays open and the table is
    // unchanged.
    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Stay);
    ASSERT_EQ(rig.messages.shown.size(), 2u);
    EXPECT_EQ(rig.messages.shown[1].icon, MessageIcon::Critical);
    EXPECT_EQ(rig.messages.shown[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(rig.table.Entries[0].Name, u"KEEP");

    // The store recovers: the next exit saves.
    rig.store.commitFails = false;
    rig.messages.answers = {MessageAnswer::Yes};
    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Close);
    EXPECT_EQ(rig.store.Game(u"HSL"), u"90");

    // Or the player leaves without saving.
    rig.store.commitFails = true;
    // Yes twice, to exit and then to leave without saving, closes even though the save failed.
    rig.messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Close);
}

TEST(StartUpAndExit, ARecordsFileThatCannotBeReadIsToldOfAndKeptAside) {
    SessionRig rig;
    rig.store.unreadable = {StoreTrouble::NotText, u"/home/p/.config/TAV.ini"};
    rig.store.keptAside = u"/home/p/.config/TAV.ini.unreadable-20261213-220000";
    ASSERT_EQ(rig.Start(), StartUpOutcome::Run);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text,
              u"記録のファイルを読み込めませんでした。\r\n/home/p/.config/TAV.ini\r\nUTF-8 のテキストではありません。\r\n"
              u"記録なしで続けます。このファイルは、終了するときに名前を変えて残します。");
    EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(rig.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(rig.view.rowNames[0], u"******");

    // A failed save says only that; the file is still where it was.
    rig.store.commitFails = true;
    rig.messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Stay);
    // Three messages so far: the start-up notice, the exit question and the failure.
    ASSERT_EQ(rig.messages.shown.size(), 3u);
    EXPECT_EQ(rig.messages.shown[2].text, u"記録を保存できませんでした。\r\n保存せずに終了しますか？");

    // The save that works says where the old file went.
    rig.store.commitFails = false;
    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Close);
    // Two more: this exit's question and the notice that gives the kept-aside name.
    ASSERT_EQ(rig.messages.shown.size(), 5u);
    EXPECT_EQ(rig.messages.shown[4].text, u"読み込めなかった記録のファイルは、次の名前で残しました。\r\n"
                                          u"/home/p/.config/TAV.ini.unreadable-20261213-220000");
    EXPECT_EQ(rig.messages.shown[4].icon, MessageIcon::Information);
    EXPECT_EQ(rig.messages.shown[4].buttons, MessageButtons::Ok);

    // Once replaced, later exits say nothing more.
    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Close);
    // Only the exit question is added; the kept-aside notice is not shown again.
    EXPECT_EQ(rig.messages.shown.size(), 6u);
}

// A new record is saved the moment it is accepted, as the exit saves it: a
// check value the next start accepts, a failure that says nothing (the exit
// will try again and tell), and an unreadable file kept aside told of once.
TEST(SaveAcceptedRecord, SavesAsTheExitDoesAndTellsOfAFileKeptAsideOnce) {
    // The same unreadable file as above, so the first save that works also tells where the file
    // was kept.
    SessionRig rig;
    rig.store.unreadable = {StoreTrouble::NotText, u"/home/p/.config/TAV.ini"};
    rig.store.keptAside = u"/home/p/.config/TAV.ini.unreadable-20261213-220000";
    ASSERT_EQ(rig.Start(), StartUpOutcome::Run);
    rig.messages.shown.clear();
    rig.table.Entries[kIntermediate].Name = u"Bea";
    rig.table.Entries[kIntermediate].Score = 88;

    rig.store.commitFails = true;
    EXPECT_FALSE(SaveAcceptedRecord(rig.platform, rig.table));
    // A failed immediate save returns false and shows nothing.
    EXPECT_TRUE(rig.messages.shown.empty());

    rig.store.commitFails = false;
    EXPECT_TRUE(SaveAcceptedRecord(rig.platform, rig.table));
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, u"読み込めなかった記録のファイルは、次の名前で残しました。\r\n"
                                          u"/home/p/.config/TAV.ini.unreadable-20261213-220000");

    SessionRig next;
    next.store.values = rig.store.values;
    ASSERT_EQ(next.Start(), StartUpOutcome::Run);
    EXPECT_EQ(next.table.Entries[kIntermediate].Score, 88);
    EXPECT_EQ(next.table.Entries[kIntermediate].Name, u"Bea");

    EXPECT_EQ(ConfirmExit(rig.platform, rig.table), ExitDecision::Close);
    // The kept-aside notice was already shown by SaveAcceptedRecord, so the exit adds only its
    // question.
    EXPECT_EQ(rig.messages.shown.size(), 2u) << "the exit asks, and tells nothing more";
}

}  // namespace
}  // namespace vesk
