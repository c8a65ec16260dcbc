// The keys, the pause and the voice switch in the real main window,
// offscreen. Keys travel the window system's way in (QTest::simulateEvent, as
// a keyboard's events do) to whatever widget has the focus. A flight flown by
// keys must be the very flight flight-trace prints for the same presses.
#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core_fakes.h"
#include "modal_script.h"
#include "window_fixture.h"
#include "ui/about_box.h"
#include "ui/announcer.h"
#include "ui/key_commands.h"
#include "ui/gauge_panel.h"
#include "ui/help_box.h"
#include "ui/high_score_row.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/replay_menu.h"
#include "platform/sound_switch.h"
#include "ui/status_box.h"

namespace vesk {
namespace {

using testing::FakeInstance;
using testing::FakeSound;
using testing::FakeStore;
using testing::ModalScript;

// The game's window with a player who answers every box at once, so whole
// flights run without waiting on anyone.
class QuickWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    MessageAnswer ShowMessage(const Text&, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    std::u16string AskRecordName(const Text&, const std::u16string&) override { return u"KEYS"; }
};

// One key event the way the window system delivers it to the active window.
void Key(MainWindow& window, bool press, Qt::Key key, bool repeat = false,
         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::simulateEvent(window.windowHandle(), press, key, modifiers, QString(), repeat);
}

void Tap(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Key(window, true, key, false, modifiers);
    Key(window, false, key, false, modifiers);
}

// An X server's auto-repeat: a release and a press, both flagged as repeats.
void Repeat(MainWindow& window, Qt::Key key) {
    Key(window, false, key, true);
    Key(window, true, key, true);
}

// A key as an X server sends it: with its scan code and the server's time in
// milliseconds, to whichever window has the keyboard. A screen reader's bus
// relays the keys it lets through with no time at all (untimed).
struct ServerKeys {
    quint64 time = 1000;
    bool timed = true;

    void Send(QWidget& window, bool press, Qt::Key key, bool repeat = false) {
        const quint32 scanCode = key == Qt::Key_Space ? 65 : key == Qt::Key_Return ? 36 : 38;
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ")
                             : key == Qt::Key_Return ? QStringLiteral("\r")
                                                     : QString(QChar(key)).toLower();
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, scanCode, 0, 0, text,
                        repeat);
        event.setTimestamp(timed ? time : 0);
        QApplication::sendEvent(window.windowHandle(), &event);
    }
    void Press(QWidget& window, Qt::Key key) { time += 40, Send(window, true, key); }
    void Release(QWidget& window, Qt::Key key) { time += 40, Send(window, false, key); }
};

// The ways a held key's repeats reach the program.
enum class RepeatStyle {
    FlaggedPairs,    // a release and a press, both flagged as repeats
    UnflaggedPairs,  // the same, of one moment, unflagged: Qt missed the pair
    BarePresses,     // presses alone, unflagged
};

const struct {
    const char* name;
    RepeatStyle style;
    bool timed;
} kRepeatStyles[] = {
    {"flagged pairs", RepeatStyle::FlaggedPairs, true},
    {"unflagged pairs of one moment", RepeatStyle::UnflaggedPairs, true},
    {"bare presses", RepeatStyle::BarePresses, true},
    {"unflagged pairs with no timestamps", RepeatStyle::UnflaggedPairs, false},
};

void RepeatKey(ServerKeys& keys, QWidget& window, Qt::Key key, RepeatStyle style) {
    keys.time += 40;
    if (style != RepeatStyle::BarePresses) keys.Send(window, false, key, style == RepeatStyle::FlaggedPairs);
    keys.Send(window, true, key, style == RepeatStyle::FlaggedPairs);
}

// The platform confirms a window state a moment later; let it.
void Minimise(QWidget& window) {
    window.showMinimized();
    QTest::qWait(30);
}

void Restore(QWidget& window) {
    window.showNormal();
    QTest::qWait(30);
}

std::string Narrow(const QString& text) {
    std::string out;
    for (QChar c : text) out += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?';
    return out;
}

std::string Number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

// The window's state after a tick, in flight-trace's CSV columns.
std::string Row(const MainWindow& window, long tick, bool sounded) {
    const FlightState& s = window.Flight().State();
    const MainWindowControls& c = window.Controls();
    return std::to_string(tick) + ',' + Number(window.LanderTop()) + ',' + Number(s.Speed) + ',' +
           std::to_string(s.SpeedOverRange) + ',' + std::to_string(s.Fuel) + ',' +
           Number(c.fuelGauge->fillPercent()) + ',' + std::to_string(static_cast<int>(c.monitor->fillPercent())) +
           ',' + Number(c.speedGauge->fillPercent()) + ",\"" + Narrow(c.status->Lines().join(QString())) + "\"," +
           (sounded ? "1" : "0");
}

std::string Outcome(const MainWindow& window, long tick) {
    const TouchdownReport& report = window.Flight().LastTouchdown();
    return "outcome," + std::to_string(tick) + ',' + (report.Crash ? "crash" : "landing") + ',' +
           (report.Unmeasurable ? std::string("unmeasurable") : std::to_string(report.ShownSpeed)) + ',' +
           (report.Crash ? std::string("-") : std::to_string(report.Score));
}

std::string FlightTrace(const QStringList& arguments) {
    QProcess trace;
    trace.start(QStringLiteral(VESK_FLIGHT_TRACE), arguments);
    EXPECT_TRUE(trace.waitForFinished(30000));
    EXPECT_EQ(trace.exitCode(), 0) << trace.readAllStandardError().toStdString();
    return trace.readAllStandardOutput().toStdString();
}

class PlayControlsTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Each test its own preferences, so a voice switched off stays here.
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    template <typename Window = QuickWindow>
    std::unique_ptr<Window> Start() {
        return WindowTest::Start<Window>();
    }

