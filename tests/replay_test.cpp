// Replays in the real window, offscreen: a flight flown by clicks is written
// down exactly, replays of it change nothing and open no dialog, the record
// flight proves the record at the next start, and the demo flies its landing
// pressing the buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include <deque>
#include <functional>
#include <vector>

#include "core_fakes.h"
#include "ui/gauge_panel.h"
#include "ui/status_box.h"
#include "window_fixture.h"
#include "modal_script.h"
#include "flight/demo_landings.h"
#include "flight/headless_flight.h"
#include "flight/numbers.h"
#include "ui/flight_log_dialog.h"
#include "ui/high_score_row.h"
#include "ui/main_window.h"
#include "ui/new_record_dialog.h"
#include "ui/play_area.h"
#include "ui/replay_menu.h"

namespace vesk {
namespace {

using testing::FakeInstance;
using testing::FakeSound;
using testing::FakeStore;
using testing::ModalScript;
using testing::TickToTouchdown;

ModalScript::Step PressOk(QString startsWith) {
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().startsWith(startsWith)) << box->text().toStdString();
        box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes)->click();
    };
}

ModalScript::Step TypeName(QString name) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<NewRecordDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    };
}

QString RecordFlightsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/TAV-VESK-record-flights.txt");
}

QString FlightLogPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/TAV-VESK-flight-log.txt");
}

class ReplayTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QFile::remove(RecordFlightsPath());
        QFile::remove(FlightLogPath());
    }

    // A key pressed in the window, made active again after its boxes closed.
    static void Key(MainWindow& window, Qt::Key key) {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, key);
    }

    // START, ON before tick 55, OFF before tick 195, by clicks: a landing
    // scoring 2, a record on a fresh table.
    long FlyByClicks(MainWindow& window) {
        const MainWindowControls& c = window.Controls();
        Click(c.start);
        return TickToTouchdown(window, [&](long tick) {
            if (tick == 55) Click(c.engine[0]);
            if (tick == 195) Click(c.engine[1]);
        });
    }

    // A run that sets the beginner's record by FlyByClicks, as "Ace", and
    // exits saving it.
    void SetARecordAndExit() {
        auto window = Start();
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です"))).Then(TypeName(QStringLiteral("Ace")));
        FlyByClicks(*window);
        modals.Then(PressOk(QStringLiteral("ザンテオゲームを終了します。")));
        EXPECT_TRUE(window->close());
    }

    // The player's own flight through the window's commands: START, then
    // before each tick the presses due, in their order. Returns the
    // lander's top after every tick, to compare flights tick for tick.
    static std::vector<float> FlyByCommands(MainWindow& window, const FlightSchedule& schedule) {
        window.StartCommand();
        return TopsToTouchdown(window, [&](long tick) {
            for (const EnginePress& press : schedule.presses) {
                if (press.tick == tick) window.EngineCommand(press.button);
            }
        });
    }

    static std::vector<float> TopsToTouchdown(MainWindow& window, const std::function<void(long)>& beforeTick = {}) {
        std::vector<float> tops;
        TickToTouchdown(window, [&](long tick) {
            if (tick > 1) tops.push_back(window.LanderTop());
            if (beforeTick) beforeTick(tick);
        });
        tops.push_back(window.LanderTop());
        return tops;
    }

    static QByteArray RecordFlightsText() {
        QFile file(RecordFlightsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteRecordFlights(const QByteArray& text) {
        QFile file(RecordFlightsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

FlightSchedule Schedule(std::string_view text) {
    const ScheduleParse parsed = ParseScheduleText(text);
    EXPECT_TRUE(parsed.schedule) << parsed.error;
    return parsed.schedule.value_or(FlightSchedule{});
}

TEST_F(ReplayTest, AFlightByClicksIsWrittenDownExactlyAndReplaysAlike) {
    auto window = Start();
    long touchdown = 0;
    {
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です"))).Then(TypeName(QStringLiteral("Ace")));
        touchdown = FlyByClicks(*window);
    }
    const TouchdownReport flown = window->Flight().LastTouchdown();
    ASSERT_FALSE(flown.Crash);

    const std::optional<FlightSchedule> schedule = window->Play().LastFlight();
    ASSERT_TRUE(schedule);
    EXPECT_EQ(ScheduleText(*schedule), "--height 406 0 on@55 off@195");

    // The core alone.
    const FlownSchedule headless = FlySchedule(*schedule);
    EXPECT_EQ(headless.touchdownTick, touchdown);
    EXPECT_EQ(headless.report.Score, flown.Score);
    EXPECT_EQ(headless.report.ShownSpeed, flown.ShownSpeed);

    // flight-trace, reading the text form from a file.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("flight.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(ScheduleText(*schedule) + "\n"));
    file.close();
    QProcess trace;
    trace.start(QStringLiteral(VESK_FLIGHT_TRACE), {QStringLiteral("--schedule"), file.fileName()});
    ASSERT_TRUE(trace.waitForFinished(10000));
    EXPECT_EQ(trace.exitCode(), 0);
    const QList<QByteArray> lines = trace.readAllStandardOutput().trimmed().split('\n');
    EXPECT_EQ(lines.last().toStdString(), "outcome," + std::to_string(touchdown) + ",landing," +
                                              std::to_string(flown.ShownSpeed) + "," + std::to_string(flown.Score));
}

TEST_F(ReplayTest, ReplayChangesNoRecordOpensNoDialogAndWritesNothing) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();
    {
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です"))).Then(TypeName(QStringLiteral("Ace")));
        FlyByClicks(*window);
    }
    const HighScoreTable before = window->Records();
    const TouchdownReport original = window->Flight().LastTouchdown();
    PlaySession& replays = window->Play();
    // The record is written the moment it is accepted; from here on
    // nothing more, until the exit.
    ASSERT_EQ(store.Game(u"HSLN"), u"Ace");
    const std::size_t written = store.writtenKeys.size();
    const QByteArray recordFlights = RecordFlightsText();
    ASSERT_FALSE(recordFlights.isEmpty());

    // R replays it: the same landing message, no dialog even against a
    // table that it would beat.
    HighScoreTable& table = const_cast<HighScoreTable&>(window->Records());
    table.Entries[kBeginner].Score = 0;
    Key(*window, Qt::Key_R);
    ASSERT_TRUE(replays.Replaying());
    EXPECT_TRUE(window->Banner()->isVisible());
    long touchdown = 0;
    {
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です")));
        touchdown = TickToTouchdown(*window);
    }
    EXPECT_EQ(touchdown, FlySchedule(*replays.LastFlight()).touchdownTick);
    EXPECT_EQ(replays.ReplayFlight()->LastTouchdown().Score, original.Score);
    EXPECT_EQ(window->Flight().LastTouchdown().Score, original.Score) << "the player's flight is untouched";
    EXPECT_FALSE(replays.Replaying());
    EXPECT_FALSE(window->Banner()->isVisible());
    EXPECT_EQ(window->Records().Entries[kBeginner].Score, 0) << "a replay never sets a record";
    EXPECT_EQ(c.holderScores[kBeginner]->text(), QString::number(before.Entries[kBeginner].Score));
    table = before;
    EXPECT_EQ(store.writtenKeys.size(), written);
    EXPECT_EQ(RecordFlightsText(), recordFlights);

    // Escape ends a replay; so does a player's click, which then acts on a
    // readied flight; a replay never cuts short a flight the player flies.
    Key(*window, Qt::Key_R);
    window->FlightTimerTick();
    Key(*window, Qt::Key_Escape);
    EXPECT_FALSE(replays.Replaying());
    EXPECT_EQ(window->Flight().State().Started, 0);
    EXPECT_EQ(window->LanderTop(), 0.0f);

    Key(*window, Qt::Key_R);
    window->FlightTimerTick();
    Click(c.engine[0]);
    EXPECT_FALSE(replays.Replaying());
    EXPECT_EQ(window->Flight().State().Started, 0);
    EXPECT_FALSE(c.playArea->IsVisible(Sprite::Flame));

    Click(c.start);
    window->FlightTimerTick();
    const float top = window->LanderTop();
    Key(*window, Qt::Key_R);
    EXPECT_FALSE(replays.Replaying());
    window->FlightTimerTick();
    EXPECT_GT(window->LanderTop(), top) << "the player's flight carries on";

    // Closing during a replay: No keeps it running, Yes writes the records.
    Click(c.levels[kIntermediate]);
    Key(*window, Qt::Key_R);
    ASSERT_TRUE(replays.Replaying());
    {
        ModalScript modals;
        modals.Then([](QWidget* modal) {
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
        });
        EXPECT_FALSE(window->close());
    }
    EXPECT_TRUE(replays.Replaying());
    EXPECT_EQ(store.writtenKeys.size(), written);
    {
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("ザンテオゲームを終了します。")));
        EXPECT_TRUE(window->close());
    }
    EXPECT_EQ(store.Game(u"HSL"), IntegerText(before.Entries[kBeginner].Score));
    EXPECT_TRUE(QFile::exists(RecordFlightsPath()));
}

TEST_F(ReplayTest, RecordFlightVerifiesAtTheNextStartAndAnEditedOneDoesNot) {
    SetARecordAndExit();
    QFile file(RecordFlightsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_TRUE(written.contains("\n--height 406 0 on@55 off@195\n")) << written.toStdString();

    {
        auto window = Start();
        EXPECT_TRUE(window->Play().Verified(kBeginner));
        const QWidget* mark = window->VerifiedMark(kBeginner);
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->toolTip(), QStringLiteral("リプレイで確認済み"));
        EXPECT_FALSE(window->VerifiedMark(kIntermediate)->isVisible());
        // Legible: inside the score box, clear of the block's frame line, as
        // tall as the digits; and read out with the row.
        const QLabel* score = window->Controls().holderScores[kBeginner];
        EXPECT_EQ(mark->parentWidget(), score->parentWidget());
        EXPECT_TRUE(score->geometry().contains(mark->geometry()))
            << mark->geometry().x() << ',' << mark->geometry().width() << " in " << score->geometry().x() << ','
            << score->geometry().width();
        EXPECT_GE(mark->height(), score->fontMetrics().ascent() * 3 / 4);
        const int widestScoreRight =
            score->geometry().center().x() + score->fontMetrics().horizontalAdvance(QStringLiteral("100")) / 2;
        EXPECT_GT(mark->geometry().left(), widestScoreRight) << "clear of a centred three-digit score";
        auto row = [&](int level) {
            return QAccessible::queryAccessibleInterface(window->Controls().highScoreRows[level])->text(QAccessible::Name);
        };
        EXPECT_EQ(row(kBeginner), QStringLiteral("初級 Name Ace Score %1 リプレイで確認済み")
                                      .arg(window->Records().Entries[kBeginner].Score));
        EXPECT_EQ(row(kIntermediate), QStringLiteral("中級 Name ****** Score 0"));
        EXPECT_TRUE(window->Replays().RecordAction(kBeginner)->isEnabled());
        EXPECT_FALSE(window->Replays().RecordAction(kIntermediate)->isEnabled());

        // Watching it: the record's own landing, nothing offered.
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です")));
        window->Replays().RecordAction(kBeginner)->trigger();
        ASSERT_EQ(window->Play().Kind(), ReplayKind::RecordFlight);
        TickToTouchdown(*window);
        EXPECT_EQ(window->Play().ReplayFlight()->LastTouchdown().Score, window->Records().Entries[kBeginner].Score);
    }

    // Edited by hand: shown unverified, the table still accepted.
    QByteArray edited = written;
    edited.replace("off@195", "off@194");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(edited);
    file.close();
    auto window = Start();
    EXPECT_FALSE(window->Play().Verified(kBeginner));
    EXPECT_FALSE(window->VerifiedMark(kBeginner)->isVisible());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(window->Controls().highScoreRows[kBeginner])
                     ->text(QAccessible::Name)
                     .contains(QStringLiteral("確認済み")));
    EXPECT_EQ(window->Records().Entries[kBeginner].Name, u"Ace");
}

