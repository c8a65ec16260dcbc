#include "ui/replay_controller.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <limits>

#include "flight/demo_landings.h"
#include "ui/play_area.h"

namespace vesk {

namespace {

constexpr int kPressShownMs = 150;  // how long an autopilot press shows on its button

const std::array<QString, kLevelCount> kLevelNames = {QStringLiteral("初級"), QStringLiteral("中級"),
                                                      QStringLiteral("上級")};

}  // namespace

ReplayController::ReplayController(QMainWindow& window, const MainWindowControls& controls,
                                   FlightController& flight, HighScoreTable& table, MessageBoxes& messages,
                                   std::unique_ptr<RecordFlightsFile> file)
    : QObject(&window),
      window_(window),
      controls_(controls),
      flight_(flight),
      table_(table),
      messages_(messages),
      file_(std::move(file)) {
    for (HighScoreEntry& entry : unbeatable_.Entries) entry.Score = std::numeric_limits<std::int16_t>::max();
    flight_.SetObserver(this);

    menu_ = window.menuBar()->addMenu(QStringLiteral("リプレイ"));
    menu_->setObjectName(QStringLiteral("replayMenu"));
    menu_->setAccessibleName(QStringLiteral("リプレイ"));
    // R and Esc come through the window's keys; the tab only shows R here.
    lastAction_ = menu_->addAction(QStringLiteral("最後の飛行\tR"), this, &ReplayController::ReplayLastFlight);
    menu_->addSeparator();
    for (int level = 0; level < kLevelCount; ++level) {
        recordActions_[static_cast<std::size_t>(level)] =
            menu_->addAction(QStringLiteral("記録飛行 ") + kLevelNames[static_cast<std::size_t>(level)], this,
                             [this, level] { ReplayRecordFlight(level); });
    }
    menu_->addSeparator();
    demoAction_ = menu_->addAction(QStringLiteral("デモ"), this, &ReplayController::ShowDemo);

    banner_ = new QLabel(controls.playArea);
    banner_->setObjectName(QStringLiteral("replayBanner"));
    banner_->setStyleSheet(QStringLiteral("QLabel { color: #FFFF80; background: rgba(0, 0, 0, 160); padding: 2px 4px; }"));
    banner_->move(4, 4);
    banner_->hide();

    for (int level = 0; level < kLevelCount; ++level) {
        QLabel* score = controls.holderScores[static_cast<std::size_t>(level)];
        auto* mark = new QLabel(QStringLiteral("✓"), score->parentWidget());
        mark->setObjectName(QStringLiteral("verifiedMark%1").arg(level));
        mark->setToolTip(QStringLiteral("リプレイで確認済み"));
        mark->setAccessibleName(QStringLiteral("リプレイで確認済み"));
        mark->setStyleSheet(QStringLiteral("QLabel { color: #008000; font-weight: bold; }"));
        mark->setGeometry(score->geometry().right() + 3, score->geometry().top(), 16, score->geometry().height());
        mark->hide();
        marks_[static_cast<std::size_t>(level)] = mark;
    }
    UpdateActions();
}

// Destroyed with the window, after its FlightController: touches nothing.
ReplayController::~ReplayController() = default;

void ReplayController::LoadAndVerifyRecords() {
    const int height = static_cast<int>(controls_.playArea->height());
    const std::optional<std::string> text = file_->Load(kMaxRecordFlightsBytes);
    records_ = text ? ParseRecordFlights(*text, height) : RecordFlights{};
    verified_ = VerifyRecordFlights(records_, table_);
    ShowVerified();
    UpdateActions();
}

bool ReplayController::SaveRecordFlights() {
    // Only a run that set a record has anything new; otherwise the file
    // stays as it was. A rewrite keeps the flights of other heights.
    if (!recordsChanged_) return true;
    const std::optional<std::string> previous = file_->Load(kMaxRecordFlightsBytes);
    const int height = static_cast<int>(controls_.playArea->height());
    return file_->Save(RecordFlightsText(records_, height, previous.value_or(std::string())));
}

void ReplayController::ReplayLastFlight() {
    if (!last_) return;
    Start(last_->schedule, last_->goodTickCount, ReplayKind::LastFlight, QStringLiteral("▶ リプレイ中 (R)"));
}

void ReplayController::ReplayRecordFlight(int level) {
    const auto& schedule = records_.byLevel[static_cast<std::size_t>(level)];
    if (!schedule) return;
    Start(*schedule, flight_.State().GoodTickCount, ReplayKind::RecordFlight,
          QStringLiteral("▶ 記録飛行 ") + kLevelNames[static_cast<std::size_t>(level)]);
}

void ReplayController::ShowDemo() {
    if (flight_.State().Started != 0 && !Replaying()) return;
    const int level = flight_.State().CurrentLevel;
    const int height = static_cast<int>(controls_.playArea->height());
    const DemoLanding* demo = IsLevel(level) ? FindDemoLanding(level, height) : nullptr;
    const ScheduleParse parsed = demo ? ParseScheduleText(demo->schedule) : ScheduleParse{};
    if (!parsed.schedule) {
        messages_.ShowMessage(u"この画面の高さに合うデモ飛行はありません。", MessageIcon::Information,
                              MessageButtons::Ok);
        return;
    }
    Start(*parsed.schedule, flight_.State().GoodTickCount, ReplayKind::Demo,
          QStringLiteral("▶ デモ %1 (%2点)").arg(kLevelNames[static_cast<std::size_t>(level)]).arg(demo->score));
}

void ReplayController::EndReplay() {
    if (!Replaying()) return;
    Finish();
    flight_.ResetFlight();
}

void ReplayController::Start(const FlightSchedule& schedule, std::int16_t goodTickCount, ReplayKind kind,
                             const QString& banner) {
    // A flight the player is flying is never cut short by a replay.
    if (flight_.State().Started != 0 && !Replaying()) return;
    if (Replaying()) Finish();
    feeding_ = true;
    controls_.levels[static_cast<std::size_t>(schedule.level)]->setChecked(true);
    flight_.SelectLevel(schedule.level);
    FlightState& state = flight_.MutableState();
    savedGoodTickCount_ = state.GoodTickCount;
    savedLastScore_ = state.LastScore;
    state.GoodTickCount = goodTickCount;  // the voice as it was
    flight_.JudgeRecordsAgainst(unbeatable_);
    pilot_.emplace(schedule);
    kind_ = kind;
    replayTicks_ = 0;
    flight_.StartFlight();
    feeding_ = false;
    FeedDuePresses();
    banner_->setText(banner);
    banner_->adjustSize();
    banner_->show();
    banner_->raise();
}

void ReplayController::FeedDuePresses() {
    for (const EnginePress& press : pilot_->DueBefore(replayTicks_ + 1)) {
        feeding_ = true;
        flight_.SwitchEngine(press.button);
        feeding_ = false;
        QPushButton* button = controls_.engine[static_cast<std::size_t>(press.button)];
        button->setDown(true);
        QTimer::singleShot(kPressShownMs, button, [button] { button->setDown(false); });
    }
}

void ReplayController::Finish() {
    if (!Replaying()) return;
    pilot_.reset();
    kind_.reset();
    flight_.JudgeRecordsAgainst(table_);
    FlightState& state = flight_.MutableState();
    state.GoodTickCount = savedGoodTickCount_;
    state.LastScore = savedLastScore_;
    banner_->hide();
}

void ReplayController::BeforeCommand(FlightCommand command, int index, const FlightState&) {
    if (feeding_) return;
    if (Replaying()) {
        // The player takes over: the command then acts on a readied flight.
        Finish();
        flight_.ResetFlight();
    }
    const FlightState& state = flight_.State();
    switch (command) {
        case FlightCommand::Start:
            if (state.Started == 0 && IsLevel(state.CurrentLevel)) {
                current_ = Recorded{FlightSchedule{state.CurrentLevel, static_cast<int>(controls_.playArea->height()), {}},
                                    state.GoodTickCount};
                scoreBefore_ = table_.Entries[static_cast<std::size_t>(state.CurrentLevel)].Score;
                ticks_ = 0;
            }
            break;
        case FlightCommand::Engine:
            if (current_ && state.Started != 0) current_->schedule.presses.push_back({index, ticks_ + 1});
            break;
        case FlightCommand::Level:
            current_.reset();  // the flight is abandoned
            break;
    }
}

void ReplayController::AfterTick(TickOutcome outcome) {
    if (Replaying()) {
        if (outcome == TickOutcome::Stepped) {
            ++replayTicks_;
            FeedDuePresses();
        } else {
            Finish();  // its message has been shown and the flight readied
        }
        return;
    }
    if (!current_) return;
    if (outcome == TickOutcome::Stepped) {
        ++ticks_;
        return;
    }
    const TouchdownReport& report = flight_.LastTouchdown();
    const auto level = static_cast<std::size_t>(current_->schedule.level);
    if (!report.Crash && report.Score > scoreBefore_ && table_.Entries[level].Score == report.Score) {
        records_.byLevel[level] = current_->schedule;
        recordsChanged_ = true;
        verified_[level] = VerifyRecordFlights(records_, table_)[level];
        ShowVerified();
    }
    last_ = std::move(current_);
    current_.reset();
    UpdateActions();
}

void ReplayController::ShowVerified() {
    for (std::size_t level = 0; level < marks_.size(); ++level) marks_[level]->setVisible(verified_[level]);
}

void ReplayController::UpdateActions() {
    lastAction_->setEnabled(last_.has_value());
    for (std::size_t level = 0; level < recordActions_.size(); ++level) {
        recordActions_[level]->setEnabled(records_.byLevel[level].has_value());
    }
}

}  // namespace vesk