    QString PreferencesFile() const { return config.filePath(QStringLiteral("vesk/preferences.ini")); }

    QTemporaryDir config;
};

// A flight flown by keys, tick by tick, as flight-trace flies it: the level
// key and Enter, then before tick N each press (ON) or release (OFF), with
// the focus on a control whose own use of the key must add nothing.
// F10 and Alt take the keyboard to the menu bar, on any desktop: the arrows
// walk it, Enter chooses, Esc leaves; meanwhile ↓ and Enter are the menu
// bar's, never the level options' or START's.
TEST_F(PlayControlsTest, TheMenuBarIsWalkedByKeyboard) {
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "Alt" : "F10");
        auto window = Start();
        QMenuBar* bar = window->menuBar();
        const auto open = [&] {
            if (alt) {
                Key(*window, true, Qt::Key_Alt, false, Qt::AltModifier);
                Key(*window, false, Qt::Key_Alt);
            } else {
                Tap(*window, Qt::Key_F10);
            }
            return QTest::qWaitFor([&] { return QApplication::focusWidget() == bar; }, 2000);
        };
        ASSERT_TRUE(open());
        EXPECT_EQ(bar->activeAction(), window->InfoAction());
        Tap(*window, Qt::Key_Right);
        ASSERT_EQ(bar->activeAction(), window->SoundAction());
        const bool on = window->SoundOn();
        Tap(*window, Qt::Key_Return);
        EXPECT_NE(window->SoundOn(), on) << "Enter chose the voice's switch";
        EXPECT_EQ(window->Flight().State().Started, 0) << "Enter did not start a flight";

        ASSERT_TRUE(open());
        Tap(*window, Qt::Key_Right);
        Tap(*window, Qt::Key_Right);
        ASSERT_EQ(bar->activeAction(), window->Replays().Menu()->menuAction());
        Tap(*window, Qt::Key_Down);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == window->Replays().Menu(); }, 2000));
        Tap(*window, Qt::Key_Escape);
        Tap(*window, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }, 2000));
        EXPECT_TRUE(window->Controls().levels[kBeginner]->isChecked()) << "↓ reached the level options";
        window->SoundCommand();  // as it was, for the next round
    }
}

