// The real main window, offscreen, played through its buttons: the flight
// reads back the layout it was drawn on, message boxes and the new-record
// dialog are answered from inside their own event loops as a player would,
// and the records go through a store double from one start to the next.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QClipboard>
#include <QKeyEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

#include "core_fakes.h"
#include "modal_script.h"
#include "records/check_value.h"
#include "records/high_score_storage.h"
#include "window_fixture.h"
#include "ui/about_box.h"
#include "ui/gauge_panel.h"
#include "ui/main_window.h"
#include "ui/new_record_dialog.h"
#include "ui/play_area.h"
#include "platform/qt_settings_store.h"
#include "ui/status_box.h"

namespace vesk {
namespace {

using testing::FakeInstance;
using testing::FakeSound;
using testing::FakeStore;
using testing::LandSoftly;
using testing::ModalScript;

// A message box step: checks the box and presses one of its buttons.
ModalScript::Step Expect(QString text, QMessageBox::Icon icon, QMessageBox::StandardButton press,
                         std::function<void()> whileOpen = {}) {
    // The step runs later, once the box is open in its own event loop, so it captures its
    // arguments by value; it checks title, text, icon and button set before pressing.
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "expected a message box, got " << modal->metaObject()->className();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("VESK"));
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->icon(), icon);
        const auto buttons = box->standardButtons();
        // Pressing Ok expects a box with Ok alone; pressing Yes or No expects exactly the Yes and
        // No pair.
        if (press == QMessageBox::Ok) {
            EXPECT_EQ(buttons, QMessageBox::Ok);
        } else {
            EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
        }
        // whileOpen runs before the press, so it sees the window's state while the box still
        // blocks it.
        if (whileOpen) whileOpen();
        box->button(press)->click();
    };
}

using MainWindowTest = testing::WindowTest;

// These sizes and positions are the ones the flight is timed by: a 406-pixel play area and a
// 32-pixel lander starting at left 150 and top 0.
TEST_F(MainWindowTest, StartsReadyOnTheLayoutTheFlightIsTimedBy) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();

    EXPECT_EQ(window->centralWidget()->size(), QSize(638, 495));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window must not be resizable";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VESK"));
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->InfoAction()->text(), QStringLiteral("情報"));
    EXPECT_EQ(window->InfoAction()->menu(), nullptr);

    EXPECT_EQ(c.playArea->geometry(), QRect(4, 32, 341, 406));
    EXPECT_EQ(window->PlayAreaHeight(), 406.0f);
    EXPECT_EQ(window->LanderLeft(), 150.0f);
    EXPECT_EQ(window->LanderTop(), 0.0f);
    EXPECT_EQ(window->LanderHeight(), 32.0f);
    EXPECT_EQ(window->SurfaceHeight(), 70.0f);
    // 812 is twice the play area's 406-pixel height.
    EXPECT_EQ(c.playArea->Top(Sprite::Surface), 812.0f) << "the surface waits below the play area";
    EXPECT_TRUE(c.playArea->IsVisible(Sprite::Lander));
    EXPECT_FALSE(c.playArea->IsVisible(Sprite::Flame));
    EXPECT_FALSE(c.playArea->IsVisible(Sprite::Wreck));

    // A new window starts at beginner with a full fuel gauge and default records in every row.
    EXPECT_TRUE(c.levels[kBeginner]->isChecked());
    EXPECT_EQ(c.fuelGauge->fillPercent(), 100.0f);
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(c.holderNames[level]->text(), QStringLiteral("******"));
        EXPECT_EQ(c.holderScores[level]->text(), QStringLiteral("0"));
    }

    // The timer is reached directly so ticks can be driven by hand through FlightTimerTick.
    QTimer* timer = window->FlightTimer();
    EXPECT_FALSE(timer->isActive()) << "no timer while no flight flies";

    // Positions are kept exactly as written, not snapped to pixels.
    window->SetLanderTop(2.01f);
    EXPECT_EQ(window->LanderTop(), 2.01f);
    // Back to the starting top so the checks that follow see the ready layout.
    window->SetLanderTop(0);

    Click(c.engine[0]);
    EXPECT_FALSE(c.playArea->IsVisible(Sprite::Flame)) << "ON before START does nothing";
    EXPECT_FALSE(timer->isActive());
}

