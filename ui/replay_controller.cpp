/*
 * Runs replays on the window's face. Each replay gets a fresh FlightController on a platform whose
 * records go to noRecords_, and a SchedulePilot built from the schedule. On each window tick it
 * steps the flight and feeds the engine presses now due. Start refuses while the player's flight
 * has started or a replay tick is inside its own message box. Finish drops the pilot and readies
 * the player's flight. Menu items follow last_ and the RecordFlightBook, whose Verified marks go
 * to the high-score rows.
 */
#include "ui/replay_controller.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "flight/demo_landings.h"
#include "ui/flight_log_dialog.h"
#include "ui/high_score_row.h"
#include "ui/play_area.h"
#include "ui/translation.h"

namespace vesk {

namespace {

constexpr int kPressShownMs = 150;  // how long an autopilot press shows on its button

const std::array<TextSource, kLevelCount> kDemoBanners = {
    VESK_TEXT("Replays", "▶ デモ 初級 (%1点)"), VESK_TEXT("Replays", "▶ デモ 中級 (%1点)"),
    VESK_TEXT("Replays", "▶ デモ 上級 (%1点)")};
const std::array<TextSource, kLevelCount> kRecordFlightNames = {
    VESK_TEXT("Replays", "記録飛行 初級"), VESK_TEXT("Replays", "記録飛行 中級"), VESK_TEXT("Replays", "記録飛行 上級")};

}  // namespace

// platform_ takes noRecords_, which is declared before it and so already constructed; the book is
// given the play area's height.
ReplayController::ReplayController(QMainWindow& window, const MainWindowControls& controls,
                                   FlightController::Platform platform, std::u16string programDirectory,
                                   FlightController& player, const HighScoreTable& table,
                                   std::unique_ptr<UserTextFile> file, std::unique_ptr<UserTextFile> logFile)
    : window_(window),
      controls_(controls),
      platform_{platform.view, platform.messages, platform.sound, noRecords_},
      programDirectory_(std::move(programDirectory)),
      player_(player),
      table_(table),
      book_(std::move(file), static_cast<int>(controls.playArea->height())),
      log_(std::move(logFile)) {
    // Created with empty text; SetText gives it the translated text.
    menu_ = window.menuBar()->addMenu(QString());
    menu_->setObjectName(QStringLiteral("replayMenu"));
    SetText(menu_->menuAction(), VESK_TEXT("Replays", "リプレイ"));
    SetAccessibleName(menu_, VESK_TEXT("Replays", "リプレイ"));
    // R and Esc come through the window's keys; the tab only shows R here.
    lastAction_ = SetText(menu_->addAction(QString(), this, &ReplayController::ReplayLastFlight),
                          VESK_TEXT("Replays", "最後の飛行\tR"));
    copyLinkAction_ = SetText(menu_->addAction(QString(), this,
                                               [this] { QGuiApplication::clipboard()->setText(LastFlightLink()); }),
                              VESK_TEXT("Replays", "最後の飛行のリンクをコピー"));
    // The window opens it, holding the flight still meanwhile.
    logAction_ = SetText(menu_->addAction(QString()), VESK_TEXT("Replays", "飛行ログ…"));
    menu_->addSeparator();
    // Each lambda captures its own level, so the item for level 1 replays level 1's record flight.
    for (int level = 0; level < kLevelCount; ++level) {
        recordActions_[static_cast<std::size_t>(level)] =
            SetText(menu_->addAction(QString(), this, [this, level] { ReplayRecordFlight(level); }),
                    kRecordFlightNames[static_cast<std::size_t>(level)]);
    }
    menu_->addSeparator();
    demoAction_ = SetText(menu_->addAction(QString(), this, &ReplayController::ShowDemo), VESK_TEXT("Replays", "デモ"));

    // A child of the play area, so it draws over the sprites; Start raises it again over any
    // sibling.
    banner_ = new QLabel(controls.playArea);
    banner_->setObjectName(QStringLiteral("replayBanner"));
    banner_->setStyleSheet(QStringLiteral("QLabel { color: #FFFF80; background: rgba(0, 0, 0, 160); padding: 2px 4px; }"));
    banner_->move(4, 4);
    banner_->hide();

    UpdateActions();
}

// Owned by the window and destroyed before the player's flight and the
// widgets; touches neither.
ReplayController::~ReplayController() = default;

// The book is loaded against the table before ShowVerified reads its Verified marks, and
// UpdateActions then enables the record items that now hold a flight.
void ReplayController::LoadAndVerifyRecords() {
    book_.Load(table_);
    log_.Load();
    ShowVerified();
    UpdateActions();
}


bool ReplayController::SaveRecordFlights() { return book_.Save(); }

// The schedule goes to the book only for a new record, and the rows are then marked again.
void ReplayController::PlayerLanded(RecordedFlight flight, const TouchdownReport& outcome, bool newRecord) {
    if (newRecord) {
        book_.RecordSet(flight.schedule, table_);
        ShowVerified();
    }
    // A log that cannot be written costs only its own entry; no message.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    log_.Add({now.toStdString(), outcome, flight.schedule});

    // The score beside the item, where nothing moves for it.
    lastItem_ = Text(VESK_TEXT("Replays", "最後の飛行 (%1)\tR"),
                     {outcome.Crash ? OutcomeText(outcome)
                                    : Text(VESK_TEXT("Replays", "%1点"), {QString::number(outcome.Score).toStdU16String()})});
    const Text level = LevelName(flight.schedule.level);
    lastTold_ = outcome.Crash ? Text(VESK_TEXT("Replays", "最後の飛行: %1 %2 着陸速度 %3"),
                                     {level, OutcomeText(outcome), SpeedText(outcome)})
                              : Text(VESK_TEXT("Replays", "最後の飛行: %1 %2 着陸速度 %3 得点 %4"),
                                     {level, OutcomeText(outcome), SpeedText(outcome),
                                      QString::number(outcome.Score).toStdU16String()});
    ShowLastFlight();

    // Moved last, since the lines above still read flight.schedule.
    last_ = std::move(flight);
    UpdateActions();
}

void ReplayController::ReplayLastFlight() {
    if (!last_) return;
    // The last flight's own goodTickCount, so its voice runs at the cadence it was flown with.
    Start(last_->schedule, last_->goodTickCount, ReplayKind::LastFlight, VESK_TEXT("Replays", "▶ リプレイ中 (R)"));
}

bool ReplayController::ReplayText(std::string_view text) {
    const ScheduleParse parsed = ParseScheduleText(text, 1 << 16);
    // Rejected here, not left to Start, which would return silently: a true result always means a
    // replay has started.
    if (!parsed.schedule || parsed.schedule->height != controls_.playArea->height()) return false;
    if (player_.State().Started != 0 || ticking_) return false;
    Start(*parsed.schedule, player_.State().GoodTickCount, ReplayKind::Link, VESK_TEXT("Replays", "▶ リンクの飛行"));
    return true;
}

QString ReplayController::LastFlightLink() const {
    if (!last_) return {};
    // Percent encoding yields only ASCII, so Latin-1 reads it back unchanged.
    return QStringLiteral(VESK_WEB_ADDRESS "#flight=") +
           QString::fromLatin1(QByteArray::fromStdString(ScheduleText(last_->schedule)).toPercentEncoding());
}

// level must index a level; a level without a stored flight does nothing, and its menu item is
// disabled then anyway.
void ReplayController::ReplayRecordFlight(int level) {
    const auto& schedule = book_.Flights().byLevel[static_cast<std::size_t>(level)];
    if (!schedule) return;
    const TextSource banners[kLevelCount] = {VESK_TEXT("Replays", "▶ 記録飛行 初級"),
                                             VESK_TEXT("Replays", "▶ 記録飛行 中級"),
                                             VESK_TEXT("Replays", "▶ 記録飛行 上級")};
    Start(*schedule, player_.State().GoodTickCount, ReplayKind::RecordFlight, banners[level]);
}

void ReplayController::ReplayLoggedFlight(std::size_t index) {
    if (index >= log_.Flights().size()) return;
    const LoggedFlight& flight = log_.Flights()[index];
    // A flight logged at another play area height is skipped silently.
    if (flight.schedule.height != static_cast<int>(controls_.playArea->height())) return;
    // A stamp of the form yyyy-MM-ddTHH:mm:ss becomes "yyyy-MM-dd HH:mm": the T turns into a space
    // and the seconds are cut off.
    const QString when = QString::fromStdString(flight.when).replace(u'T', u' ').left(16);
    Start(flight.schedule, player_.State().GoodTickCount, ReplayKind::LoggedFlight,
          Text(VESK_TEXT("Replays", "▶ 飛行ログ %1"), {when.toStdU16String()}));
}

void ReplayController::ShowDemo() {
    if (player_.State().Started != 0 || ticking_) return;
    const int level = player_.State().CurrentLevel;  // a replay's level, while one flies
    const int height = static_cast<int>(controls_.playArea->height());
    // The demo is chosen for the current level and the play area's height; when either finds none,
    // the player is told instead.
    const DemoLanding* demo = IsLevel(level) ? FindDemoLanding(level, height) : nullptr;
    const ScheduleParse parsed = demo ? ParseScheduleText(demo->schedule) : ScheduleParse{};
    if (!parsed.schedule) {
        platform_.messages.ShowMessage(VESK_TEXT("Replays", "この画面の高さに合うデモ飛行はありません。"),
                                       MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    Start(*parsed.schedule, player_.State().GoodTickCount, ReplayKind::Demo,
          Text(kDemoBanners[static_cast<std::size_t>(level)], {QString::number(demo->score).toStdU16String()}));
}

void ReplayController::EndReplay() {
    // While a replay's tick is in progress, Tick calls Finish itself once FlightTick returns
    // TouchedDown.
    if (ticking_) return;  // its touchdown's box is open: it ends itself
    Finish();
}

void ReplayController::Start(const FlightSchedule& schedule, std::int16_t goodTickCount, ReplayKind kind,
                             const Text& banner) {
    // A flight the player is flying is never cut short by a replay.
    if (player_.State().Started != 0 || ticking_) return;
    // Any replay still flying is ended before the new one is built.
    Finish();
    // The level options follow the replay, and the player's flight is
    // readied at its level, as if the player had chosen it.
    controls_.levels[static_cast<std::size_t>(schedule.level)]->setChecked(true);
    player_.SelectLevel(schedule.level);
    // Replaces the previous replay's controller; the old one is kept until here so ReplayFlight
    // could still show it.
    replay_ = std::make_unique<FlightController>(platform_, programDirectory_);
    replay_->SetVoiceCadence(goodTickCount);  // the voice as it was
    replay_->SelectLevel(schedule.level);
    pilot_.emplace(schedule);
    kind_ = kind;
    replayTicks_ = 0;
    // After the pilot is set, so FeedDuePresses can hand over the presses due before the first
    // tick (DueBefore(1)).
    replay_->StartFlight();
    FeedDuePresses();
    bannerText_ = banner;
    ShowBanner();
    banner_->show();
    banner_->raise();
}

void ReplayController::Tick() {
    if (!Replaying()) return;
    // Set around FlightTick so commands reaching Start or EndReplay from inside its message box
    // are refused.
    ticking_ = true;
    const TickOutcome outcome = replay_->FlightTick();
    ticking_ = false;
    // On a Stepped outcome, presses due for the next tick are fed: after the first step
    // replayTicks_ is 1 and DueBefore(2) is asked. Other outcomes except TouchedDown change
    // nothing.
    if (outcome == TickOutcome::Stepped) {
        ++replayTicks_;
        FeedDuePresses();
    } else if (outcome == TickOutcome::TouchedDown) {
        Finish();  // its message has been shown
    }
}

void ReplayController::FeedDuePresses() {
    for (const EnginePress& press : pilot_->DueBefore(replayTicks_ + 1)) {
        replay_->SwitchEngine(press.button);
        // engine[0] is the On button, engine[1] the other.
        QPushButton* button = controls_.engine[press.button == EngineButton::On ? 0 : 1];
        button->setDown(true);
        // The button is the timer's context, so the release is dropped if the button is gone
        // first.
        QTimer::singleShot(kPressShownMs, button, [button] { button->setDown(false); });
    }
}

// replay_ is kept, so ReplayFlight still returns the flight last flown.
void ReplayController::Finish() {
    if (!Replaying()) return;
    pilot_.reset();
    kind_.reset();
    banner_->hide();
    // The face shows the player's flight again, readied.
    player_.ResetFlight();
}

void ReplayController::ShowBanner() {
    banner_->setText(Translated(bannerText_));
    // Resized to fit the new text, which changes with the kind of replay and the language.
    banner_->adjustSize();
}

void ReplayController::ShowLastFlight() {
    // Nothing before the first landing; lastTold_ is always set together with lastItem_.
    if (!lastItem_) return;
    lastAction_->setText(Translated(*lastItem_));
    window_.setAccessibleDescription(Translated(*lastTold_));
}

void ReplayController::Retranslate() {
    ShowBanner();
    ShowLastFlight();
}

const QWidget* ReplayController::VerifiedMark(int level) const {
    return controls_.highScoreRows[static_cast<std::size_t>(level)]->VerifiedMark();
}

// Every level's row is set, so a mark removed from the book is cleared as well.
void ReplayController::ShowVerified() {
    for (int level = 0; level < kLevelCount; ++level) {
        controls_.highScoreRows[static_cast<std::size_t>(level)]->SetVerified(book_.Verified(level));
    }
}

void ReplayController::UpdateActions() {
    // The link and replay items need a last flight, and each record item needs its level's stored
    // schedule.
    lastAction_->setEnabled(last_.has_value());
    copyLinkAction_->setEnabled(last_.has_value());
    for (std::size_t level = 0; level < recordActions_.size(); ++level) {
        recordActions_[level]->setEnabled(book_.Flights().byLevel[level].has_value());
    }
}

}  // namespace vesk