TEST_F(PlayControlsTest, KeysFlyTheFlightThatFlightTraceFlies) {
    const struct {
        const char* name;
        int level;
        QStringList presses;
        Qt::Key engineKey;
        bool autoRepeat;
        const char* focusOn;  // object name of the widget with the focus
    } cases[] = {
        {"Space, a landing with a record", 0, {QStringLiteral("on@55"), QStringLiteral("off@195")}, Qt::Key_Space,
         false, "Command1"},
        {"Space repeating, focus on ON", 0, {QStringLiteral("on@55"), QStringLiteral("off@195")}, Qt::Key_Space, true,
         "Command2_0"},
        {"Up repeating, focus on the Advanced option", 2,
         {QStringLiteral("on@10"), QStringLiteral("off@40"), QStringLiteral("on@60"), QStringLiteral("off@200")},
         Qt::Key_Up, true, "SSOption1_2"},
        {"Space, burst after burst, focus on OFF", 1,
         {QStringLiteral("on@3"), QStringLiteral("off@4"), QStringLiteral("on@30"), QStringLiteral("off@90"),
          QStringLiteral("on@100"), QStringLiteral("off@101")},
         Qt::Key_Space, true, "Command2_1"},
    };
    const Qt::Key levelKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected =
            FlightTrace(QStringList{QString::number(c.level)} + c.presses);
        auto window = Start();
        std::map<long, std::vector<bool>> schedule;  // tick -> presses (true) and releases (false), in order
        for (const QString& press : c.presses) {
            const QStringList parts = press.split(u'@');
            schedule[parts[1].toLong()].push_back(parts[0] == QStringLiteral("on"));
        }
        auto* focus = window->findChild<QWidget*>(QString::fromLatin1(c.focusOn));
        ASSERT_NE(focus, nullptr);

        std::string actual =
            "tick,top,speed,over_range,fuel,fuel_gauge,monitor,speed_gauge,status,sound\n";
        Tap(*window, levelKeys[c.level]);
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        Tap(*window, Qt::Key_Return);
        bool held = false;
        for (long tick = 1; tick < 3000; ++tick) {
            for (bool press : schedule[tick]) {
                Key(*window, press, c.engineKey);
                held = press;
            }
            if (held && c.autoRepeat) Repeat(*window, c.engineKey);
            const std::size_t played = sound.played.size();
            ASSERT_EQ(window->Flight().State().Started, 1) << "the flight stopped before its touchdown, tick " << tick;
            window->FlightTimerTick();
            if (window->Flight().State().Started == 0) {
                actual += Outcome(*window, tick) + '\n';
                break;
            }
            actual += Row(*window, tick, sound.played.size() != played) + '\n';
        }
        if (held) Key(*window, false, c.engineKey);
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(PlayControlsTest, KeysReachTheCommandsOfTheirControls) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();

    Tap(*window, Qt::Key_3);
    EXPECT_TRUE(c.levels[kAdvanced]->isChecked());
    EXPECT_EQ(window->Flight().State().CurrentLevel, kAdvanced);
    Tap(*window, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_TRUE(c.levels[kIntermediate]->isChecked());
    Tap(*window, Qt::Key_1, Qt::ShiftModifier);  // not a level key
    EXPECT_EQ(window->Flight().State().CurrentLevel, kIntermediate);

    Tap(*window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(window->Flight().State().Started, 1);
    EXPECT_TRUE(window->FlightTimer()->isActive());

    // A Shift pressed while Space is held neither loses the release nor lets
    // the focused button have it.
    c.engine[0]->setFocus();
    Key(*window, true, Qt::Key_Space);
    EXPECT_TRUE(c.playArea->IsVisible(Sprite::Flame));
    Key(*window, false, Qt::Key_Space, false, Qt::ShiftModifier);
    EXPECT_FALSE(c.playArea->IsVisible(Sprite::Flame));
    EXPECT_EQ(window->Flight().State().EngineOn, 0);

    const bool voice = window->SoundOn();
    Tap(*window, Qt::Key_M);
    EXPECT_NE(window->SoundOn(), voice);
    EXPECT_EQ(window->SoundAction()->isChecked(), window->SoundOn());

    Tap(*window, Qt::Key_P);
    EXPECT_TRUE(window->IsPaused());
    Tap(*window, Qt::Key_P);
    EXPECT_FALSE(window->IsPaused());

    // F1 opens the help page; while it is open the window's keys do nothing
    // and the page keeps its own (Enter closes it). The about box stays
    // under 情報.
    bool sawHelp = false;
    QTimer::singleShot(0, [&] {
        auto* help = qobject_cast<HelpBox*>(QApplication::activeModalWidget());
        ASSERT_NE(help, nullptr);
        sawHelp = true;
        EXPECT_EQ(help->windowTitle(), QStringLiteral("遊び方"));
        const QString text = help->findChild<QLabel*>(QStringLiteral("helpText"))->text();
        EXPECT_TRUE(text.contains(QStringLiteral("得点 = 100 − 5 × 着陸速度</b> (小数点以下は切り捨て)")));
        for (const char* key : {"Space", "Enter", "Esc", "F1", "Ctrl+Q"}) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(key))) << key;
        }
        const float top = window->LanderTop();
        Tap(*window, Qt::Key_P);
        Tap(*window, Qt::Key_1);
        Key(*window, true, Qt::Key_Space);
        // Straight to a button of the window too, past the window system.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(c.engine[0], &space);
        EXPECT_FALSE(window->IsPaused());
        EXPECT_EQ(window->Flight().State().CurrentLevel, kIntermediate);
        EXPECT_EQ(window->Flight().State().EngineOn, 0);
        EXPECT_EQ(window->LanderTop(), top);
        QTest::keyClick(help, Qt::Key_Return);
    });
    Tap(*window, Qt::Key_F1);
    EXPECT_TRUE(sawHelp);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->Flight().State().Started, 1);
    bool sawAbout = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        sawAbout = about != nullptr;
        if (about != nullptr) QTest::keyClick(about, Qt::Key_Return);
    });
    window->InfoAction()->trigger();
    EXPECT_TRUE(sawAbout);

    // Ctrl+Q asks, as the close box does; No keeps the game.
    auto plain = Start<MainWindow>();
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = true;
        box->button(QMessageBox::No)->click();
    });
    Tap(*plain, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(plain->isVisible());
    EXPECT_TRUE(store.writtenKeys.empty());
}

TEST_F(PlayControlsTest, AKeyHeldThroughATouchdownDoesNotReachTheNextFlight) {
    auto window = Start();
    Tap(*window, Qt::Key_Return);
    for (int tick = 1; tick < 40; ++tick) window->FlightTimerTick();
    Key(*window, true, Qt::Key_Up);
    ASSERT_EQ(window->Flight().State().EngineOn, 1);
    // Burning from tick 40 on, the tank runs dry and the lander falls.
    int ticks = 0;
    while (window->Flight().State().Started == 1 && ++ticks < 3000) {
        Repeat(*window, Qt::Key_Up);
        window->FlightTimerTick();
    }
    ASSERT_EQ(window->Flight().State().Started, 0);

    Tap(*window, Qt::Key_Return);  // the next flight, the key still down
    Repeat(*window, Qt::Key_Up);
    EXPECT_EQ(window->Flight().State().EngineOn, 0);
    EXPECT_FALSE(window->Controls().playArea->IsVisible(Sprite::Flame));
    window->FlightTimerTick();
    EXPECT_EQ(window->Flight().State().Acceleration, 2.0f);
}

