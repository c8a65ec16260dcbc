/*
 * Joins the player's flight controller, the replays, the record book, the flight log and the
 * screen-reader voice to the front end's platform. All drawing goes through Tap, which keeps the
 * gauges and status lines for the voice and for restoring the face after a replay, and sends the
 * timer switch to TimerWanted. Message boxes and the name prompt are wrapped so that the timer
 * stops while they are open. Tick drives either the player's flight or a replay, then tells the
 * voice. A replay flies in a second FlightController that is given noRecords_ and fed engine
 * presses by pilot_; FinishReplay resets the player's flight and puts the face back. Until StartUp
 * sets running_, nearly every call does nothing.
 */
#include "session/play_session.h"

#include <algorithm>

#include "flight/demo_landings.h"
#include "flight/numbers.h"
#include "records/check_value.h"
#include "records/high_score_storage.h"

namespace vesk {

namespace {

const TextSource kPausedNotice = VESK_TEXT("MainWindow", "一時停止 — P で再開");
// Indexed by level. The demo banners take the demo's score for %1.
const TextSource kRecordFlightBanners[kLevelCount] = {VESK_TEXT("Replays", "▶ 記録飛行 初級"),
                                                      VESK_TEXT("Replays", "▶ 記録飛行 中級"),
                                                      VESK_TEXT("Replays", "▶ 記録飛行 上級")};
const TextSource kDemoBanners[kLevelCount] = {VESK_TEXT("Replays", "▶ デモ 初級 (%1点)"),
                                              VESK_TEXT("Replays", "▶ デモ 中級 (%1点)"),
                                              VESK_TEXT("Replays", "▶ デモ 上級 (%1点)")};

// Keeps what the gauge can show, for the voice. Example: -5 gives 0 and 130 gives 100.
float ShownPercent(float percent) {
    if (!(percent > 0.0f)) return 0.0f;  // also NaN
    return std::min(percent, 100.0f);
}

// A space or any of \t, \n, \v, \f, \r.
bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

// What ResetFlight leaves as it was: a replay puts it back when it ends.
struct PlaySession::FaceBefore {
    std::vector<std::u16string> lines;
    float monitor = 0;  // the face starts with an empty monitor
    // nullopt while no colour has been set through the Tap, so PutBack leaves the gauge's colour
    // alone.
    std::optional<Colour> speedColour;
};

// The face as the flights see it: everything goes on to the front end's
// view, and the gauges and the status box are remembered for the voice. The
// timer's switch goes to the session, which gates it with the pause.
class PlaySession::Tap final : public FlightView {
public:
    Tap(PlaySession& session, FlightView& view) : session_(session), view_(view) {}

    FaceBefore Keep() const;
    // Goes through the Tap's own setters, so lines_, monitor_ and gauges_ are brought back along
    // with the view.
    void PutBack(const FaceBefore& kept) {
        ClearStatus();
        for (const std::u16string& line : kept.lines) PrintStatus(line);
        SetMonitor(kept.monitor);
        if (kept.speedColour) SetSpeedGaugeColour(*kept.speedColour);
    }

    // Status lines are joined by "\n" and then blank-trimmed at both ends. Example: {"", " Landed
    // "} becomes "\n Landed " and then "Landed".
    FaceReadings Readings() const {
        FaceReadings readings{gauges_, {}};
        std::u16string lines;
        for (std::size_t i = 0; i < lines_.size(); ++i) lines += (i ? u"\n" : u"") + lines_[i];
        std::size_t from = 0, to = lines.size();
        while (from < to && IsBlank(lines[from])) ++from;
        while (to > from && IsBlank(lines[to - 1])) --to;
        readings.status = lines.substr(from, to - from);
        return readings;
    }