// A record flight that cannot be written (a directory stands in its place)
// is told of at the exit, with where it is; the records themselves are
// saved, and nothing at the record flights' place is touched.
TEST_F(ReplayTest, RecordFlightThatCannotBeSavedIsToldOfAndTheRecordsAreKept) {
    ASSERT_TRUE(QDir().mkpath(RecordFlightsPath()));
    QFile inside(RecordFlightsPath() + QStringLiteral("/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    {
        auto window = Start();
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です"))).Then(TypeName(QStringLiteral("Ace")));
        FlyByClicks(*window);
        modals.Then(PressOk(QStringLiteral("ザンテオゲームを終了します。")))
            .Then(PressOk(QStringLiteral("記録飛行のリプレイを保存できませんでした。\n") + RecordFlightsPath() +
                          QStringLiteral("\n記録そのものは保存してあります。")));
        EXPECT_TRUE(window->close());
    }
    EXPECT_EQ(store.Game(u"HSLN"), u"Ace");
    EXPECT_TRUE(QFileInfo(RecordFlightsPath()).isDir());
    EXPECT_TRUE(QFile::exists(RecordFlightsPath() + QStringLiteral("/keep")));
    QDir(RecordFlightsPath()).removeRecursively();
}

// A save that fails and a player who leaves without saving: the record was
// not saved, so neither is its flight; the flights stored before, which
// prove the records that were kept, stay as they were.
TEST_F(ReplayTest, LeavingWithoutSavingLeavesTheRecordFlightsAsTheyWere) {
    const QByteArray before = "# VESK record flights\n--height 406 1 on@40 off@150\n";
    {
        QFile file(RecordFlightsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    store.commitFails = true;
    {
        auto window = Start();
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です"))).Then(TypeName(QStringLiteral("Ace")));
        FlyByClicks(*window);
        // Yes to the exit, and Yes to leaving without the records.
        modals.Then(PressOk(QStringLiteral("ザンテオゲームを終了します。")))
            .Then(PressOk(QStringLiteral("記録を保存できませんでした。")));
        EXPECT_TRUE(window->close());
    }
    QFile file(RecordFlightsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), before.toStdString());
}

TEST_F(ReplayTest, DemoFliesTheBestLandingPressingTheButtons) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();
    const DemoLanding* demo = FindDemoLanding(kBeginner, 406);
    ASSERT_NE(demo, nullptr);
    const FlightSchedule schedule = *ParseScheduleText(demo->schedule).schedule;
    window->Replays().DemoAction()->trigger();
    ASSERT_EQ(window->Play().Kind(), ReplayKind::Demo);

    bool sawDown = false;
    long touchdown = 0;
    {
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です")));
        touchdown = TickToTouchdown(*window, [&](long tick) {
            for (const EnginePress& press : schedule.presses) {
                if (press.tick == tick && c.engine[static_cast<std::size_t>(press.button)]->isDown()) sawDown = true;
            }
        });
    }
    EXPECT_TRUE(sawDown) << "each press shows on its button";
    EXPECT_EQ(touchdown, FlySchedule(schedule).touchdownTick);
    EXPECT_EQ(window->Play().ReplayFlight()->LastTouchdown().Score, demo->score);
    EXPECT_EQ(window->Records().Entries[kBeginner].Score, 0);
    EXPECT_FALSE(window->Replays().LastFlightAction()->isEnabled()) << "a demo is not the player's flight";
}

// ON and OFF both before tick 20: the engine never burns, but each press
// re-bases the fall on a whole pixel, which turns a landing scoring 2 into
// one scoring 12. Both presses are written down at tick 20, in order; the
// replay feeds both, in order, and the record flight proves the record.
TEST_F(ReplayTest, ATapWithinOneTickIsTwoPressesAtThatTickAndReplaysAlike) {
    const FlightSchedule tapped = Schedule("0 on@20 off@20 on@55 off@195");
    const QString landed = QStringLiteral("着陸成功です\n着陸速度は 17です。");
    {
        auto window = Start();
        const MainWindowControls& c = window->Controls();
        ModalScript modals;
        modals.Then(PressOk(landed)).Then(TypeName(QStringLiteral("Tap")));
        const std::vector<float> flown = FlyByCommands(*window, tapped);
        ASSERT_EQ(window->Records().Entries[kBeginner].Score, 12);

        modals.Then(PressOk(landed));
        Key(*window, Qt::Key_R);
        bool bothShown = false;
        const std::vector<float> replayed = TopsToTouchdown(*window, [&](long tick) {
            if (tick == 20) bothShown = c.engine[0]->isDown() && c.engine[1]->isDown();
        });
        EXPECT_TRUE(bothShown) << "ON and OFF both pressed before tick 20";
        EXPECT_EQ(replayed, flown);

        modals.Then(PressOk(QStringLiteral("ザンテオゲームを終了します。")));
        EXPECT_TRUE(window->close());
    }
    EXPECT_TRUE(RecordFlightsText().contains("\n--height 406 0 on@20 off@20 on@55 off@195\n"))
        << RecordFlightsText().toStdString();
    auto window = Start();
    EXPECT_TRUE(window->VerifiedMark(kBeginner)->isVisible());
}

// However a replay or the demo ended, it hands back the real table: the
// player's next landing, the demo's 97 flown by hand, is a record.
TEST_F(ReplayTest, AfterAReplayOrTheDemoTheNextLandingCanSetARecord) {
    const FlightSchedule best = Schedule(FindDemoLanding(kBeginner, 406)->schedule);
    const struct {
        const char* what;
        std::function<void(MainWindow&)> watch;
        bool stillRunning;  // until the player's START
    } cases[] = {
        {"the last flight to its end",
         [](MainWindow& w) {
             ModalScript modals;
             modals.Then(PressOk(QStringLiteral("着陸成功です")));
             Key(w, Qt::Key_R);
             TickToTouchdown(w);
         },
         false},
        {"the last flight ended by Esc",
         [](MainWindow& w) {
             Key(w, Qt::Key_R);
             w.FlightTimerTick();
             Key(w, Qt::Key_Escape);
         },
         false},
        {"the demo to its end",
         [](MainWindow& w) {
             ModalScript modals;
             modals.Then(PressOk(QStringLiteral("着陸成功です")));
             w.Replays().DemoAction()->trigger();
             TickToTouchdown(w);
         },
         false},
        {"the demo ended by START",
         [](MainWindow& w) {
             w.Replays().DemoAction()->trigger();
             w.FlightTimerTick();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store = FakeStore();
        auto window = Start();
        {
            ModalScript modals;
            modals.Then(PressOk(QStringLiteral("着陸成功です"))).Then(TypeName(QStringLiteral("First")));
            FlyByCommands(*window, Schedule("0 on@55 off@195"));
        }
        ASSERT_EQ(window->Records().Entries[kBeginner].Score, 2);
        c.watch(*window);
        ASSERT_EQ(window->Play().Replaying(), c.stillRunning);
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です"))).Then(TypeName(QStringLiteral("Best")));
        FlyByCommands(*window, best);
        EXPECT_EQ(window->Records().Entries[kBeginner].Score, 97);
        EXPECT_EQ(window->Controls().holderNames[kBeginner]->text(), QStringLiteral("Best"));
    }
}

TEST_F(ReplayTest, EscDuringThePlayersOwnFlightDoesNothing) {
    auto window = Start();
    window->StartCommand();
    for (int tick = 0; tick < 5; ++tick) window->FlightTimerTick();
    const float top = window->LanderTop();
    Key(*window, Qt::Key_Escape);
    EXPECT_EQ(window->Flight().State().Started, 1);
    EXPECT_EQ(window->LanderTop(), top);
    EXPECT_TRUE(window->FlightTimer()->isActive());
    window->FlightTimerTick();
    EXPECT_GT(window->LanderTop(), top) << "the same flight carries on";
}

// A run without a record leaves the file alone: not even rewritten. A run
// that sets one rewrites it with the new flight, and the flights of other
// play-area heights and of other levels stay.
TEST_F(ReplayTest, RecordFlightsFileIsRewrittenOnlyByARunThatSetARecord) {
    const QByteArray stored =
        "# VESK record flights\n--height 500 1 on@40 off@150\n--height 406 2 on@30 off@90\n";
    WriteRecordFlights(stored);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(RecordFlightsPath()).constData(), &before), 0);
    {
        auto window = Start();
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸失敗です")));
        window->StartCommand();
        TickToTouchdown(*window);
        modals.Then(PressOk(QStringLiteral("ザンテオゲームを終了します。")));
        EXPECT_TRUE(window->close());
    }
    EXPECT_EQ(RecordFlightsText(), stored);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(RecordFlightsPath()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "not even replaced by the same bytes";

    SetARecordAndExit();
    const std::string rewritten = RecordFlightsText().toStdString();
    const RecordFlights at406 = ParseRecordFlights(rewritten, 406);
    EXPECT_EQ(at406.byLevel[kBeginner], Schedule("0 on@55 off@195"));
    EXPECT_EQ(at406.byLevel[kAdvanced], Schedule("2 on@30 off@90"));
    EXPECT_EQ(ParseRecordFlights(rewritten, 500).byLevel[kIntermediate], Schedule("--height 500 1 on@40 off@150"))
        << rewritten;
}

// Every touchdown of the player's goes into the flight log, in a file of its
// own beside the record flights and never through the records' store; the
// last one shows how it ended in the replay menu and the window's
// description; the log lists the flights newest first and replays any.
TEST_F(ReplayTest, EveryFlightGoesIntoTheFlightLogAndReplaysFromThere) {
    {
        auto window = Start();
        const MainWindowControls& c = window->Controls();
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です"))).Then(TypeName(QStringLiteral("Ace")));
        FlyByClicks(*window);
        EXPECT_EQ(window->Replays().LastFlightAction()->text(), QStringLiteral("最後の飛行 (2点)\tR"));
        EXPECT_EQ(window->accessibleDescription(), QStringLiteral("最後の飛行: 初級 着陸成功 着陸速度 19 得点 2"));

        modals.Then(PressOk(QStringLiteral("着陸失敗です")));
        Click(c.levels[kIntermediate]);
        Click(c.start);
        TickToTouchdown(*window);
        EXPECT_EQ(window->Replays().LastFlightAction()->text(), QStringLiteral("最後の飛行 (着陸失敗)\tR"));
        EXPECT_EQ(window->accessibleDescription(), QStringLiteral("最後の飛行: 中級 着陸失敗 着陸速度 計測不能"));
    }
    QFile file(FlightLogPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    file.close();
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
    const QString time = QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d ");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + time + QStringLiteral("landing 19 2 --height 406 0 on@55 off@195$"))
                    .match(lines[1]).hasMatch()) << lines[1].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + time + QStringLiteral("crash unmeasurable - --height 406 1$"))
                    .match(lines[2]).hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(store.writtenKeys,
              (std::vector<std::u16string>{u"HSL", u"HSM", u"HSH", u"HSFlag", u"HSLN", u"HSMN", u"HSHN"}))
        << "the new record's seven keys, and nothing of the log";

    auto window = Start();
    ASSERT_EQ(window->Play().Log().Flights().size(), 2u) << "read back at the next start";
    auto cell = [](QTableWidget* table, int row, int column) { return table->item(row, column)->text(); };
    ModalScript modals;
    modals.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<FlightLogDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("flights"));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(QStringList({cell(table, 0, 1), cell(table, 0, 2), cell(table, 0, 3), cell(table, 0, 4)}),
                  QStringList({QStringLiteral("中級"), QStringLiteral("着陸失敗"), QStringLiteral("計測不能"),
                               QStringLiteral("-")}));
        EXPECT_EQ(QStringList({cell(table, 1, 1), cell(table, 1, 2), cell(table, 1, 3), cell(table, 1, 4)}),
                  QStringList({QStringLiteral("初級"), QStringLiteral("着陸成功"), QStringLiteral("19"),
                               QStringLiteral("2")}));
        auto* replay = qobject_cast<QPushButton*>(table->cellWidget(1, 5));
        ASSERT_NE(replay, nullptr);
        EXPECT_EQ(replay->text(), QStringLiteral("リプレイ"));
        Click(replay);
    });
    window->Replays().FlightLogAction()->trigger();
    ASSERT_EQ(window->Play().Kind(), ReplayKind::LoggedFlight);
    EXPECT_EQ(window->Flight().State().CurrentLevel, kBeginner);
    modals.Then(PressOk(QStringLiteral("着陸成功です")));
    TickToTouchdown(*window);
    EXPECT_EQ(window->Play().ReplayFlight()->LastTouchdown().Score, 2);
    EXPECT_EQ(window->Play().Log().Flights().size(), 2u) << "a replay is not logged";

    // While the player's own flight flies the log shows, and replays nothing.
    Click(window->Controls().start);
    modals.Then([&](QWidget* modal) {
        auto* table = modal->findChild<QTableWidget*>(QStringLiteral("flights"));
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->cellWidget(0, 5)->isEnabled());
        EXPECT_FALSE(window->FlightTimer()->isActive()) << "the flight holds still under the log";
        qobject_cast<QDialog*>(modal)->reject();
    });
    window->Replays().FlightLogAction()->trigger();
    EXPECT_TRUE(window->FlightTimer()->isActive());
    EXPECT_FALSE(window->Play().Replaying());
}