// However the platform reports a held key's repeats, the flight is the one
// flight-trace flies for one press and one release.
TEST_F(PlayControlsTest, AHeldKeyIsOnePressAndOneReleaseHoweverItRepeats) {
    const std::string expected = FlightTrace({QStringLiteral("0"), QStringLiteral("on@55"), QStringLiteral("off@195")});
    for (const auto& style : kRepeatStyles) {
        SCOPED_TRACE(style.name);
        auto window = Start();
        ServerKeys keys;
        keys.timed = style.timed;
        std::string actual = "tick,top,speed,over_range,fuel,fuel_gauge,monitor,speed_gauge,status,sound\n";
        Tap(*window, Qt::Key_Return);
        for (long tick = 1; tick < 3000; ++tick) {
            if (tick == 55) keys.Press(*window, Qt::Key_Space);
            if (tick > 55 && tick < 195) RepeatKey(keys, *window, Qt::Key_Space, style.style);
            if (tick == 195) keys.Release(*window, Qt::Key_Space);
            const std::size_t played = sound.played.size();
            window->FlightTimerTick();
            if (window->Flight().State().Started == 0) {
                actual += Outcome(*window, tick) + '\n';
                break;
            }
            actual += Row(*window, tick, sound.played.size() != played) + '\n';
        }
        EXPECT_EQ(actual, expected);
    }
}

// Keys a screen reader relays carry no time: each press acts all the same,
// a P after a P resumes, and a Space let go switches the engine off.
TEST_F(PlayControlsTest, KeysWithoutTimestampsActAtEachPress) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();
    ServerKeys keys;
    keys.timed = false;
    auto tap = [&](Qt::Key key) {
        keys.Press(*window, key);
        keys.Release(*window, key);
        // A person's next key comes after the release has settled; a loaded
        // machine may take longer than a person to get there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->Keys().Settled(); }, 5000));
    };
    tap(Qt::Key_Return);
    ASSERT_EQ(window->Flight().State().Started, 1);
    window->FlightTimerTick();
    for (int round = 0; round < 2; ++round) {
        tap(Qt::Key_P);
        EXPECT_TRUE(window->IsPaused()) << "round " << round;
        tap(Qt::Key_P);
        EXPECT_FALSE(window->IsPaused()) << "a second P did not resume, round " << round;
    }
    for (int round = 0; round < 2; ++round) {
        keys.Press(*window, Qt::Key_Space);
        window->FlightTimerTick();
        EXPECT_TRUE(c.playArea->IsVisible(Sprite::Flame)) << "round " << round;
        keys.Release(*window, Qt::Key_Space);
        window->FlightTimerTick();
        EXPECT_FALSE(c.playArea->IsVisible(Sprite::Flame)) << "Space let go left the engine on, round " << round;
        EXPECT_GT(window->Flight().State().Acceleration, 0) << "round " << round;
    }
}

// A key already down when a box opens never acts on it, by its repeats or by
// its release, through one box and the next; a fresh press in the box does.
TEST_F(PlayControlsTest, AKeyDownWhenABoxOpensNeverActsOnIt) {
    for (const auto& style : kRepeatStyles) {
        SCOPED_TRACE(style.name);
        store.values.clear();  // each landing a record
        auto window = Start<MainWindow>();
        ServerKeys keys;
        keys.timed = style.timed;
        auto repeats = [&](QWidget* box) {
            for (int i = 0; i < 25; ++i) RepeatKey(keys, *box, Qt::Key_Space, style.style);
            QTest::qWait(30);  // past any release waiting for its press
        };
        QString typed = QStringLiteral("unset");
        bool boxStayed = false;
        {
            // Space held from tick 55 through the touchdown: a landing, its
            // box, then the new-record dialog.
            ModalScript script;
            script
                .Then([&](QWidget* box) {
                    repeats(box);
                    boxStayed = box->isVisible();
                    Click(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok));
                })
                .Then([&](QWidget* dialog) {
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
                    repeats(dialog);
                    keys.Release(*dialog, Qt::Key_Space);
                    QTest::qWait(30);
                    typed = name->text();
                    // Pressed afresh, the same key types.
                    keys.Press(*dialog, Qt::Key_A);
                    keys.Release(*dialog, Qt::Key_A);
                    keys.Press(*dialog, Qt::Key_Space);
                    keys.Release(*dialog, Qt::Key_Space);
                    QTest::keyClicks(name, QStringLiteral("B"));
                    QTest::keyClick(name, Qt::Key_Return);
                });
            Tap(*window, Qt::Key_Return);
            testing::TickToTouchdown(*window, [&](long tick) {
                if (tick == 55) keys.Press(*window, Qt::Key_Space);
                if (tick > 55) RepeatKey(keys, *window, Qt::Key_Space, style.style);
            });
        }
        EXPECT_TRUE(boxStayed) << "the landing's box closed by itself";
        EXPECT_EQ(typed, QString()) << "the held Space typed into the name box";
        EXPECT_EQ(window->Controls().holderNames[kBeginner]->text(), QStringLiteral("a B"));

        // Enter held from START through a crash: its box stays until a
        // fresh press of Enter.
        bool crashBoxStayed = false;
        bool closedByEnter = false;
        {
            ModalScript script;
            script.Then([&](QWidget* box) {
                for (int i = 0; i < 25; ++i) RepeatKey(keys, *box, Qt::Key_Return, style.style);
                keys.Release(*box, Qt::Key_Return);
                QTest::qWait(30);
                crashBoxStayed = box->isVisible();
                keys.Press(*box, Qt::Key_Return);
                keys.Release(*box, Qt::Key_Return);
                closedByEnter = !box->isVisible();
            });
            keys.Press(*window, Qt::Key_Return);
            ASSERT_EQ(window->Flight().State().Started, 1);
            testing::TickToTouchdown(*window);
        }
        EXPECT_TRUE(crashBoxStayed) << "the crash box closed by itself";
        EXPECT_TRUE(closedByEnter);
    }
}