// The face, the about box and the name box have fixed colours, and their
// text is fixed with them: a dark desktop theme draws them pixel for pixel
// as a light one does.
TEST_F(MainWindowTest, TheGamesOwnFacesLookTheSameInADarkTheme) {
    // Each call starts a fresh window, so a palette set in between reaches everything built; the
    // name box holds text so its text colour is in the picture too.
    const auto shots = [this] {
        auto window = Start();
        AboutBox about(window.get());
        NewRecordDialog record(QStringLiteral("初級の記録です"), QStringLiteral("98"), window.get());
        auto* name = record.findChild<QLineEdit*>(QStringLiteral("Text1"));
        name->setText(QStringLiteral("Ace"));
        return std::vector<QImage>{window->centralWidget()->grab().toImage(), about.grab().toImage(),
                                   name->grab().toImage()};
    };
    const std::vector<QImage> light = shots();
    const QPalette before = QApplication::palette();
    // QPalette's two-colour constructor takes the button colour first, then the window colour.
    QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(dark);
    const std::vector<QImage> darkShots = shots();
    QApplication::setPalette(before);
    const char* names[] = {"face", "about box", "name box"};
    // QImage equality compares every pixel, so any colour taken from the palette into one of these
    // faces fails the case.
    for (std::size_t i = 0; i < light.size(); ++i) EXPECT_EQ(darkShots[i], light[i]) << names[i];
}

TEST_F(MainWindowTest, CrashThroughTheButtonsShowsTheWreckAndItsMessage) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();

    // START runs the flight timer; engine[0] shows the flame and engine[1] hides it again, so the
    // fall that follows is unpowered.
    Click(c.start);
    EXPECT_TRUE(window->FlightTimer()->isActive());
    Click(c.engine[0]);
    EXPECT_TRUE(c.playArea->IsVisible(Sprite::Flame));
    Click(c.engine[1]);
    EXPECT_FALSE(c.playArea->IsVisible(Sprite::Flame));

    // One tick of free fall puts the lander at 2.01 with a single "too fast" status line.
    window->FlightTimerTick();
    EXPECT_EQ(window->LanderTop(), 2.01f);
    EXPECT_EQ(c.status->Lines(), QStringList{QStringLiteral(" Fast! Fast!")});

    // Free fall from a 406-pixel play area: the 118th tick crosses the
    // ground line and the 119th judges it.
    ModalScript script;
    // The box's step checks what shows while it is open: the wreck at the lander's top, the lander
    // hidden and the timer stopped.
    script.Then(Expect(QStringLiteral("着陸失敗です\n着陸速度は計測不能です。\n(着陸速度は20未満です。)"),
                       QMessageBox::Warning, QMessageBox::Ok, [&] {
                           EXPECT_TRUE(c.playArea->IsVisible(Sprite::Wreck));
                           EXPECT_FALSE(c.playArea->IsVisible(Sprite::Lander));
                           EXPECT_EQ(c.playArea->Top(Sprite::Wreck), window->LanderTop());
                           EXPECT_FALSE(window->FlightTimer()->isActive());
                       }));
    // The count starts at 1 for the tick already made.
    int tick = 1;
    // 374 is the 406-pixel play area less the 32-pixel lander; the bound of 200 ends a run that
    // never gets there.
    while (tick < 200 && window->LanderTop() < 374.0f) {
        window->FlightTimerTick();
        ++tick;
        ASSERT_EQ(c.status->Lines().size(), 1) << "one status line at a time";
    }
    EXPECT_EQ(tick, 118);
    window->FlightTimerTick();  // 119th: touchdown

    // Once the box is answered the window is ready for a new flight: lander shown at top 0, wreck
    // hidden, and the crash leaves the beginner score at 0.
    EXPECT_TRUE(window->Flight().LastTouchdown().Crash);
    EXPECT_FALSE(window->FlightTimer()->isActive());
    EXPECT_EQ(window->LanderTop(), 0.0f);
    EXPECT_FALSE(c.playArea->IsVisible(Sprite::Wreck));
    EXPECT_TRUE(c.playArea->IsVisible(Sprite::Lander));
    EXPECT_EQ(c.holderScores[kBeginner]->text(), QStringLiteral("0"));
}

