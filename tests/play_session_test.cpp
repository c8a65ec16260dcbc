// The play session driven headless through its interfaces: the order its
// files are written in, replays that never touch the records, the pause and
// its depth, and what the voice chooses to say.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core_fakes.h"
#include "flight/demo_landings.h"
#include "session/play_session.h"

namespace vesk {
namespace {

using testing::FakeInstance;
using testing::FakeMessages;
using testing::FakeNamePrompt;
using testing::FakeSound;
using testing::FakeStore;

using Journal = std::vector<std::string>;

// The store as the session saves into it: each commit that holds goes into
// the journal.
struct JournalStore : FakeStore {
    Journal& journal;
    explicit JournalStore(Journal& j) : journal(j) {}
    bool Commit() override {
        const bool done = FakeStore::Commit();
        if (done) journal.push_back("records");
        return done;
    }
};

struct JournalFile : UserTextFile {
    Journal& journal;
    std::string name;
    std::string& text;
    bool present = false;
    JournalFile(Journal& j, std::string n, std::string& t) : journal(j), name(std::move(n)), text(t) {}
    std::optional<std::string> Load(std::size_t) override {
        return present ? std::optional(text) : std::nullopt;
    }
    bool Save(const std::string& written) override {
        journal.push_back(name);
        text = written;
        present = true;
        return true;
    }
};

struct FakeFace : SessionFace {
    std::vector<std::u16string> said;
    std::u16string banner;
    bool paused = false;
    bool burning = false;
    int level = -1;
    ReplayShelf shelf;
    void ShowPaused(bool p, const Text&) override { paused = p; }
    void ShowLevel(int l) override { level = l; }
    void ShowBanner(const Text& b) override { banner = Original(b); }
    void ShowReplays(const ReplayShelf& s) override { shelf = s; }
    void ShowEnginePress(EngineButton) override {}
    void ShowEngineBurning(bool b) override { burning = b; }
    void Say(const Text& words) override { said.push_back(Original(words)); }
    std::string LocalTime() override { return "2026-12-14T22:00:00"; }
};

class PlaySessionTest : public ::testing::Test {
protected:
    Journal journal;
    HeadlessView view;
    FakeMessages messages;
    FakeNamePrompt names;
    FakeSound sound;
    JournalStore store{journal};
    FakeInstance instance;
    FakeFace face;
    std::string flightsText, logText;
    std::unique_ptr<PlaySession> session;

    void SetUp() override {
        names.typed = u"Ace";
        session = std::make_unique<PlaySession>(PlaySession::Platform{
            view, messages, names, sound, store, instance, face,
            std::make_unique<JournalFile>(journal, "record flights", flightsText),
            std::make_unique<JournalFile>(journal, "log", logText), u"/opt/vesk"});
        ASSERT_EQ(session->StartUp(), StartUpOutcome::Run);
        journal.clear();
    }

    // The flight on the face ticked to its touchdown, `press` run before
    // each tick; the tick of the touchdown.
    long FlyToTouchdown(const std::function<void(long)>& press = {}) {
        for (long tick = 1; tick < 3000; ++tick) {
            if (press) press(tick);
            const bool flying = session->Flight().State().Started != 0;
            session->Tick();
            if (flying && session->Flight().State().Started == 0) return tick;
        }
        return -1;
    }