// An Enter that closes a box may lose its release with the box (the window
// system sends it to a window that is gone). The next Enter still counts:
// after a name typed, or after a pause longer than a repeat delay; a held
// Enter's repeats meanwhile still do nothing.
TEST_F(PlayControlsTest, AnEnterWhoseReleaseWentWithItsBoxLeavesTheNextEnterWhole) {
    const struct {
        const char* name;
        bool typeName;
    } cases[] = {{"a name typed", true}, {"nothing typed, a moment later", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.values.clear();  // the landing is a record
        auto window = Start<MainWindow>();
        ServerKeys keys;
        bool resultClosed = false, stayedThroughRepeats = false, savedByOneEnter = false;
        {
            ModalScript script;
            script
                .Then([&](QWidget* box) {
                    keys.Press(*box, Qt::Key_Return);  // its release never comes
                    resultClosed = !box->isVisible();
                })
                .Then([&](QWidget* dialog) {
                    for (int i = 0; i < 10; ++i) RepeatKey(keys, *dialog, Qt::Key_Return, RepeatStyle::BarePresses);
                    stayedThroughRepeats = dialog->isVisible();
                    if (c.typeName) {
                        keys.Press(*dialog, Qt::Key_A);
                        keys.Release(*dialog, Qt::Key_A);
                    } else {
                        QTest::qWait(2300);
                    }
                    keys.Press(*dialog, Qt::Key_Return);
                    keys.Release(*dialog, Qt::Key_Return);
                    savedByOneEnter = !dialog->isVisible();
                });
            Tap(*window, Qt::Key_Return);
            testing::TickToTouchdown(*window, [&](long tick) {
                if (tick == 55) keys.Press(*window, Qt::Key_Space);
            });
        }
        EXPECT_TRUE(resultClosed);
        EXPECT_TRUE(stayedThroughRepeats) << "a held Enter's repeat closed the name dialog";
        EXPECT_TRUE(savedByOneEnter) << "the first fresh Enter did not close the name dialog";
        EXPECT_EQ(window->Controls().holderNames[kBeginner]->text(), c.typeName ? QStringLiteral("a") : QString());
    }
}

// With the focus left on the level options by a click, the arrow keys never
// change the level of a flight that flies, a replay's included; between
// flights they move the choice as ever.
TEST_F(PlayControlsTest, ArrowKeysNeverChangeTheLevelDuringAFlight) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();
    const Qt::Key arrows[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left};
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE(level);
        Click(c.levels[level]);
        ASSERT_EQ(QApplication::focusWidget(), c.levels[level]);
        Tap(*window, Qt::Key_Return);
        for (int tick = 1; tick <= 10; ++tick) window->FlightTimerTick();
        const FlightState before = window->Flight().State();
        for (Qt::Key arrow : arrows) {
            Tap(*window, arrow);
            Tap(*window, arrow, Qt::ShiftModifier);
        }
        EXPECT_EQ(QApplication::focusWidget(), c.levels[level]);
        EXPECT_TRUE(c.levels[level]->isChecked());
        EXPECT_EQ(window->Flight().State().CurrentLevel, level);
        EXPECT_EQ(window->Flight().State().Started, 1);
        EXPECT_EQ(window->Flight().State().Fuel, before.Fuel);
        EXPECT_EQ(window->Flight().State().BaseTop, before.BaseTop);
    }

    // A replay flies: the arrows leave it be.
    testing::TickToTouchdown(*window);
    Click(c.levels[kIntermediate]);
    Tap(*window, Qt::Key_R);
    ASSERT_TRUE(window->Play().Replaying());
    Tap(*window, Qt::Key_Down);
    EXPECT_TRUE(window->Play().Replaying());
    Tap(*window, Qt::Key_Escape);

    // No flight: ↓ picks the next level.
    ASSERT_EQ(window->Flight().State().Started, 0);
    c.levels[kIntermediate]->setFocus();
    Tap(*window, Qt::Key_Down);
    EXPECT_TRUE(c.levels[kAdvanced]->isChecked());
    EXPECT_EQ(window->Flight().State().CurrentLevel, kAdvanced);
}