// The gauge itself, not only the status box: red while falling fast, light
// yellow once the engine has the lander going up.
TEST_F(MainWindowTest, ARisingLanderTurnsTheSpeedGaugeLightYellow) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();
    ModalScript noBoxes;  // a touchdown's box would mean the lander never rose
    window->StartCommand();
    window->FlightTimerTick();
    // After one tick of free fall the speed gauge is red.
    ASSERT_EQ(c.speedGauge->fillColour(), QColor(0xFF, 0x00, 0x00));
    window->EngineCommand(EngineButton::On);
    // With the engine on, ticks run until the status reads "     OK ?", at most 200 of them.
    for (int tick = 0; tick < 200 && c.status->Lines() != QStringList{QStringLiteral("     OK ?")}; ++tick) {
        window->FlightTimerTick();
    }
    ASSERT_EQ(c.status->Lines(), QStringList{QStringLiteral("     OK ?")}) << "the lander never rose";
    EXPECT_EQ(c.speedGauge->fillColour(), QColor(0xFF, 0xFF, 0x80));
}

TEST_F(MainWindowTest, LevelOptionsResetTheFlightEvenWhenAlreadySelected) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();

    // Intermediate starts with 75 per cent fuel against the beginner's 100.
    Click(c.levels[kIntermediate]);
    EXPECT_EQ(window->Flight().State().CurrentLevel, kIntermediate);
    EXPECT_EQ(c.fuelGauge->fillPercent(), 75.0f);

    Click(c.start);
    window->FlightTimerTick();
    // One tick has moved the lander, so the reset that follows can be seen.
    ASSERT_GT(window->LanderTop(), 0.0f);
    // Clicking the option that is already checked changes no check state, yet the flight under way
    // must still reset: top 0, not started, timer stopped.
    Click(c.levels[kIntermediate]);
    EXPECT_TRUE(c.levels[kIntermediate]->isChecked());
    EXPECT_EQ(window->LanderTop(), 0.0f);
    EXPECT_EQ(window->Flight().State().Started, 0);
    EXPECT_FALSE(window->FlightTimer()->isActive());
}