    // on@55 off@195 at Beginner: lands, and beats a fresh table.
    void Land() {
        session->Start();
        FlyToTouchdown([this](long tick) {
            if (tick == 55) session->Engine(EngineButton::On);
            if (tick == 195) session->Engine(EngineButton::Off);
        });
    }
};

TEST_F(PlaySessionTest, ARecordIsSavedBeforeItsFlightAndTheFlightBeforeTheLog) {
    Land();
    ASSERT_EQ(session->Records().Entries[kBeginner].Name, u"Ace");
    EXPECT_EQ(journal, (Journal{"records", "record flights", "log"}));
    EXPECT_TRUE(face.shelf.lastFlight && face.shelf.recordFlight[kBeginner] && face.shelf.verified[kBeginner]);

    // A crash is logged and nothing else.
    journal.clear();
    session->Start();
    FlyToTouchdown();
    EXPECT_EQ(journal, Journal{"log"});
    EXPECT_EQ(session->Log().Flights().size(), 2u);

    // Leaving without saving writes nothing; a confirmed exit writes the
    // records, then the record flights.
    journal.clear();
    messages.answers = {MessageAnswer::No};
    EXPECT_EQ(session->Quit(), ExitDecision::Stay);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(session->Quit(), ExitDecision::Close);
    EXPECT_EQ(journal, (Journal{"records", "record flights"}));
    EXPECT_FALSE(session->Running());
}

TEST_F(PlaySessionTest, ARecordTheStoreRefusesKeepsItsFlightUnwritten) {
    store.commitFails = true;
    Land();
    EXPECT_EQ(session->Records().Entries[kBeginner].Name, u"Ace") << "kept in memory for the exit";
    EXPECT_EQ(journal, Journal{"log"}) << "no flight stored for a record that was not";
}

TEST_F(PlaySessionTest, ReplaysAndTheDemoNeverSetARecordOrWriteAFile) {
    session->Level(kAdvanced);
    session->Start();
    FlyToTouchdown();  // a crash at Advanced: its last flight
    journal.clear();
    const HighScoreTable before = session->Records();
    ASSERT_FALSE(FindDemoLanding(kAdvanced, 406) == nullptr);

    const struct {
        const char* what;
        std::function<void()> start;
        ReplayKind kind;
    } replays[] = {
        {"last flight", [this] { session->ReplayLast(); }, ReplayKind::LastFlight},
        {"demo", [this] { session->Demo(); }, ReplayKind::Demo},
        {"link", [this] { EXPECT_TRUE(session->ReplayLink("--height 406 2 on@1 off@60")); }, ReplayKind::Link},
        {"logged", [this] { session->ReplayLogged(0); }, ReplayKind::LoggedFlight},
    };
    for (const auto& replay : replays) {
        replay.start();
        ASSERT_EQ(session->Kind(), replay.kind) << replay.what;
        EXPECT_FALSE(face.banner.empty()) << replay.what;
        EXPECT_GT(FlyToTouchdown(), 0) << replay.what;
        EXPECT_FALSE(session->Replaying()) << replay.what;
        EXPECT_TRUE(face.banner.empty()) << replay.what;
    }
    EXPECT_TRUE(names.asked.empty());
    EXPECT_TRUE(journal.empty());
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(session->Records().Entries[level].Score, before.Entries[level].Score);
        EXPECT_EQ(session->Records().Entries[level].Name, before.Entries[level].Name);
    }
    EXPECT_EQ(session->Log().Flights().size(), 1u);
}

// Esc in the middle of a replay gives back the face the replay found: its
// message, its monitor and the speed gauge's colour, not the replay's.
TEST_F(PlaySessionTest, AReplayEndedByEscLeavesTheFaceAsItFoundIt) {
    const struct {
        const char* before;
        bool land;
    } cases[] = {{"a fresh face", false}, {"after a landing", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        if (c.land) Land();
        const std::u16string status = view.status;
        const float monitor = view.monitor;
        const Colour speedColour = view.speedColour;
        // Free fall: "Fast! Fast!" and a moon well down the monitor by tick 80.
        ASSERT_TRUE(session->ReplayLink("--height 406 0"));
        for (int tick = 0; tick < 80; ++tick) session->Tick();
        ASSERT_TRUE(session->Replaying());
        ASSERT_NE(view.status, status);
        ASSERT_NE(view.monitor, monitor);
        session->EndReplay();
        EXPECT_FALSE(session->Replaying());
        EXPECT_EQ(view.status, status);
        EXPECT_EQ(view.monitor, monitor);
        // Before any flight the empty gauge has no colour to give back.
        if (c.land) {
            EXPECT_EQ(view.speedColour, speedColour);
        }
        EXPECT_EQ(view.speedGauge, 0.0f);
        EXPECT_EQ(view.landerTop, 0.0f);
    }
}

TEST_F(PlaySessionTest, PauseAndOpenBoxesHoldTheTimerAndTheEngine) {
    session->Start();
    ASSERT_TRUE(view.timerEnabled);
    {
        PlaySession::Hold about(*session);
        EXPECT_FALSE(view.timerEnabled);
        session->Pause();
        EXPECT_TRUE(face.paused);
        {
            PlaySession::Hold nested(*session);
        }
        EXPECT_FALSE(view.timerEnabled);
    }
    EXPECT_FALSE(view.timerEnabled) << "still paused by the player";
    EXPECT_EQ(face.said.back(), u"一時停止 — P で再開");
    session->Engine(EngineButton::On);
    EXPECT_EQ(session->Flight().State().EngineOn, 0) << "no burn while paused";
    session->Pause();
    EXPECT_TRUE(view.timerEnabled);

    // The touchdown's box holds the flight as it is shown.
    bool timerWhileOpen = true;
    messages.whileOpen = [&] { timerWhileOpen = view.timerEnabled; };
    FlyToTouchdown();
    EXPECT_FALSE(timerWhileOpen);
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_FALSE(face.paused);
    session->Pause();
    EXPECT_FALSE(face.paused) << "nothing to pause between flights";
}

// on@55 held to a landing: the engine said once each way, each message once
// per change, each gauge by name at most once a second; G reads all.
TEST_F(PlaySessionTest, TheVoiceSaysEachStepOnce) {
    std::map<std::u16string, std::vector<long>> read;  // gauge: ticks
    std::vector<std::u16string> messagesSaid;
    std::size_t heard = 0;
    session->Start();
    FlyToTouchdown([&](long tick) {
        if (tick == 55) {
            session->Engine(EngineButton::On);
            EXPECT_EQ(face.said.back(), u"エンジン点火");
            EXPECT_TRUE(face.burning);
        }
        if (tick == 195) session->Engine(EngineButton::Off);
        for (; heard < face.said.size(); ++heard) {
            std::u16string words = face.said[heard];
            for (std::size_t from = 0; from <= words.size();) {
                const std::size_t to = std::min(words.find(u'、', from), words.size());
                const std::u16string part = words.substr(from, to - from);
                const std::size_t blank = part.rfind(u' ');
                if (blank != std::u16string::npos && part.back() == u'%') {
                    read[part.substr(0, blank)].push_back(tick);
                } else if (part == u"Good" || part == u"Fast! Fast!" || part == u"OK ?") {
                    messagesSaid.push_back(part);
                }
                from = to + 1;
            }
        }
    });
    EXPECT_FALSE(face.burning);
    EXPECT_EQ(std::count(face.said.begin(), face.said.end(), u"エンジン点火"), 1);
    EXPECT_EQ(std::count(face.said.begin(), face.said.end(), u"エンジン停止"), 1);
    for (std::size_t i = 1; i < messagesSaid.size(); ++i) EXPECT_NE(messagesSaid[i], messagesSaid[i - 1]);
    EXPECT_FALSE(messagesSaid.empty());
    // Coasting with a full tank says nothing of the fuel.
    ASSERT_FALSE(read[u"残りエネルギー"].empty());
    EXPECT_GT(read[u"残りエネルギー"].front(), 55);
    for (const std::u16string name : {u"残りエネルギー", u"月面モニター", u"スピード"}) {
        const std::vector<long>& ticks = read[name];
        EXPECT_FALSE(ticks.empty());
        for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 10);
    }
    session->ReadAll();
    for (const std::u16string name : {u"残りエネルギー ", u"月面モニター ", u"スピード "}) {
        EXPECT_NE(face.said.back().find(name), std::u16string::npos);
    }
}

// The voice alone, on readings of the face: a speed that wobbles across a
// ten is read once, not back and forth; a tank that does not move is never
// read; the engine let go is said as its going on is.
TEST(FlightVoiceTest, ReadsASpeedWobblingAcrossATenOnce) {
    FakeFace face;
    FlightVoice voice(face);
    FlightState flying;
    flying.Started = 1;
    FaceReadings readings;
    readings.gauges = {100, 10, 29};
    readings.status = u"Good";
    voice.FlightStarted(readings);
    std::size_t speedReadings = 0;
    for (int tick = 0; tick < 200; ++tick) {
        readings.gauges[2] = tick % 2 == 0 ? 29.5f : 30.5f;  // across 30, by less than the slack
        voice.AfterTick(flying, readings);
    }
    for (const std::u16string& said : face.said) {
        if (said.find(u"スピード") != std::u16string::npos) ++speedReadings;
        EXPECT_EQ(said.find(u"残りエネルギー"), std::u16string::npos) << "a full tank that stays full";
    }
    EXPECT_LE(speedReadings, 1u);
    flying.EngineOn = 1;
    voice.AfterEngineCommand(flying);
    flying.EngineOn = 0;
    voice.AfterEngineCommand(flying);
    ASSERT_GE(face.said.size(), 2u);
    EXPECT_EQ(face.said[face.said.size() - 2], u"エンジン点火");
    EXPECT_EQ(face.said.back(), u"エンジン停止");
}

}  // namespace
}  // namespace vesk