// Keys mashed in any order, with repeats, against the same commands given
// by clicks in a second window: every tick of both flights must agree.
TEST_F(PlayControlsTest, MashedKeysGiveNoCommandTheSameClicksWouldNot) {
    auto keyed = Start();
    auto clicked = Start();
    const MainWindowControls& c = clicked->Controls();
    auto click = [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); };

    std::mt19937 random(7);
    const Qt::Key engineKeys[] = {Qt::Key_Space, Qt::Key_Up};
    std::map<Qt::Key, bool> down;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        const int roll = static_cast<int>(random() % 100);
        if (roll < 40) {
            const Qt::Key key = engineKeys[random() % 2];
            if (!down[key]) {
                Key(*keyed, true, key, false, random() % 5 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
                click(c.engine[0]);
                down[key] = true;
            } else if (random() % 3 == 0) {
                Key(*keyed, false, key);
                click(c.engine[1]);
                down[key] = false;
            } else {
                Repeat(*keyed, key);  // nothing to click
            }
        } else if (roll < 45) {
            Tap(*keyed, Qt::Key_Return);
            click(c.start);
        } else if (roll < 47) {
            const int level = static_cast<int>(random() % kLevelCount);
            Tap(*keyed, Qt::Key(Qt::Key_1 + level));
            click(c.levels[level]);
        } else if (roll < 50) {
            Tap(*keyed, Qt::Key_P);
            clicked->PauseCommand();
        } else if (roll < 51) {
            Tap(*keyed, Qt::Key_M);
            clicked->SoundAction()->trigger();
        } else if (roll < 53) {
            Tap(*keyed, Qt::Key_A);  // bound to nothing
        } else {
            ASSERT_EQ(keyed->FlightTimer()->isActive(), clicked->FlightTimer()->isActive());
            if (keyed->FlightTimer()->isActive()) {
                keyed->FlightTimerTick();
                clicked->FlightTimerTick();
            }
        }
        ASSERT_EQ(Row(*keyed, 0, false), Row(*clicked, 0, false));
        ASSERT_EQ(keyed->Flight().State().Started, clicked->Flight().State().Started);
        ASSERT_EQ(keyed->Flight().State().EngineOn, clicked->Flight().State().EngineOn);
        ASSERT_EQ(keyed->Flight().State().BaseTop, clicked->Flight().State().BaseTop);
        ASSERT_EQ(keyed->IsPaused(), clicked->IsPaused());
    }
}