TEST_F(MainWindowTest, AboutBoxAndDeclinedExitHoldTheFlightWhereItWas) {
    auto window = Start();
    Click(window->Controls().start);
    // Five ticks put the lander below the top, so a reset would show.
    for (int i = 0; i < 5; ++i) window->FlightTimerTick();
    const float top = window->LanderTop();

    {
        ModalScript script;
        // The about box is closed with its Command1 button after checking the flight is paused
        // beneath it.
        script.Then([&](QWidget* modal) {
            auto* about = qobject_cast<AboutBox*>(modal);
            ASSERT_NE(about, nullptr);
            EXPECT_EQ(about->windowTitle(), QStringLiteral("VESK"));
            EXPECT_FALSE(window->FlightTimer()->isActive()) << "the flight pauses under the about box";
            about->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        window->InfoAction()->trigger();
    }
    // Closing the about box runs the timer again, with the lander where it was.
    EXPECT_TRUE(window->FlightTimer()->isActive());
    EXPECT_EQ(window->LanderTop(), top);

    {
        ModalScript script;
        script.Then(Expect(QStringLiteral("ザンテオゲームを終了します。"), QMessageBox::Information, QMessageBox::No,
                           [&] { EXPECT_FALSE(window->FlightTimer()->isActive()); }));
        // Answering No to the exit question keeps the window: close returns false, the flight
        // resumes and no key is written.
        EXPECT_FALSE(window->close());
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->FlightTimer()->isActive());
    EXPECT_EQ(window->LanderTop(), top);
    EXPECT_TRUE(store.writtenKeys.empty());

    // One more tick moves the lander further down, so the flight carried on rather than
    // restarting.
    window->FlightTimerTick();
    EXPECT_GT(window->LanderTop(), top) << "the same flight carries on";
}

TEST_F(MainWindowTest, RecordLandingThroughTheDialogSurvivesAConfirmedExit) {
    auto window = Start();
    const MainWindowControls& c = window->Controls();

    {
        // Two modals in turn: the landing's message box, pressed OK, then the new-record dialog,
        // where the name is typed with spaces round it.
        ModalScript script;
        script.Then([](QWidget* modal) {
                  auto* box = qobject_cast<QMessageBox*>(modal);
                  ASSERT_NE(box, nullptr);
                  // Only the start of the success text is fixed; the landing speed follows it.
                  EXPECT_TRUE(box->text().startsWith(QStringLiteral("着陸成功です\n着陸速度は "))) << box->text().toStdString();
                  EXPECT_EQ(box->icon(), QMessageBox::Information);
                  box->button(QMessageBox::Ok)->click();
              })
            .Then([&](QWidget* modal) {
                auto* dialog = qobject_cast<NewRecordDialog*>(modal);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label1_0"))->text(),
                          QStringLiteral("初級クラスの記録更新です。"));
                // Label1_3 shows the score just flown.
                EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label1_3"))->text(),
                          QString::number(window->Flight().State().LastScore));
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
                QTest::keyClicks(name, QStringLiteral("  Ace  "));
                QTest::keyClick(name, Qt::Key_Return);
            });

        // The landing whose two modals the script answers; afterwards it must not count as a
        // crash.
        LandSoftly(*window);
    }
    ASSERT_FALSE(window->Flight().LastTouchdown().Crash);
    // The score is read from the flight state after the landing and must be above 0.
    const std::int16_t score = window->Flight().State().LastScore;
    EXPECT_GT(score, 0);
    EXPECT_TRUE(window->findChildren<NewRecordDialog*>().isEmpty()) << "the dialog is gone once closed";

    // The typed "  Ace  " shows as "Ace"; storage itself keeps surrounding spaces, as the storage
    // tests pin, so the trimming happens before the store.
    EXPECT_EQ(c.holderNames[kBeginner]->text(), QStringLiteral("Ace"));
    EXPECT_EQ(c.holderScores[kBeginner]->text(), QString::number(score));
    EXPECT_EQ(c.holderNames[kIntermediate]->text(), QStringLiteral("******"));

    // The accepted record is written at once, all seven keys, and again by a
    // confirmed exit; the next start shows them.
    const std::vector<std::u16string> seven = {u"HSL", u"HSM", u"HSH", u"HSFlag", u"HSLN", u"HSMN", u"HSHN"};
    // All seven keys are written once on acceptance, in the order loading reads them.
    EXPECT_EQ(store.writtenKeys, seven);
    EXPECT_EQ(store.Game(u"HSLN"), u"Ace");
    EXPECT_EQ(store.Game(u"HSL"), QString::number(score).toStdU16String());
    // Cleared so the exit's own writes are counted apart.
    store.writtenKeys.clear();
    {
        ModalScript exit;
        exit.Then(Expect(QStringLiteral("ザンテオゲームを終了します。"), QMessageBox::Information, QMessageBox::Yes));
        EXPECT_TRUE(window->close());
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(store.writtenKeys, seven);
    EXPECT_EQ(store.Game(u"HSLN"), u"Ace");
    // The old window is destroyed before the next start, which must show the record from the same
    // store.
    window.reset();

    auto next = Start();
    EXPECT_EQ(next->Controls().holderNames[kBeginner]->text(), QStringLiteral("Ace"));
    EXPECT_EQ(next->Controls().holderScores[kBeginner]->text(), QString::number(score));
    EXPECT_EQ(next->Records().Entries[kBeginner].Score, score);
}

TEST_F(MainWindowTest, NameBoxKeepsSevenCodeUnitsAndAnyCloseCountsAsOk) {
    auto window = Start();
    // Three ways to close, Return, Escape and the window manager; each keeps the name cut to seven
    // code units: "ABCDEFGH" gives "ABCDEFG", and the ten-kana commit keeps its first seven.
    const struct {
        const char* how;
        QString typed;
        std::function<void(NewRecordDialog*, QLineEdit*)> close;
        std::u16string expected;
    } cases[] = {
        {"Enter", QStringLiteral("ABCDEFGH"), [](NewRecordDialog*, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); },
         u"ABCDEFG"},
        {"Escape", QStringLiteral("Bo b"), [](NewRecordDialog*, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Escape); },
         u"Bo b"},
        {"window manager", QString(), [](NewRecordDialog* d, QLineEdit*) { d->close(); }, u"ぼくのなまえは"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ModalScript script;
        script.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<NewRecordDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // The dialog has no close button in its title bar, and its name field starts empty.
            EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
            EXPECT_TRUE(name->text().isEmpty());
            // An empty typed text selects the input-method path.
            if (c.typed.isEmpty()) {
                // Japanese arrives from the input method, a whole phrase at once.
                QInputMethodEvent commit;
                commit.setCommitString(QStringLiteral("ぼくのなまえはたろう"));
                QApplication::sendEvent(name, &commit);
            } else {
                QTest::keyClicks(name, c.typed);
            }
            c.close(dialog, name);
        });
        // AskRecordName returns the name the dialog held when it closed, whichever way it closed.
        EXPECT_EQ(window->AskRecordName(u"中級クラスの記録更新です。", u"93"), c.expected);
    }
}