    float PlayAreaHeight() const override { return view_.PlayAreaHeight(); }
    float LanderTop() const override { return view_.LanderTop(); }
    void SetLanderTop(float top) override { view_.SetLanderTop(top); }
    float LanderLeft() const override { return view_.LanderLeft(); }
    float LanderHeight() const override { return view_.LanderHeight(); }
    void SetLanderVisible(bool visible) override { view_.SetLanderVisible(visible); }
    void SetFlameTop(float top) override { view_.SetFlameTop(top); }
    void SetFlameVisible(bool visible) override { view_.SetFlameVisible(visible); }
    void SetWreckTop(float top) override { view_.SetWreckTop(top); }
    void SetWreckLeft(float left) override { view_.SetWreckLeft(left); }
    void SetWreckVisible(bool visible) override { view_.SetWreckVisible(visible); }
    void SetSurfaceTop(float top) override { view_.SetSurfaceTop(top); }
    float SurfaceHeight() const override { return view_.SurfaceHeight(); }
    // Slots 0, 1 and 2 hold fuel, monitor and speed, clamped. The view still gets the raw percent.
    void SetFuelGauge(float percent) override {
        gauges_[0] = ShownPercent(percent);
        view_.SetFuelGauge(percent);
    }
    void SetFuelGaugeColour(Colour colour) override { view_.SetFuelGaugeColour(colour); }
    void SetMonitor(float percent) override {
        // The raw value is kept so that Keep can restore exactly what was set.
        monitor_ = percent;
        gauges_[1] = ShownPercent(percent);
        view_.SetMonitor(percent);
    }
    void SetSpeedGauge(float percent) override {
        gauges_[2] = ShownPercent(percent);
        view_.SetSpeedGauge(percent);
    }
    void SetSpeedGaugeColour(Colour colour) override {
        speedColour_ = colour;
        view_.SetSpeedGaugeColour(colour);
    }
    void ClearStatus() override {
        lines_.clear();
        view_.ClearStatus();
    }
    void PrintStatus(const std::u16string& line) override {
        lines_.push_back(line);
        view_.PrintStatus(line);
    }
    // Not passed to the view: UpdateTimer alone switches the view's timer, after weighing holds
    // and the pause.
    void SetTimerEnabled(bool enabled) override { session_.TimerWanted(enabled); }
    void SetHighScoreRow(int level, const std::u16string& name, const std::u16string& score) override {
        view_.SetHighScoreRow(level, name, score);
    }

private:
    PlaySession& session_;
    FlightView& view_;
    std::array<float, 3> gauges_{};
    std::vector<std::u16string> lines_;
    float monitor_ = 0;
    std::optional<Colour> speedColour_;
};

PlaySession::FaceBefore PlaySession::Tap::Keep() const { return {lines_, monitor_, speedColour_}; }

// Every box the flight or the records open holds the flight still.
class PlaySession::HeldMessages final : public MessageBoxes {
public:
    HeldMessages(PlaySession& session, MessageBoxes& boxes) : session_(session), boxes_(boxes) {}
    MessageAnswer ShowMessage(const Text& text, MessageIcon icon, MessageButtons buttons) override {
        // The hold lasts for the call, so the timer is stopped while the box is open and resumes
        // once it returns.
        Hold hold(session_);
        return boxes_.ShowMessage(text, icon, buttons);
    }

private:
    PlaySession& session_;
    MessageBoxes& boxes_;
};

class PlaySession::HeldNames final : public RecordNamePrompt {
public:
    HeldNames(PlaySession& session, RecordNamePrompt& prompt) : session_(session), prompt_(prompt) {}
    std::u16string AskRecordName(const Text& congratulation, const std::u16string& scoreText) override {
        Hold hold(session_);
        return prompt_.AskRecordName(congratulation, scoreText);
    }

private:
    PlaySession& session_;
    RecordNamePrompt& prompt_;
};

PlaySession::Hold::Hold(PlaySession& session) : session_(session) {
    // Holds nest through the counter; the timer can run again only when the outermost hold ends.
    ++session_.holdDepth_;
    session_.UpdateTimer();
}

PlaySession::Hold::~Hold() {
    --session_.holdDepth_;
    session_.UpdateTimer();
}

// height_ is read once from the view's play area. Replays, the record book and the log all check
// schedules against it.
PlaySession::PlaySession(Platform platform)
    : platform_(std::move(platform)),
      height_(static_cast<int>(platform_.view.PlayAreaHeight())),
      tap_(std::make_unique<Tap>(*this, platform_.view)),
      messages_(std::make_unique<HeldMessages>(*this, platform_.messages)),
      names_(std::make_unique<HeldNames>(*this, platform_.names)),
      voice_(platform_.face),
      newRecord_(table_, *names_, *tap_),
      recorder_(height_),
      flight_(std::make_unique<FlightController>(
          FlightController::Platform{*tap_, *messages_, platform_.sound, newRecord_}, platform_.clipDirectory)),
      book_(std::move(platform_.recordFlights), height_),
      log_(std::move(platform_.flightLog)) {
    // Only the player's controller gets the recorder; replay_ is never given one here.
    flight_->SetObserver(&recorder_);
}

PlaySession::~PlaySession() = default;

SessionPlatform PlaySession::Records(bool withFlights) {
    // SaveRecords passes false and saves the book itself afterwards, only when the records were
    // saved.
    return SessionPlatform{platform_.instance, platform_.store, *messages_, *tap_, withFlights ? &book_ : nullptr};
}

StartUpOutcome PlaySession::StartUp() {
    const StartUpOutcome outcome = vesk::StartUp(Records(true), table_, *flight_);
    // On any other outcome nothing is loaded, and the session stays inert.
    running_ = outcome == StartUpOutcome::Run;
    if (!running_) return outcome;
    book_.Load(table_);
    log_.Load();
    platform_.face.ShowLevel(flight_->State().CurrentLevel);
    ShowShelf();
    return outcome;
}

// While a replay flies, the pause, Hidden and the voice see its state rather than the player's.
const FlightController& PlaySession::Flight() const { return Replaying() ? *replay_ : *flight_; }

std::optional<FlightSchedule> PlaySession::LastFlight() const {
    return last_ ? std::optional(last_->schedule) : std::nullopt;
}

std::string PlaySession::LastFlightText() const { return last_ ? ScheduleText(last_->schedule) : std::string(); }

FlightLogTable PlaySession::LogTable() const {
    return FlightLogRows(log_.Flights(), flight_->State().Started == 0, height_);
}

// ---- The timer and the pause ------------------------------------------------

void PlaySession::TimerWanted(bool enabled) {
    timerWanted_ = enabled;
    if (!enabled) SetPaused(false);  // the flight has ended or been reset
    UpdateTimer();
}

// The timer runs while the flight wants it, unless the player paused or a
// box unrelated to the flight is open.
void PlaySession::UpdateTimer() {
    // timerShown_ holds what the view was last told, so the view is called only on a change.
    // Example: pausing inside a hold changes nothing.
    const bool run = timerWanted_ && holdDepth_ == 0 && !paused_;
    if (run == timerShown_) return;
    timerShown_ = run;
    platform_.view.SetTimerEnabled(run);
}

void PlaySession::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    platform_.face.ShowPaused(paused_, kPausedNotice);
    if (paused_) voice_.Say(kPausedNotice);
    UpdateTimer();
}

void PlaySession::Pause() {
    if (!running_) return;
    // Unpausing is always allowed. Pausing needs a flight in progress, the player's or a replay's.
    if (!paused_ && Flight().State().Started == 0) return;  // no flight in progress
    SetPaused(!paused_);
}

void PlaySession::Hidden() {
    // Only ever pauses: showing the window again leaves the player to resume.
    if (running_ && Flight().State().Started != 0) SetPaused(true);
}

// ---- The player's flight ------------------------------------------------------

void PlaySession::Tick() {
    if (!running_) return;
    if (Replaying()) {
        ReplayTick();
    } else {
        PlayerTick();
    }
    // The voice reads whatever Flight() names after the tick, with the gauges the tick just drew.
    voice_.AfterTick(Flight().State(), tap_->Readings());
}

void PlaySession::PlayerTick() {
    // A new record shows only as a change in this count across the tick, since the name is asked
    // inside FlightTick.
    const int recordsBefore = newRecord_.RecordsSet();
    if (flight_->FlightTick() != TickOutcome::TouchedDown) return;
    PlayerLanded(recorder_.TakeFinished(), newRecord_.RecordsSet() != recordsBefore);
}

// Kept the moment it is accepted, as well as at the exit: the records
// first, then the flight that proves them, then the log, so a kill or a full
// disk at a later file never costs an earlier one.
void PlaySession::PlayerLanded(std::optional<RecordedFlight> flown, bool newRecord) {
    const TouchdownReport& outcome = flight_->LastTouchdown();
    if (newRecord) {
        // The record flight is kept only when the recorder delivered the flight that set it.
        if (flown) book_.RecordSet(flown->schedule, table_);
        if (!SaveRecords() && platform_.tellUnsavedRecord) {
            messages_->ShowMessage(VESK_TEXT("Web", "記録を保存できませんでした。"), MessageIcon::Critical,
                                   MessageButtons::Ok);
        }
    }
    // Without a recorded flight nothing is logged and the replay shelf stays as it was.
    if (!flown) return;
    const RecordedFlight& flight = *flown;
    // A log that cannot be written costs only its own entry; no message.
    log_.Add({platform_.face.LocalTime(), outcome, flight.schedule});

    // The score beside the menu item, where nothing moves for it.
    lastItem_ = Text(VESK_TEXT("Replays", "最後の飛行 (%1)\tR"),
                     {outcome.Crash ? OutcomeText(outcome)
                                    : Text(VESK_TEXT("Replays", "%1点"), {Text(IntegerText(outcome.Score))})});
    // The announcement leaves out the score for a crash, as the menu item does.
    const Text level = LevelName(flight.schedule.level);
    lastTold_ = outcome.Crash ? Text(VESK_TEXT("Replays", "最後の飛行: %1 %2 着陸速度 %3"),
                                     {level, OutcomeText(outcome), SpeedText(outcome)})
                              : Text(VESK_TEXT("Replays", "最後の飛行: %1 %2 着陸速度 %3 得点 %4"),
                                     {level, OutcomeText(outcome), SpeedText(outcome),
                                      Text(IntegerText(outcome.Score))});
    last_ = std::move(flown);
    ShowShelf();
}

// The records, then their flights; false when the records were not saved.
bool PlaySession::SaveRecords() {
    if (!SaveAcceptedRecord(Records(false), table_)) return false;
    book_.Save();  // a failure is told at the exit, which saves them again
    return true;
}

void PlaySession::Start() {
    if (!running_) return;
    EndReplay();
    // The voice resets only when this call began a flight where there was none.
    const bool starting = flight_->State().Started == 0;
    flight_->StartFlight();
    if (starting && flight_->State().Started != 0) voice_.FlightStarted(tap_->Readings());
    // The sound may load now, a click away from any tick.
    platform_.sound.Prepare();
}

void PlaySession::Engine(EngineButton button) {
    // Engine commands are ignored while paused, so a held-still flight cannot be steered.
    if (!running_ || paused_) return;
    EndReplay();
    flight_->SwitchEngine(button);
    voice_.AfterEngineCommand(flight_->State());
}

void PlaySession::Level(int level) {
    if (!running_ || !IsLevel(level)) return;
    EndReplay();
    platform_.face.ShowLevel(level);
    flight_->SelectLevel(level);
}

void PlaySession::ReadAll() { voice_.ReadAll(tap_->Readings()); }

ExitDecision PlaySession::Quit() {
    if (!running_) return ExitDecision::Close;
    ExitDecision decision;
    {
        // The hold keeps the flight still while the exit is being confirmed.
        Hold hold(*this);
        decision = ConfirmExit(Records(true), table_);
    }
    // After closing, every later call returns early, and the timer is switched off for good.
    if (decision == ExitDecision::Close) {
        running_ = false;
        timerWanted_ = false;
        UpdateTimer();
    }
    return decision;
}

void PlaySession::SaveForSessionEnd(const std::optional<std::u16string>& typedName) {
    // Works on a copy, so table_ keeps its stored name and check value. The book is saved only if
    // the table was.
    HighScoreTable table = table_;
    // The landing's level: the flight is being judged.
    if (typedName) table.Entries[static_cast<std::size_t>(flight_->State().CurrentLevel)].Name = TrimBlanks(*typedName);
    table.CheckValue = ComputeCheckValue(table);
    if (SaveHighScores(platform_.store, table)) book_.Save();
}

bool PlaySession::ReplaceRecords(const HighScoreTable& table) {
    // table_ is replaced in memory even when the save that follows fails; the return value tells
    // the caller.
    table_ = table;
    book_.Load(table_);
    ShowHighScores(table_, *tap_);
    ShowShelf();
    table_.CheckValue = ComputeCheckValue(table_);
    return SaveHighScores(platform_.store, table_);
}

void PlaySession::ShowShelf() {
    ReplayShelf shelf;
    shelf.lastFlight = last_.has_value();
    shelf.lastItem = lastItem_;
    shelf.lastTold = lastTold_;
    for (int level = 0; level < kLevelCount; ++level) {
        const auto at = static_cast<std::size_t>(level);
        shelf.recordFlight[at] = book_.Flights().byLevel[at].has_value();
        shelf.verified[at] = book_.Verified(level);
    }
    shelf.logged = !log_.Flights().empty();
    platform_.face.ShowReplays(shelf);
}

// ---- Replays ------------------------------------------------------------------

void PlaySession::ReplayLast() {
    if (running_ && last_) {
        // Only the last flight keeps its own voice cadence; the other replays take the player's
        // current GoodTickCount.
        StartReplay(last_->schedule, last_->goodTickCount, ReplayKind::LastFlight,
                    VESK_TEXT("Replays", "▶ リプレイ中 (R)"));
    }
}

void PlaySession::ReplayRecord(int level) {
    if (!running_ || !IsLevel(level)) return;
    const auto& schedule = book_.Flights().byLevel[static_cast<std::size_t>(level)];
    if (!schedule) return;
    StartReplay(*schedule, flight_->State().GoodTickCount, ReplayKind::RecordFlight,
                kRecordFlightBanners[static_cast<std::size_t>(level)]);
}

void PlaySession::ReplayLogged(std::size_t index) {
    if (!running_ || index >= log_.Flights().size()) return;
    const LoggedFlight& flight = log_.Flights()[index];
    // A logged flight flown at another play-area height is refused without a message.
    if (flight.schedule.height != height_) return;
    // Each char is widened on its own. The 'T' is replaced by a blank, and only the first 16 units
    // reach the banner.
    std::u16string when(flight.when.begin(), flight.when.end());
    std::replace(when.begin(), when.end(), u'T', u' ');
    StartReplay(flight.schedule, flight_->State().GoodTickCount, ReplayKind::LoggedFlight,
                Text(VESK_TEXT("Replays", "▶ 飛行ログ %1"), {Text(when.substr(0, 16))}));
}

bool PlaySession::LinkFits(std::string_view text) const {
    const ScheduleParse parsed = ParseScheduleText(text, kMaxLinkBytes);
    return parsed.schedule && parsed.schedule->height == height_;
}

bool PlaySession::ReplayLink(std::string_view text) {
    // Refused during the player's flight or while a replay's tick is under way.
    if (!running_ || flight_->State().Started != 0 || replayTicking_) return false;
    const ScheduleParse parsed = ParseScheduleText(text, kMaxLinkBytes);
    if (!parsed.schedule || parsed.schedule->height != height_) return false;
    StartReplay(*parsed.schedule, flight_->State().GoodTickCount, ReplayKind::Link,
                VESK_TEXT("Replays", "▶ リンクの飛行"));
    return true;
}

// True whenever the link fits, even when the player keeps the flight. The second running_ check
// covers a session that was closed while the question was open.
bool PlaySession::ReplayHandedOver(std::string_view text, const Text& question) {
    if (!running_ || !LinkFits(text)) return false;
    if (flight_->State().Started != 0) {
        if (messages_->ShowMessage(question, MessageIcon::Exclamation, MessageButtons::YesNo) != MessageAnswer::Yes ||
            !running_) {
            return true;
        }
        // Given up as choosing its level again gives it up.
        Level(flight_->State().CurrentLevel);
    }
    ReplayLink(text);
    return true;
}

void PlaySession::Demo() {
    if (!running_ || flight_->State().Started != 0 || replayTicking_) return;
    const int level = flight_->State().CurrentLevel;  // a replay's level, while one flies
    const DemoLanding* demo = IsLevel(level) ? FindDemoLanding(level, height_) : nullptr;
    // An empty parse stands for "no demo", so an unknown level and a missing height share the
    // message below.
    const ScheduleParse parsed = demo ? ParseScheduleText(demo->schedule) : ScheduleParse{};
    if (!parsed.schedule) {
        messages_->ShowMessage(VESK_TEXT("Replays", "この画面の高さに合うデモ飛行はありません。"),
                               MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    StartReplay(*parsed.schedule, flight_->State().GoodTickCount, ReplayKind::Demo,
                Text(kDemoBanners[static_cast<std::size_t>(level)], {Text(IntegerText(demo->score))}));
}

void PlaySession::EndReplay() {
    if (replayTicking_) return;  // its touchdown's box is open: it ends itself
    FinishReplay();
}

void PlaySession::StartReplay(const FlightSchedule& schedule, std::int16_t goodTickCount, ReplayKind kind,
                              const Text& banner) {
    // A flight the player is flying is never cut short by a replay.
    if (flight_->State().Started != 0 || replayTicking_) return;
    // The earlier replay is finished first, so before_ keeps the player's face and not a replay's.
    FinishReplay();
    before_ = std::make_unique<FaceBefore>(tap_->Keep());
    // The level options follow the replay, and the player's flight is
    // readied at its level, as if the player had chosen it.
    platform_.face.ShowLevel(schedule.level);
    flight_->SelectLevel(schedule.level);
    replay_ = std::make_unique<FlightController>(
        FlightController::Platform{*tap_, *messages_, platform_.sound, noRecords_}, platform_.clipDirectory);
    replay_->SetVoiceCadence(goodTickCount);  // the voice as it was
    replay_->SelectLevel(schedule.level);
    pilot_.emplace(schedule);
    kind_ = kind;
    replayTicks_ = 0;
    replay_->StartFlight();
    // Presses due at tick 0 are fed before the first tick.
    FeedDuePresses();
    ShowBanner(banner);
}

void PlaySession::ReplayTick() {
    // A touchdown box shown inside this tick can call EndReplay, StartReplay, Demo or ReplayLink
    // again; the flag makes them back off.
    replayTicking_ = true;
    const TickOutcome outcome = replay_->FlightTick();
    replayTicking_ = false;
    if (outcome == TickOutcome::Stepped) {
        ++replayTicks_;
        // Feeds the presses due before the next tick. Example: after the 5th stepped tick, presses
        // due before tick 6.
        FeedDuePresses();
    } else if (outcome == TickOutcome::TouchedDown) {
        FinishReplay();  // its message has been shown
    }
}

void PlaySession::FeedDuePresses() {
    for (const EnginePress& press : pilot_->DueBefore(replayTicks_ + 1)) {
        replay_->SwitchEngine(press.button);
        platform_.face.ShowEnginePress(press.button);
    }
}

void PlaySession::FinishReplay() {
    if (!Replaying()) return;
    pilot_.reset();
    kind_.reset();
    // An empty banner clears the face's banner and the one the voice still holds.
    ShowBanner(Text(u""));
    // The face shows the player's flight again, readied, with the message,
    // the monitor and the gauge's colour it had before the replay.
    flight_->ResetFlight();
    // Put back after the reset, so the kept lines, monitor and gauge colour are what the face ends
    // with.
    if (before_) tap_->PutBack(*before_);
    before_.reset();
}

void PlaySession::ShowBanner(const Text& banner) {
    // The voice says the banner with the next tick.
    platform_.face.ShowBanner(banner);
    voice_.BannerShown(banner);
}

}  // namespace vesk