TEST_F(PlayControlsTest, PauseHoldsTheFlightAndResumesItTickForTick) {
    // Paused after tick 20 with presses tried while paused; resumed, the
    // flight must be flight-trace's for the presses given outside the pause.
    const std::string expected = FlightTrace({QStringLiteral("0"), QStringLiteral("on@30"), QStringLiteral("off@120")});
    auto window = Start();
    const MainWindowControls& c = window->Controls();

    Tap(*window, Qt::Key_P);
    EXPECT_FALSE(window->IsPaused()) << "P with no flight in progress does nothing";

    std::string actual = "tick,top,speed,over_range,fuel,fuel_gauge,monitor,speed_gauge,status,sound\n";
    Tap(*window, Qt::Key_Return);
    for (long tick = 1; tick < 3000; ++tick) {
        if (tick == 30) Key(*window, true, Qt::Key_Space);
        if (tick == 120) Key(*window, false, Qt::Key_Space);
        if (tick == 21) {
            Tap(*window, Qt::Key_P);
            ASSERT_TRUE(window->IsPaused());
            EXPECT_FALSE(window->FlightTimer()->isActive());
            EXPECT_EQ(c.playArea->Notice(), QStringLiteral("一時停止 — P で再開"));
            const FlightState before = window->Flight().State();
            const float top = window->LanderTop();
            // No tick comes while paused, even with the timer's own interval.
            window->FlightTimer()->setInterval(5);
            QTest::qWait(60);
            Tap(*window, Qt::Key_Space);
            Key(*window, true, Qt::Key_Up);
            QTest::mouseClick(c.engine[0], Qt::LeftButton);
            QTest::mouseClick(c.engine[1], Qt::LeftButton);
            Tap(*window, Qt::Key_Return);  // START changes nothing, not even the pause
            EXPECT_TRUE(window->IsPaused());
            EXPECT_FALSE(window->FlightTimer()->isActive());
            EXPECT_EQ(window->LanderTop(), top);
            EXPECT_EQ(window->Flight().State().BaseTop, before.BaseTop);
            EXPECT_EQ(window->Flight().State().Acceleration, before.Acceleration);
            EXPECT_FALSE(c.playArea->IsVisible(Sprite::Flame));
            Key(*window, false, Qt::Key_Up);  // an OFF, ignored as well
            // Minimising while paused changes nothing; coming back neither.
            Minimise(*window);
            Restore(*window);
            EXPECT_TRUE(window->IsPaused());
            window->FlightTimer()->setInterval(3600 * 1000);
            Tap(*window, Qt::Key_P);
            EXPECT_FALSE(window->IsPaused());
            EXPECT_TRUE(window->FlightTimer()->isActive());
            EXPECT_TRUE(c.playArea->Notice().isEmpty());
        }
        const std::size_t played = sound.played.size();
        window->FlightTimerTick();
        if (window->Flight().State().Started == 0) {
            actual += Outcome(*window, tick) + '\n';
            break;
        }
        actual += Row(*window, tick, sound.played.size() != played) + '\n';
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(PlayControlsTest, MinimisingPausesUntilP) {
    auto window = Start();
    Tap(*window, Qt::Key_Return);
    window->FlightTimerTick();
    Minimise(*window);
    EXPECT_TRUE(window->IsPaused());
    EXPECT_FALSE(window->FlightTimer()->isActive());
    Restore(*window);
    EXPECT_TRUE(window->IsPaused()) << "it stays paused when the window comes back";
    EXPECT_FALSE(window->FlightTimer()->isActive());
    Tap(*window, Qt::Key_P);
    EXPECT_TRUE(window->FlightTimer()->isActive());

    // A new level ends the flight, and with it the pause.
    Tap(*window, Qt::Key_P);
    Tap(*window, Qt::Key_2);
    EXPECT_FALSE(window->IsPaused());
    EXPECT_TRUE(window->Controls().playArea->Notice().isEmpty());
    Minimise(*window);
    EXPECT_FALSE(window->IsPaused()) << "no flight, nothing to pause";
    Restore(*window);
}

TEST_F(PlayControlsTest, TheVoiceSwitchSilencesTheFlightAndIsRememberedApartFromTheRecords) {
    const auto recordsBefore = store.values;
    {
        auto window = Start();
        EXPECT_TRUE(window->SoundOn());
        EXPECT_TRUE(window->SoundAction()->isChecked());
        EXPECT_EQ(window->SoundAction()->text(), QStringLiteral("音声: ON"));
        window->SoundAction()->trigger();  // the menu-bar item
        EXPECT_FALSE(window->SoundOn());
        EXPECT_EQ(window->SoundAction()->text(), QStringLiteral("音声: OFF"));

        // A flight that plays the clip with the voice on (flight-trace: the
        // 82nd tick) plays nothing now.
        Tap(*window, Qt::Key_Return);
        Key(*window, true, Qt::Key_Space);
        for (int tick = 1; tick <= 100; ++tick) window->FlightTimerTick();
        EXPECT_TRUE(sound.played.empty());
    }
    QFile file(PreferencesFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("sound=off\n"));
    EXPECT_EQ(store.values, recordsBefore);
    EXPECT_TRUE(store.writtenKeys.empty());

    auto again = Start();
    EXPECT_FALSE(again->SoundOn()) << "the choice survives a restart";
    EXPECT_FALSE(again->SoundAction()->isChecked());
    Tap(*again, Qt::Key_M);
    EXPECT_TRUE(again->SoundOn());
    Tap(*again, Qt::Key_Return);
    Key(*again, true, Qt::Key_Space);
    for (int tick = 1; tick <= 100; ++tick) again->FlightTimerTick();
    EXPECT_EQ(sound.played.size(), 1u);
}

// A player that counts what reaches it.
struct CountingPlayer : SoundPlayer {
    int plays = 0;
    int prepares = 0;
    void Play(const std::u16string&) override { ++plays; }
    void Prepare() override { ++prepares; }
};

TEST_F(PlayControlsTest, DamagedOrUnwritablePreferencesMeanTheVoiceIsOn) {
    const QString file = PreferencesFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    auto write = [&](const QByteArray& content) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    };
    const struct {
        const char* what;
        QByteArray content;
        bool on;
    } cases[] = {
        {"off", "sound=off\n", false},
        {"off among other lines", "# mine\r\nsound=off\r\n", false},
        {"on", "sound=on\n", true},
        {"a typo", "sound=of\n", true},
        {"binary junk", QByteArray("\x00\xff\xfe sound=off\x00", 16), true},
        {"empty", "", true},
        {"far too long", QByteArray(100000, 'x') + "\nsound=off\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.content);
        CountingPlayer player;
        SoundSwitch voice(player, file);
        EXPECT_EQ(voice.IsOn(), c.on);
        voice.Play(u"x.wav");
        voice.Prepare();
        EXPECT_EQ(player.plays, c.on ? 1 : 0);
        EXPECT_EQ(player.prepares, c.on ? 1 : 0);
    }

    // A directory where the file should be: unreadable, and unwritable.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    {
        CountingPlayer player;
        SoundSwitch voice(player, file);
        EXPECT_TRUE(voice.IsOn());
        EXPECT_FALSE(voice.SetOn(false));
        EXPECT_FALSE(voice.IsOn()) << "the choice still holds for this run";
        voice.Play(u"x.wav");
        EXPECT_EQ(player.plays, 0);
    }
    // A file where its directory should be: nothing can be written under it.
    const QString blocker = config.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString blocked = blocker + QStringLiteral("/vesk/preferences.ini");
    CountingPlayer player;
    SoundSwitch voice(player, blocked);
    EXPECT_TRUE(voice.IsOn());
    EXPECT_FALSE(voice.SetOn(false));
    SoundSwitch later(player, blocked);
    EXPECT_TRUE(later.IsOn());

    // The window starts with the voice on and no message.
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
    auto window = Start<MainWindow>();
    EXPECT_TRUE(window->SoundOn());
    Tap(*window, Qt::Key_M);
    EXPECT_FALSE(window->SoundOn());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(store.writtenKeys.empty());
}

// What a screen reader is told during a flight (on@55, held to a landing):
// each status message once per change, the engine going on, each gauge by
// name and only on a step, at most once a second; G reads all at once.
TEST_F(PlayControlsTest, TheVoiceSaysEachStepOnceAndNoMore) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();
    const Announcer& voice = window->Voice();
    std::vector<QString> said;
    int heard = 0;
    auto listen = [&] {
        if (voice.Announcements() != heard) said.push_back(voice.LastAnnouncement());
        heard = voice.Announcements();
    };
    listen();
    QStringList shown;  // the status box's messages, once per change
    std::map<QString, std::vector<long>> readings;  // gauge name: the ticks it was read on
    Tap(*window, Qt::Key_Return);
    for (long tick = 1; tick < 3000 && window->Flight().State().Started != 0; ++tick) {
        if (tick == 55) {
            Key(*window, true, Qt::Key_Space);
            listen();
            ASSERT_FALSE(said.empty());
            EXPECT_EQ(said.back(), QStringLiteral("エンジン点火"));
        }
        window->FlightTimerTick();
        const QString status = c.status->Text();
        if (!status.isEmpty() && (shown.isEmpty() || shown.back() != status)) shown << status;
        const std::size_t before = said.size();
        listen();
        if (said.size() == before) continue;
        for (const QString& part : said.back().split(QStringLiteral("、"))) {
            for (auto* gauge : {c.fuelGauge, c.monitor, c.speedGauge}) {
                if (part.startsWith(gauge->accessibleName() + u' ')) readings[gauge->accessibleName()].push_back(tick);
            }
        }
    }
    EXPECT_EQ(window->Flight().LastTouchdown().Crash, false);
    ASSERT_EQ(shown, (QStringList{QStringLiteral("Fast! Fast!"), QStringLiteral("Good")}));
    for (const QString& message : shown) {
        const auto count = std::count_if(said.begin(), said.end(), [&](const QString& text) {
            return text.split(QStringLiteral("、")).contains(message);
        });
        EXPECT_EQ(count, 1) << message.toStdString();
    }
    for (auto* gauge : {c.fuelGauge, c.monitor, c.speedGauge}) {
        const auto& ticksRead = readings[gauge->accessibleName()];
        EXPECT_FALSE(ticksRead.empty()) << gauge->accessibleName().toStdString() << " was never read";
        for (std::size_t i = 1; i < ticksRead.size(); ++i) {
            EXPECT_GE(ticksRead[i] - ticksRead[i - 1], 10) << gauge->accessibleName().toStdString();
        }
    }

    window->ReadGaugesCommand();
    listen();
    for (auto* gauge : {c.fuelGauge, c.monitor, c.speedGauge}) {
        EXPECT_TRUE(said.back().contains(gauge->accessibleName() + u' ')) << said.back().toStdString();
    }
}