// A key press as a keyboard delivers a character outside the BMP: one event
// whose text is both halves.
void TypeCharacter(QLineEdit* box, const QString& character) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QApplication::sendEvent(box, &press);
}

TEST_F(MainWindowTest, NameBoxNeverTakesHalfACharacter) {
    auto window = Start();
    const QString smile = QStringLiteral("😀");
    const QString yoshi = QStringLiteral("𠮷");
    // Seven code units is the limit and a character outside the BMP takes two: after six units 😀
    // or 𠮷 would make eight and is dropped whole, after five it fits exactly. The commit "ab😀cd😀"
    // is eight units and keeps six; pasting "abcdef𠮷x" stops at the first character that does not
    // fit, dropping the x too; inserting "x😀" after "a" in "abcde" keeps the x at six units and
    // drops the emoji.
    const struct {
        const char* how;
        std::function<void(QLineEdit*)> enter;
        QString expected;
    } cases[] = {
        {"typed as 7th unit", [&](QLineEdit* e) { QTest::keyClicks(e, QStringLiteral("abcdef")); TypeCharacter(e, smile); },
         QStringLiteral("abcdef")},
        {"typed rare kanji as 7th unit",
         [&](QLineEdit* e) { QTest::keyClicks(e, QStringLiteral("abcdef")); TypeCharacter(e, yoshi); }, QStringLiteral("abcdef")},
        {"typed as 6th and 7th unit",
         [&](QLineEdit* e) { QTest::keyClicks(e, QStringLiteral("abcde")); TypeCharacter(e, smile); },
         QStringLiteral("abcde") + smile},
        {"input method commit", [&](QLineEdit* e) {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("ab") + smile + QStringLiteral("cd") + smile);
             QApplication::sendEvent(e, &commit);
         }, QStringLiteral("ab") + smile + QStringLiteral("cd")},
        {"pasted", [&](QLineEdit* e) {
             QApplication::clipboard()->setText(QStringLiteral("abcdef") + yoshi + QStringLiteral("x"));
             e->paste();
         }, QStringLiteral("abcdef")},
        {"pasted in the middle", [&](QLineEdit* e) {
             QTest::keyClicks(e, QStringLiteral("abcde"));
             e->setCursorPosition(1);
             e->insert(QStringLiteral("x") + smile);
         }, QStringLiteral("axbcde")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ModalScript script;
        script.Then([&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("Text1"));
            ASSERT_NE(name, nullptr);
            c.enter(name);
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_EQ(QString::fromStdU16String(window->AskRecordName(u"初級クラスの記録更新です。", u"90")), c.expected);
    }
}

// The whole road on the real settings file: a name entered in the box, a
// confirmed exit, and a new start in a process of its own that accepts the
// table. The config directory is the throwaway one of this test run.
TEST_F(MainWindowTest, ANameFromTheBoxSurvivesTheSettingsFile) {
    // Each case gives how the name is entered, the row text it must show and the form the next
    // process prints; U+FEFF and U+FFFE survive the settings file and are printed escaped.
    const struct {
        const char* how;
        std::function<void(QLineEdit*)> enter;
        QString row;       // as the row shows it
        std::string next;  // as the next start prints it
    } cases[] = {
        {"an emoji typed as the 7th unit",
         [](QLineEdit* e) { QTest::keyClicks(e, QStringLiteral("abcdef")); TypeCharacter(e, QStringLiteral("😀")); },
         QStringLiteral("abcdef"), "abcdef"},
        {"U+FEFF pasted first",
         [](QLineEdit* e) {
             QApplication::clipboard()->setText(QStringLiteral(u"\uFEFFbom"));
             e->paste();
         },
         QStringLiteral(u"\uFEFFbom"), "\\uFEFFbom"},
        {"U+FFFE first and U+FEFF last from an input method",
         [](QLineEdit* e) {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral(u"\uFFFEabcde\uFEFF"));
             QApplication::sendEvent(e, &commit);
         },
         QStringLiteral(u"\uFFFEabcde\uFEFF"), "\\uFFFEabcde\\uFEFF"},
    };
    const QString records = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                            QStringLiteral("/TAV.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QFile::remove(records);  // each landing sets a record on a fresh table
        QtSettingsStore disk;
        // This start runs over the real settings store instead of the fixture's store.
        auto window = Start(&disk);
        {
            ModalScript script;
            // The landing's box is pressed OK, then the name is entered and Return pressed.
            script.Then([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); })
                .Then([&](QWidget* modal) {
                    c.enter(modal->findChild<QLineEdit*>(QStringLiteral("Text1")));
                    QTest::keyClick(modal->findChild<QLineEdit*>(QStringLiteral("Text1")), Qt::Key_Return);
                });
            LandSoftly(*window);
        }
        EXPECT_EQ(window->Controls().holderNames[kBeginner]->text(), c.row);
        // The score as the window holds it, for the line the next process must print.
        const std::int16_t score = window->Records().Entries[kBeginner].Score;
        {
            ModalScript exit;
            exit.Then(Expect(QStringLiteral("ザンテオゲームを終了します。"), QMessageBox::Information, QMessageBox::Yes));
            EXPECT_TRUE(window->close());
        }
        window.reset();

        // The next start is another process, as it is for the player: nothing
        // cached in this one can answer for the file.
        QProcess next;
        // The next process must print the stored table: the beginner row as score:name, then both
        // other levels at 0 with asterisks.
        next.start(QStringLiteral(VESK_RECORDS_PROBE), {QStringLiteral("start")});
        ASSERT_TRUE(next.waitForFinished(20000));
        EXPECT_EQ(next.readAllStandardOutput().toStdString(),
                  "start: run " + std::to_string(score) + ":" + c.next + " 0:****** 0:******\n");
    }
}