// A flight log that is not one the game wrote is no log at all: no message,
// an empty list, and the next touchdown starts it afresh.
TEST_F(ReplayTest, ADamagedFlightLogCountsAsMissing) {
    for (const QByteArray& damaged : {QByteArray("2026-12-14T06:30:12 landing 19 2 --height 406 0 on@55 off@195\n"
                                                 "2026-12-14T06:31 crash 56 - --height 406 1\n"),
                                      QByteArray("\xff\xfe\x00garbage", 10), QByteArray(300 * 1024, '#')}) {
        {
            QFile file(FlightLogPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
        }
        ModalScript modals;  // a box at start would be unexpected
        auto window = Start();
        EXPECT_TRUE(window->Play().Log().Flights().empty());
        modals.Then(PressOk(QStringLiteral("着陸失敗です")));
        Click(window->Controls().start);
        TickToTouchdown(*window);
        QFile file(FlightLogPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().count('\n'), 2) << "a header and the new flight";
    }
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// Esc during a replay: the status box and the monitor show again what they
// showed before it, not the replay's "Fast! Fast!" and moon.
TEST_F(ReplayTest, EscGivesBackTheFaceTheReplayFound) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();
    const QStringList status = c.status->Lines();
    const float monitor = c.monitor->fillPercent();
    ASSERT_TRUE(window->Play().ReplayLink("--height 406 0"));
    for (int tick = 0; tick < 80; ++tick) window->FlightTimerTick();
    ASSERT_TRUE(c.status->Lines().join(QString()).contains(QStringLiteral("Fast")));
    ASSERT_GT(c.monitor->fillPercent(), monitor);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->Play().Replaying());
    EXPECT_EQ(c.status->Lines(), status);
    EXPECT_EQ(c.monitor->fillPercent(), monitor);
}

}  // namespace
}  // namespace vesk