// What the interfaces say (the events need a live bridge, which only the
// AT-SPI test, accessible_tree, has).
TEST_F(PlayControlsTest, GaugesReadAsValuesAndLongNamesWhole) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();
    Tap(*window, Qt::Key_Return);
    Key(*window, true, Qt::Key_Space);
    for (int tick = 1; tick <= 10; ++tick) window->FlightTimerTick();

    auto* gauge = QAccessible::queryAccessibleInterface(c.fuelGauge);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->role(), QAccessible::ProgressBar);
    EXPECT_EQ(gauge->text(QAccessible::Name), QStringLiteral("残りエネルギー"));
    ASSERT_NE(gauge->valueInterface(), nullptr);
    EXPECT_EQ(gauge->valueInterface()->currentValue().toDouble(), double(c.fuelGauge->fillPercent()));

    // ON is the engine's switch: checked while the engine burns.
    auto* engine = QAccessible::queryAccessibleInterface(c.engine[0]);
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->state().checkable);
    EXPECT_TRUE(engine->state().checked);
    EXPECT_EQ(engine->text(QAccessible::Name), QStringLiteral("ON"));
    Key(*window, false, Qt::Key_Space);
    window->FlightTimerTick();
    EXPECT_FALSE(engine->state().checked);

    // Seven full-width characters do not fit the name box.
    window->SetHighScoreRow(kIntermediate, u"ぼくのなまえは", u"98");
    const QLabel* name = c.holderNames[kIntermediate];
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width());
    auto* row = QAccessible::queryAccessibleInterface(c.highScoreRows[kIntermediate]);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("中級 Name ぼくのなまえは Score 98"));
    EXPECT_EQ(row->childCount(), 0);
    EXPECT_EQ(c.highScoreRows[kIntermediate]->toolTip(), QStringLiteral("中級 Name ぼくのなまえは Score 98"));
    window->SetHighScoreRow(kIntermediate, u"Ace", u"98");
    EXPECT_EQ(name->text(), QStringLiteral("Ace"));

}

}  // namespace
}  // namespace vesk