// At the limit the box cuts between characters a player sees as one, never
// inside an emoji sequence or between a letter and its combining marks.
// `before` is in the box already, then `committed` comes at once (from an
// input method or an emoji picker).
TEST_F(MainWindowTest, NameBoxCutsBetweenWholeCharacters) {
    auto window = Start();
    const struct {
        const char* what;
        QString before;
        QString committed;
        QString expected;
    } cases[] = {
        {"joined sequence astride the limit", QString(), QStringLiteral("🚀🌕👩‍🚀x"), QStringLiteral("🚀🌕")},
        {"joined sequence that fits", QStringLiteral("a"), QStringLiteral("👩‍🚀"), QStringLiteral("a👩‍🚀")},
        {"flag astride the limit", QStringLiteral("abcd"), QStringLiteral("🇯🇵"), QStringLiteral("abcd")},
        {"skin tone astride the limit", QStringLiteral("abcd"), QStringLiteral("👍🏽"), QStringLiteral("abcd")},
        {"keycap astride the limit", QStringLiteral("abcde"), QStringLiteral("1\uFE0F\u20E3"), QStringLiteral("abcde")},
        {"letter and mark astride the limit", QStringLiteral("abcdef"), QStringLiteral("e\u0301"),
         QStringLiteral("abcdef")},
        {"letter and mark that fit", QStringLiteral("abcde"), QStringLiteral("e\u0301"),
         QStringLiteral("abcdee\u0301")},
        {"mark on the last letter", QStringLiteral("abcdef"), QStringLiteral("\u0301x"), QStringLiteral("abcdef\u0301")},
        {"kana with a combining sound mark", QStringLiteral("ぼくのなま"), QStringLiteral("か\u3099"),
         QStringLiteral("ぼくのなまか\u3099")},
        {"kana and mark astride the limit", QStringLiteral("ぼくのなまえ"), QStringLiteral("か\u3099"),
         QStringLiteral("ぼくのなまえ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModalScript script;
        script.Then([&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("Text1"));
            ASSERT_NE(name, nullptr);
            // before and committed go as two separate input-method commits, so the second one
            // meets a box already holding the first.
            for (const QString& text : {c.before, c.committed}) {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(name, &commit);
            }
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString got = QString::fromStdU16String(window->AskRecordName(u"初級クラスの記録更新です。", u"90"));
        EXPECT_EQ(got, c.expected) << got.toStdString();
        // However the cut falls, the result must not exceed seven code units.
        EXPECT_LE(got.size(), 7);
    }
}

// A record is on disk the moment it is accepted: the game killed right after
// (SIGKILL: no exit, no destructor) leaves a records file that holds it and
// passes its check at the next start, and a record flight that verifies it.
TEST_F(MainWindowTest, ARecordSurvivesAKillRightAfterItIsAccepted) {
    // A private home for the child processes: the run directory is made owner-only, as
    // FindLockPlace requires of a runtime directory, and the config directory takes the records.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    // run starts a probe with that environment, so every process sees the same records and lock
    // place.
    auto run = [&](const char* program, const QStringList& arguments, QProcess& process) {
        process.setProcessEnvironment(environment);
        process.start(QString::fromLatin1(program), arguments);
    };

    QProcess game;
    // The session probe lands and enters the name Kill; its first line must be "accepted 2".
    run(VESK_SESSION_PROBE, {QStringLiteral("land"), QStringLiteral("Kill")}, game);
    ASSERT_TRUE(game.waitForReadyRead(30000)) << game.readAllStandardError().toStdString();
    EXPECT_EQ(game.readLine().trimmed(), QByteArray("accepted 2"));
    // QProcess::kill sends SIGKILL on Unix, so the game has no chance to save on exit; CrashExit
    // confirms it did not end by itself.
    game.kill();
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::CrashExit);

    QProcess next;
    // A fresh process reads the file and must find the record, score 2 under Kill.
    run(VESK_RECORDS_PROBE, {QStringLiteral("start")}, next);
    ASSERT_TRUE(next.waitForFinished(20000));
    EXPECT_EQ(next.readAllStandardOutput().toStdString(), "start: run 2:Kill 0:****** 0:******\n");
    QProcess verify;
    // The session probe started again must load the same table and print the verification line.
    run(VESK_SESSION_PROBE, {QStringLiteral("start")}, verify);
    ASSERT_TRUE(verify.waitForFinished(20000));
    EXPECT_EQ(verify.readAllStandardOutput().toStdString(), "run 2:Kill 0:****** 0:****** verified 1 0 0\n");
}

// The desktop session ends (the session manager's commit request): the
// records are saved with no question and no box, whatever is going on, a
// name being typed included.
TEST_F(MainWindowTest, TheEndOfTheSessionSavesWithoutAsking) {
    auto window = Start();
    // stored loads the fixture store and requires the saved check value to agree with the saved
    // entries.
    auto stored = [&] {
        HighScoreTable table;
        EXPECT_TRUE(LoadHighScores(store, table));
        EXPECT_EQ(table.CheckValue, ComputeCheckValue(table)) << "the next start would refuse it";
        return table;
    };
    {
        ModalScript script;
        script.Then([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); })
            .Then([&](QWidget* modal) {
                auto* name = modal->findChild<QLineEdit*>(QStringLiteral("Text1"));
                // Typed so far: " Ab", which the save stores as "Ab".
                QTest::keyClicks(name, QStringLiteral(" Ab"));
                store.writtenKeys.clear();
                // Called while the name dialog is still open: all seven keys are written with the
                // partial name and the landed score, and no other modal opens.
                window->SaveForSessionEnd();
                EXPECT_EQ(store.writtenKeys.size(), 7u);
                EXPECT_EQ(stored().Entries[kBeginner].Name, u"Ab") << "the name as typed so far";
                EXPECT_GT(stored().Entries[kBeginner].Score, 0);
                EXPECT_EQ(QApplication::activeModalWidget(), modal) << "nothing else opened";
                // Typing carries on afterwards, and Return stores the finished "Abc".
                QTest::keyClicks(name, QStringLiteral("c"));
                QTest::keyClick(name, Qt::Key_Return);
            });
        LandSoftly(*window);
    }
    EXPECT_EQ(stored().Entries[kBeginner].Name, u"Abc");

    // In the middle of a flight: saved, and the flight flies on.
    ModalScript none;  // any box would be unexpected
    // One tick into a new flight, a session-end save writes the seven keys and leaves the timer
    // running.
    Click(window->Controls().start);
    window->FlightTimerTick();
    store.writtenKeys.clear();
    window->SaveForSessionEnd();
    EXPECT_EQ(store.writtenKeys.size(), 7u);
    EXPECT_EQ(stored().Entries[kBeginner].Name, u"Abc");
    EXPECT_TRUE(window->FlightTimer()->isActive());
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// Every box opens over the game, wherever on a large screen the game stands
// (run on a 2560 x 1600 screen: the dialogs_over_game test).
class DialogsOverTheGame : public testing::WindowTest {};

TEST_F(DialogsOverTheGame, EachBoxOpensCentredOverTheGameInAFarCorner) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Skipped on screens narrower than 2000 pixels.
    if (screen.width() < 2000) GTEST_SKIP() << "run on the large screen of the dialogs_over_game test";
    auto window = Start();
    // Moves the window to the bottom-right corner, 20 pixels in from each edge of the available
    // area; the short wait lets the move settle before the frame is read.
    window->move(screen.right() - window->frameGeometry().width() - 20, screen.bottom() - window->frameGeometry().height() - 20);
    QTest::qWait(50);
    const QRect game = window->frameGeometry();
    // The game must really stand in the right half, or a box centred on the screen could pass.
    ASSERT_GT(game.left(), screen.width() / 2);

    // Four ways a box opens: the new-record dialog, the about box, help and a plain message.
    const struct {
        const char* name;
        std::function<void()> open;
    } boxes[] = {
        {"new record", [&] { window->AskRecordName(Text(u"x"), u"90"); }},
        {"about", [&] { window->AboutCommand(); }},
        {"help", [&] { window->HelpCommand(); }},
        {"message", [&] { window->ShowMessage(Text(u"x"), MessageIcon::Information, MessageButtons::Ok); }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        QRect opened;
        {
            testing::ModalScript script;
            // The step waits 20 ms so the box has its final position, then records its frame.
            script.Then([&](QWidget* modal) {
                QTest::qWait(20);
                opened = modal->frameGeometry();
            });
            box.open();
        }
        // The box's centre must fall inside the game's frame; the failure message gives both
        // rectangles.
        EXPECT_TRUE(game.contains(opened.center()))
            << "box at " << opened.x() << "," << opened.y() << " " << opened.width() << "x" << opened.height()
            << ", game at " << game.x() << "," << game.y() << " " << game.width() << "x" << game.height();
    }
}

}  // namespace
}  // namespace vesk
