// The game in a web page: the core's interfaces implemented on the page, and
// the commands the page's controls, keys and timer call. The rules run here,
// in WebAssembly; web/page.js only draws what it is told and forwards input.
//
// The core asks for a message box and waits for the answer, and a browser
// cannot block. Asyncify lets a call into this module sleep at the box while
// the page goes on, and wake up with the answer: the core stays exactly as
// the desktop runs it (no second, resumable shape of the touchdown and the
// start-up to keep in step), at the cost of a larger module. While a call
// sleeps the page makes no other call (page.js holds its input back), as
// the desktop's modal boxes hold the window's keys and clicks.
#include <emscripten.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "flight/demo_landings.h"
#include "flight/flight_controller.h"
#include "flight/flight_schedule.h"
#include "flight/numbers.h"
#include "flight/schedule_pilot.h"
#include "flight/schedule_recorder.h"
#include "layout/face_layout.h"
#include "records/check_value.h"
#include "records/game_session.h"
#include "records/high_score_storage.h"
#include "records/new_record.h"
#include "records/record_flight_book.h"
#include "records/records_section.h"

// ---- What the page offers (web/page.js, as the global veskPage) ----------
// Texts cross as UTF-16 code units in the module's memory.

// clang-format off
EM_JS(void, js_place, (const char* id, int left, int top, int width, int height), {
    veskPage.place(UTF8ToString(id), left, top, width, height);
});
EM_JS(void, js_number, (int what, double value), { veskPage.number(what, value); });
EM_JS(void, js_flag, (int what, int on), { veskPage.flag(what, on); });
EM_JS(void, js_text, (int what, const char16_t* text, int length), {
    veskPage.text(what, String.fromCharCode.apply(null, HEAPU16.subarray(text >> 1, (text >> 1) + length)));
});
EM_JS(void, js_row, (int level, const char16_t* name, int nameLength, const char16_t* score, int scoreLength), {
    veskPage.row(level, String.fromCharCode.apply(null, HEAPU16.subarray(name >> 1, (name >> 1) + nameLength)),
                 String.fromCharCode.apply(null, HEAPU16.subarray(score >> 1, (score >> 1) + scoreLength)));
});
EM_JS(void, js_play, (), { veskPage.play(); });
EM_JS(void, js_engine_shown, (int button), { veskPage.engineShown(button); });
EM_ASYNC_JS(int, js_message, (const char16_t* text, int length, int icon, int buttons), {
    return await veskPage.message(
        String.fromCharCode.apply(null, HEAPU16.subarray(text >> 1, (text >> 1) + length)), icon, buttons);
});
// The name typed goes into `out` (room for `capacity` code units); returns its length.
EM_ASYNC_JS(int, js_ask_name, (const char16_t* congratulation, int congratulationLength, const char16_t* score,
                               int scoreLength, char16_t* out, int capacity), {
    const name = await veskPage.askName(
        String.fromCharCode.apply(null, HEAPU16.subarray(congratulation >> 1, (congratulation >> 1) + congratulationLength)),
        String.fromCharCode.apply(null, HEAPU16.subarray(score >> 1, (score >> 1) + scoreLength)));
    const length = Math.min(name.length, capacity);
    for (let i = 0; i < length; ++i) HEAPU16[(out >> 1) + i] = name.charCodeAt(i);
    return length;
});
EM_ASYNC_JS(void, js_about, (), { await veskPage.about(); });
// A text's source in the page's language, from the catalogue built from
// translations/ (page.js); returns its length, the text is then fetched
// with js_take.
EM_JS(int, js_translate, (const char* context, const char* source), {
    return veskPage.translate(UTF8ToString(context), UTF8ToString(source));
});
EM_ASYNC_JS(int, js_claim_instance, (), { return await veskPage.claimInstance(); });
// localStorage. A read returns the length, -1 when absent; the text is then
// fetched with js_take.
EM_JS(int, js_store_read, (const char16_t* key, int length), {
    return veskPage.storeRead(String.fromCharCode.apply(null, HEAPU16.subarray(key >> 1, (key >> 1) + length)));
});
EM_JS(void, js_take, (char16_t* out), {
    const text = veskPage.storeTaken();
    for (let i = 0; i < text.length; ++i) HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
});
// Writes or, with length -1, removes; false when the browser refused it.
EM_JS(int, js_store_write, (const char16_t* key, int keyLength, const char16_t* value, int length), {
    const name = String.fromCharCode.apply(null, HEAPU16.subarray(key >> 1, (key >> 1) + keyLength));
    const text = length < 0 ? null : String.fromCharCode.apply(null, HEAPU16.subarray(value >> 1, (value >> 1) + length));
    return veskPage.storeWrite(name, text) ? 1 : 0;
});
// clang-format on

namespace vesk {
namespace {

// What js_number, js_flag and js_text set; page.js has the same list.
enum Number { kLanderTop, kFlameTop, kWreckTop, kWreckLeft, kSurfaceTop, kFuel, kFuelColour, kMonitorPercent, kSpeed,
              kSpeedColour };
enum Flag { kLanderShown, kFlameShown, kWreckShown, kTimerRuns, kPaused, kVoiceOn, kVerified0, kVerified1,
            kVerified2, kLastFlightKept, kRecordFlight0, kRecordFlight1, kRecordFlight2, kLevelChosen0,
            kLevelChosen1, kLevelChosen2, kStopped };
enum PageText { kStatusText, kBanner, kStoppedNote, kExported };

void Send(PageText what, const std::u16string& text) { js_text(what, text.data(), static_cast<int>(text.size())); }

// The text in the page's language, arguments filled in, as the window's
// Translated (ui/translation.h) renders it.
std::u16string Translated(const Text& text) {
    std::vector<std::u16string> args;
    for (const Text& arg : text.args) args.push_back(Translated(arg));
    if (text.source.context == nullptr) return args.empty() ? text.literal : FillArguments(text.literal, args);
    std::u16string pattern(static_cast<std::size_t>(js_translate(text.source.context, text.source.source)), u'\0');
    js_take(pattern.data());
    return FillArguments(pattern, args);
}

std::u16string FromAscii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::string ToAscii(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) out += unit < 0x80 ? static_cast<char>(unit) : '?';
    return out;
}

// ---- The core's interfaces --------------------------------------------------

// The face as the flight sees it. Values read back are those last written,
// and each change goes to the page at once.
class WebView final : public FlightView {
public:
    float PlayAreaHeight() const override { return kHeight; }
    float LanderTop() const override { return landerTop_; }
    void SetLanderTop(float top) override { Set(landerTop_, top, kLanderTop); }
    float LanderLeft() const override { return static_cast<float>(layout::Px(layout::kLanderSprite.left)); }
    float LanderHeight() const override { return static_cast<float>(layout::Px(layout::kLanderSprite.height)); }
    void SetLanderVisible(bool visible) override { js_flag(kLanderShown, visible); }
    void SetFlameTop(float top) override { Set(flameTop_, top, kFlameTop); }
    void SetFlameVisible(bool visible) override { js_flag(kFlameShown, visible); }
    void SetWreckTop(float top) override { Set(wreckTop_, top, kWreckTop); }
    void SetWreckLeft(float left) override { Set(wreckLeft_, left, kWreckLeft); }
    void SetWreckVisible(bool visible) override { js_flag(kWreckShown, visible); }
    void SetSurfaceTop(float top) override { Set(surfaceTop_, top, kSurfaceTop); }
    float SurfaceHeight() const override { return static_cast<float>(layout::Px(layout::kSurfaceSprite.height)); }
    void SetFuelGauge(float percent) override { js_number(kFuel, percent); }
    void SetFuelGaugeColour(Colour colour) override { js_number(kFuelColour, colour); }
    void SetMonitor(float percent) override { js_number(kMonitorPercent, percent); }
    void SetSpeedGauge(float percent) override { js_number(kSpeed, percent); }
    void SetSpeedGaugeColour(Colour colour) override { js_number(kSpeedColour, colour); }
    // A tick clears the box and prints its line again: the page is told
    // once the command is over, so its live region speaks only a new line.
    void ClearStatus() override { status_.clear(); }
    void PrintStatus(const std::u16string& line) override { status_ += line; }
    void SetTimerEnabled(bool enabled) override;
    void SetHighScoreRow(int level, const std::u16string& name, const std::u16string& score) override {
        if (IsLevel(level)) {
            js_row(level, name.data(), static_cast<int>(name.size()), score.data(), static_cast<int>(score.size()));
        }
    }

    void FlushStatus() {
        if (status_ != shown_) Send(kStatusText, shown_ = status_);
    }

    static constexpr float kHeight = static_cast<float>(layout::Px(layout::kPlayArea.height));

private:
    void Set(float& field, float value, Number what) {
        field = value;
        js_number(what, value);
    }

    float landerTop_ = 0, flameTop_ = 0, wreckTop_ = 0, wreckLeft_ = 0, surfaceTop_ = 0;
    std::u16string status_, shown_;
};

class WebMessages final : public MessageBoxes {
public:
    explicit WebMessages(WebView& view) : view_(view) {}
    MessageAnswer ShowMessage(const Text& text, MessageIcon icon, MessageButtons buttons) override;

private:
    WebView& view_;
};

class WebSound final : public SoundPlayer {
public:
    bool on = true;
    void Play(const std::u16string&) override {
        if (on) js_play();
    }
};

// localStorage: the application, section and key of the desktop's store
// make one entry's name ("TAV/VESK/HSL").
class WebStore final : public SettingsStore {
public:
    std::u16string Read(const std::u16string& application, const std::u16string& section, const std::u16string& key,
                        const std::u16string& fallback) override {
        return Stored(application + u"/" + section + u"/" + key).value_or(fallback);
    }
    void Write(const std::u16string& application, const std::u16string& section, const std::u16string& key,
               const std::u16string& value) override {
        Put(application + u"/" + section + u"/" + key, value);
    }
    // All or nothing: each value is written and read back; on any refusal
    // or difference the values as they were are put back.
    bool Commit() override {
        std::map<std::u16string, std::optional<std::u16string>> before;
        for (const auto& [key, value] : pending_) before[key] = Stored(key);
        bool ok = true;
        for (const auto& [key, value] : pending_) {
            ok = ok && js_store_write(key.data(), static_cast<int>(key.size()), value.data(),
                                      static_cast<int>(value.size())) != 0;
            ok = ok && Stored(key) == value;
        }
        if (!ok) {
            for (const auto& [key, value] : before) {
                js_store_write(key.data(), static_cast<int>(key.size()), value ? value->data() : nullptr,
                               value ? static_cast<int>(value->size()) : -1);
            }
        }
        pending_.clear();
        return ok;
    }

    // An entry by its whole name; nullopt when absent.
    std::optional<std::u16string> Stored(const std::u16string& name) {
        const int length = js_store_read(name.data(), static_cast<int>(name.size()));
        if (length < 0) return std::nullopt;
        std::u16string text(static_cast<std::size_t>(length), u'\0');
        js_take(text.data());
        return text;
    }
    // Written at the next Commit.
    void Put(const std::u16string& name, const std::u16string& value) { pending_[name] = value; }

private:
    std::map<std::u16string, std::u16string> pending_;
};

// The record flights, one localStorage entry beside the records, named
// as the desktop's file.
class WebRecordFlightsFile final : public UserTextFile {
public:
    explicit WebRecordFlightsFile(WebStore& store) : store_(store) {}
    std::optional<std::string> Load(std::size_t maxBytes) override {
        const std::optional<std::u16string> text = store_.Stored(kName);
        if (!text) return std::nullopt;
        std::string out = ToAscii(*text);
        if (out.size() > maxBytes + 1) out.resize(maxBytes + 1);
        return out;
    }
    bool Save(const std::string& text) override {
        store_.Put(kName, FromAscii(text));
        return store_.Commit();
    }

private:
    static constexpr char16_t kName[] = u"TAV-VESK-record-flights";
    WebStore& store_;
};

// One game per browser: the Web Locks API, held for the page's life.
class WebInstanceGuard final : public InstanceGuard {
public:
    bool AnotherInstanceRunning() override { return js_claim_instance() == 0; }
};

// ---- The game ---------------------------------------------------------------

const std::array<TextSource, kLevelCount> kDemoBanners = {
    VESK_TEXT("Replays", "▶ デモ 初級 (%1点)"), VESK_TEXT("Replays", "▶ デモ 中級 (%1点)"),
    VESK_TEXT("Replays", "▶ デモ 上級 (%1点)")};
const std::array<TextSource, kLevelCount> kRecordFlightBanners = {
    VESK_TEXT("Replays", "▶ 記録飛行 初級"), VESK_TEXT("Replays", "▶ 記録飛行 中級"),
    VESK_TEXT("Replays", "▶ 記録飛行 上級")};
const std::u16string kVoiceKey = u"voice";

class Game final : public RecordNamePrompt {
public:
    Game()
        : messages_(view_),
          newRecord_(table_, *this, view_),
          recorder_(static_cast<int>(WebView::kHeight)),
          flight_({view_, messages_, sound_, newRecord_}, u"."),
          replayPlatform_{view_, messages_, sound_, noRecords_},
          book_(std::make_unique<WebRecordFlightsFile>(store_), static_cast<int>(WebView::kHeight)) {
        flight_.SetObserver(&recorder_);
    }

    // What the page shows of the game, placed from the layout table.
    static void PlaceFace();

    StartUpOutcome StartUp() {
        const std::u16string voice = store_.Read(u"vesk", u"preferences", kVoiceKey, u"on");
        sound_.on = voice != u"off";
        js_flag(kVoiceOn, sound_.on);
        const StartUpOutcome outcome = vesk::StartUp(Session(), table_, flight_);
        if (outcome == StartUpOutcome::Run) {
            book_.Load(table_);
            ShowReplays();
            ShowLevel(flight_.State().CurrentLevel);
        } else {
            // The desktop ends here; a page stays, saying why it does not play.
            Stop(outcome == StartUpOutcome::AnotherInstance
                     ? VESK_TEXT("Web", "VESK はこのブラウザーの別のタブで動いています。このタブでは遊べません。")
                     : VESK_TEXT("Web", "記録が正しくないため、遊べません。"
                                        "このサイトのデータを消去すると、記録なしで始められます。"));
        }
        running_ = outcome == StartUpOutcome::Run;
        return outcome;
    }

    // ---- The player's commands: what each control and its key run.

    void Tick() {
        if (!running_) return;
        if (Replaying()) {
            ReplayTick();
            return;
        }
        const int recordsBefore = newRecord_.RecordsSet();
        if (flight_.FlightTick() != TickOutcome::TouchedDown) return;
        if (std::optional<RecordedFlight> flown = recorder_.TakeFinished()) {
            const bool newRecord = newRecord_.RecordsSet() != recordsBefore;
            if (newRecord) {
                book_.RecordSet(flown->schedule, table_);
                SaveRecords();
            }
            last_ = std::move(*flown);
            ShowReplays();
        }
    }

    void Start() {
        if (!running_) return;
        EndReplay();
        flight_.StartFlight();
    }

    void Engine(EngineButton button) {
        if (!running_ || paused_) return;
        EndReplay();
        flight_.SwitchEngine(button);
    }

    void Level(int level) {
        if (!running_ || !IsLevel(level)) return;
        EndReplay();
        ShowLevel(level);
        flight_.SelectLevel(level);
    }

    void Pause() {
        if (!running_) return;
        if (!paused_ && Flight().State().Started == 0) return;  // no flight in progress
        SetPaused(!paused_);
    }

    // The page went out of sight: a flight in progress pauses, and stays
    // paused when the page comes back, until P.
    void Hidden() {
        if (running_ && Flight().State().Started != 0) SetPaused(true);
    }

    void Voice() {
        sound_.on = !sound_.on;
        store_.Write(u"vesk", u"preferences", kVoiceKey, sound_.on ? u"on" : u"off");
        store_.Commit();  // a preference the browser refuses is only a preference
        js_flag(kVoiceOn, sound_.on);
    }

    void About() {
        FlightPause pause(*this);
        js_about();
    }

    void Quit() {
        if (!running_) return;
        ExitDecision decision;
        {
            FlightPause pause(*this);
            decision = ConfirmExit(Session(), table_);
        }
        if (decision != ExitDecision::Close) return;
        if (!book_.Save()) {
            messages_.ShowMessage(VESK_TEXT("Web", "記録飛行のリプレイを保存できませんでした。\r\n"
                                                   "記録そのものは保存してあります。"),
                                  MessageIcon::Information, MessageButtons::Ok);
        }
        running_ = false;
        view_.SetTimerEnabled(false);
        Stop(VESK_TEXT("Web", "ザンテオゲームを終了しました。ページを読み込み直すと、また遊べます。"));
    }

    // ---- Replays: the last flight, each record flight, the demo, a link.

    void ReplayLast() {
        if (running_ && last_) {
            StartReplay(last_->schedule, last_->goodTickCount, VESK_TEXT("Replays", "▶ リプレイ中 (R)"));
        }
    }

    void ReplayRecord(int level) {
        if (!running_ || !IsLevel(level)) return;
        const auto& schedule = book_.Flights().byLevel[static_cast<std::size_t>(level)];
        if (schedule) {
            StartReplay(*schedule, flight_.State().GoodTickCount,
                        kRecordFlightBanners[static_cast<std::size_t>(level)]);
        }
    }

    void Demo() {
        if (!running_ || flight_.State().Started != 0 || replayTicking_) return;
        const int level = flight_.State().CurrentLevel;
        const DemoLanding* demo = IsLevel(level) ? FindDemoLanding(level, static_cast<int>(WebView::kHeight)) : nullptr;
        const ScheduleParse parsed = demo ? ParseScheduleText(demo->schedule) : ScheduleParse{};
        if (!parsed.schedule) {
            messages_.ShowMessage(VESK_TEXT("Replays", "この画面の高さに合うデモ飛行はありません。"),
                                  MessageIcon::Information, MessageButtons::Ok);
            return;
        }
        StartReplay(*parsed.schedule, flight_.State().GoodTickCount,
                    Text(kDemoBanners[static_cast<std::size_t>(level)], {IntegerText(demo->score)}));
    }

    // A flight shared as a link: flown like a replay, so it can never set a
    // record. A text that is no schedule, or one for another play area,
    // is refused.
    void ReplayLink(const std::string& text) {
        if (!running_) return;
        const ScheduleParse parsed = ParseScheduleText(text, 1 << 16);
        if (!parsed.schedule || parsed.schedule->height != static_cast<int>(WebView::kHeight)) {
            messages_.ShowMessage(VESK_TEXT("Web", "このリンクの飛行は再生できません。"), MessageIcon::Information,
                                  MessageButtons::Ok);
            return;
        }
        StartReplay(*parsed.schedule, flight_.State().GoodTickCount, VESK_TEXT("Replays", "▶ リンクの飛行"));
    }

    void EndReplay() {
        if (replayTicking_) return;  // its touchdown's box is open: it ends itself
        FinishReplay();
    }

    std::string LastFlightText() const { return last_ ? ScheduleText(last_->schedule) : std::string(); }

    // ---- Moving records between browsers and the desktop: the [VESK]
    // section of TAV.ini.

    std::u16string ExportRecords() {
        HighScoreTable stored;
        LoadHighScores(store_, stored);
        return RecordsSectionText(stored);
    }

    // A file that does not verify (or holds no [VESK] section) is refused
    // and changes nothing. One that does replaces the records, here and in
    // the browser's store, as a confirmed exit would save them.
    void ImportRecords(const std::u16string& text) {
        if (!running_) return;
        std::optional<HighScoreTable> imported = ParseRecordsSection(text);
        if (!imported) {
            messages_.ShowMessage(VESK_TEXT("Web", "記録のファイルが正しくないため、読み込みませんでした。\r\n"
                                                   "記録は変わっていません。"),
                                  MessageIcon::Exclamation, MessageButtons::Ok);
            return;
        }
        table_ = *imported;
        book_.Load(table_);
        ShowHighScores(table_, view_);
        ShowReplays();
        SaveRecords();
        messages_.ShowMessage(VESK_TEXT("Web", "記録を読み込みました。"), MessageIcon::Information,
                              MessageButtons::Ok);
    }

    // RecordNamePrompt: the new-record dialog.
    std::u16string AskRecordName(const Text& congratulationText, const std::u16string& scoreText) override {
        const std::u16string congratulation = Translated(congratulationText);
        FlightPause pause(*this);
        view_.FlushStatus();
        std::array<char16_t, kMaxNameLength> name{};
        const int length = js_ask_name(congratulation.data(), static_cast<int>(congratulation.size()),
                                       scoreText.data(), static_cast<int>(scoreText.size()), name.data(),
                                       kMaxNameLength);
        return std::u16string(name.data(), static_cast<std::size_t>(length));
    }

    void TimerEnabled(bool enabled) {
        timerEnabled_ = enabled;
        if (!enabled) SetPaused(false);  // the flight has ended or been reset
        UpdateTimer();
    }

    void AfterCommand() { view_.FlushStatus(); }

    // The page's language changed: what the module put into words, again.
    void Retranslate() {
        Send(kBanner, Translated(banner_));
        if (stoppedNote_) Send(kStoppedNote, Translated(*stoppedNote_));
    }

private:
    class FlightPause {
    public:
        explicit FlightPause(Game& game) : game_(game) {
            ++game_.pauseDepth_;
            game_.UpdateTimer();
        }
        ~FlightPause() {
            --game_.pauseDepth_;
            game_.UpdateTimer();
        }
        FlightPause(const FlightPause&) = delete;
        FlightPause& operator=(const FlightPause&) = delete;

    private:
        Game& game_;
    };

    SessionPlatform Session() { return SessionPlatform{instance_, store_, messages_, view_}; }

    const FlightController& Flight() const { return Replaying() ? *replay_ : flight_; }
    bool Replaying() const { return pilot_.has_value(); }

    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        js_flag(kPaused, paused);
        UpdateTimer();
    }

    void UpdateTimer() { js_flag(kTimerRuns, timerEnabled_ && pauseDepth_ == 0 && !paused_); }

    void ShowLevel(int level) {
        for (int l = 0; l < kLevelCount; ++l) js_flag(kLevelChosen0 + l, l == level);
    }

    void ShowReplays() {
        js_flag(kLastFlightKept, last_.has_value());
        for (int level = 0; level < kLevelCount; ++level) {
            js_flag(kVerified0 + level, book_.Verified(level));
            js_flag(kRecordFlight0 + level, book_.Flights().byLevel[static_cast<std::size_t>(level)].has_value());
        }
    }

    // The records as a confirmed exit saves them. A page has no exit to wait
    // for, so they are saved when a landing has set one, or come in by an
    // import.
    void SaveRecords() {
        table_.CheckValue = ComputeCheckValue(table_);
        const bool saved = SaveHighScores(store_, table_) && book_.Save();
        if (!saved) {
            messages_.ShowMessage(VESK_TEXT("Web", "記録を保存できませんでした。"), MessageIcon::Critical,
                                  MessageButtons::Ok);
        }
    }

    // The game stops in the page, saying why.
    void Stop(const Text& note) {
        js_flag(kStopped, 1);
        stoppedNote_ = note;
        Send(kStoppedNote, Translated(note));
    }

    void StartReplay(const FlightSchedule& schedule, std::int16_t goodTickCount, const Text& banner) {
        // A flight the player is flying is never cut short by a replay.
        if (flight_.State().Started != 0 || replayTicking_) return;
        FinishReplay();
        ShowLevel(schedule.level);
        flight_.SelectLevel(schedule.level);
        replay_ = std::make_unique<FlightController>(replayPlatform_, u".");
        replay_->SetVoiceCadence(goodTickCount);
        replay_->SelectLevel(schedule.level);
        pilot_.emplace(schedule);
        replayTicks_ = 0;
        replay_->StartFlight();
        FeedDuePresses();
        banner_ = banner;
        Send(kBanner, Translated(banner));
    }

    void ReplayTick() {
        replayTicking_ = true;
        const TickOutcome outcome = replay_->FlightTick();
        replayTicking_ = false;
        if (outcome == TickOutcome::Stepped) {
            ++replayTicks_;
            FeedDuePresses();
        } else if (outcome == TickOutcome::TouchedDown) {
            FinishReplay();
        }
    }

    void FeedDuePresses() {
        for (const EnginePress& press : pilot_->DueBefore(replayTicks_ + 1)) {
            replay_->SwitchEngine(press.button);
            js_engine_shown(press.button == EngineButton::On ? 0 : 1);
        }
    }

    void FinishReplay() {
        if (!Replaying()) return;
        pilot_.reset();
        banner_ = Text(u"");
        Send(kBanner, u"");
        flight_.ResetFlight();
    }

    WebView view_;
    WebMessages messages_;
    WebSound sound_;
    WebStore store_;
    WebInstanceGuard instance_;
    HighScoreTable table_;
    NewRecordStep newRecord_;
    ScheduleRecorder recorder_;
    FlightController flight_;
    NoRecords noRecords_;
    FlightController::Platform replayPlatform_;
    RecordFlightBook book_;
    std::optional<RecordedFlight> last_;
    std::unique_ptr<FlightController> replay_;
    std::optional<SchedulePilot> pilot_;
    long replayTicks_ = 0;
    bool replayTicking_ = false;
    bool timerEnabled_ = false;
    int pauseDepth_ = 0;
    bool paused_ = false;
    bool running_ = false;
    Text banner_{u""};
    std::optional<Text> stoppedNote_;
};

Game* game = nullptr;

void WebView::SetTimerEnabled(bool enabled) {
    if (game != nullptr) game->TimerEnabled(enabled);
}

MessageAnswer WebMessages::ShowMessage(const Text& message, MessageIcon icon, MessageButtons buttons) {
    const std::u16string text = Translated(message);
    view_.FlushStatus();  // the box shows over the flight as it stands
    const int answer = js_message(text.data(), static_cast<int>(text.size()), static_cast<int>(icon),
                                  static_cast<int>(buttons));
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return answer == 1 ? MessageAnswer::Yes : MessageAnswer::No;
}

void Place(const char* id, const layout::TwipsBox& box) {
    js_place(id, layout::Px(box.left), layout::Px(box.top), layout::Px(box.width), layout::Px(box.height));
}

void Game::PlaceFace() {
    using namespace layout;
    Place("face", kClient);
    Place("Label2", kTitle);
    Place("Picture1", kPlayArea);
    Place("Image4", kPlanet);
    Place("Command2_0", kEngineOn);
    Place("Command2_1", kEngineOff);
    Place("Label1_2", kEngineCaption);
    Place("Command1", kStart);
    Place("Frame1", kLevelFrame);
    static const char* const options[kLevelCount] = {"SSOption1_0", "SSOption1_1", "SSOption1_2"};
    for (int level = 0; level < kLevelCount; ++level) Place(options[level], kLevelOptions[level]);
    Place("SSPanel2", kMonitor);
    Place("Label1_3", kMonitorCaption);
    Place("Label3_0", kFuelFull);
    Place("Label3_1", kFuelHalf);
    Place("Label3_2", kFuelEmpty);
    Place("SSPanel1", kFuelGauge);
    Place("SSPanel3", kSpeedGauge);
    Place("Label3_3", kSpeedFast);
    Place("Label3_4", kSpeedSlow);
    Place("Label1_0", kFuelCaption);
    Place("Label1_1", kSpeedCaption);
    Place("Picture2", kStatus);
    Place("Label1_4", kStatusCaption);
    Place("Label1_6", kHighScoreCaption);
    static const char* const rowIds[kLevelCount][5] = {
        {"Label4_0", "Label5_0", "Label7_0", "Label6_0", "Label8_0"},
        {"Label4_1", "Label5_1", "Label7_1", "Label6_1", "Label8_1"},
        {"Label4_2", "Label5_2", "Label7_2", "Label6_2", "Label8_2"},
    };
    for (int level = 0; level < kLevelCount; ++level) {
        const HighScoreRowBoxes& row = kHighScoreRows[level];
        Place(rowIds[level][0], row.caption);
        Place(rowIds[level][1], row.nameTag);
        Place(rowIds[level][2], row.name);
        Place(rowIds[level][3], row.scoreTag);
        Place(rowIds[level][4], row.score);
    }
    Place("outlineEngine", kEngineOutline);
    Place("outlineGauges", kGaugesOutline);
    Place("outlineHighScores", kHighScoresOutline);
    static const char* const lines[] = {"lineGauges", "lineRow1", "lineRow2"};
    for (std::size_t i = 0; i < kFaceLines.size(); ++i) {
        const TwipsLine& line = kFaceLines[i];
        js_place(lines[i], Px(line.from.x), Px(line.from.y), Px(line.to.x) - Px(line.from.x) + 1,
                 Px(line.to.y) - Px(line.from.y) + 1);
    }
    Place("surface", kSurfaceSprite);
    Place("flame", kFlameSprite);
    Place("lander", kLanderSprite);
    Place("wreck", kWreckSprite);
    Place("Form3", kAboutBox);
    Place("Form3_Label1_0", kAboutTitle);
    Place("Form3_Label1_1", kAboutVersion);
    Place("Form3_Command1", kAboutOk);
    Place("Form3_planet", kAboutPlanet);
    Place("Form3_frame", kAboutFrame);
    Place("Form2", kRecordDialog);
    Place("Form2_Label1_0", kRecordCongratulation);
    Place("Form2_Label1_1", kRecordScoreTag);
    Place("Form2_Label1_3", kRecordScore);
    Place("Form2_Label1_2", kRecordNameTag);
    Place("Form2_Label2", kRecordHint);
    Place("Form2_Command1", kRecordOk);
    Place("Form2_Text1", kRecordName);
    Place("Form2_planet", kRecordPlanet);
}

// UTF-8 from the page as UTF-16; a byte that starts no whole character is
// U+FFFD.
std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t extra = byte < 0x80 ? 0 : byte >= 0xF8 ? 4 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2
                                  : byte >= 0xC0 ? 1 : 4;
        if (extra == 4 || i + extra >= text.size()) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        char32_t code = extra == 0 ? byte : byte & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        i += extra + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

}  // namespace
}  // namespace vesk

using vesk::game;

// ---- What the page calls ------------------------------------------------------
// Each returns once the command is over, after any box it opened has closed.

extern "C" {

EMSCRIPTEN_KEEPALIVE void vesk_place_face() { vesk::Game::PlaceFace(); }

// 0 run, 1 another tab has the game, 2 the records were refused.
EMSCRIPTEN_KEEPALIVE int vesk_start_up() {
    static vesk::Game instance;
    game = &instance;
    const vesk::StartUpOutcome outcome = game->StartUp();
    game->AfterCommand();
    switch (outcome) {
        case vesk::StartUpOutcome::Run: return 0;
        case vesk::StartUpOutcome::AnotherInstance: return 1;
        case vesk::StartUpOutcome::RefusedTable: return 2;
    }
    return 2;
}

#define VESK_COMMAND(name, call)              \
    EMSCRIPTEN_KEEPALIVE void name() {        \
        if (game == nullptr) return;          \
        game->call;                           \
        game->AfterCommand();                 \
    }

VESK_COMMAND(vesk_tick, Tick())
VESK_COMMAND(vesk_start, Start())
VESK_COMMAND(vesk_engine_on, Engine(vesk::EngineButton::On))
VESK_COMMAND(vesk_engine_off, Engine(vesk::EngineButton::Off))
VESK_COMMAND(vesk_pause, Pause())
VESK_COMMAND(vesk_hidden, Hidden())
VESK_COMMAND(vesk_voice, Voice())
VESK_COMMAND(vesk_about, About())
VESK_COMMAND(vesk_quit, Quit())
VESK_COMMAND(vesk_replay_last, ReplayLast())
VESK_COMMAND(vesk_demo, Demo())
VESK_COMMAND(vesk_end_replay, EndReplay())
VESK_COMMAND(vesk_retranslate, Retranslate())

EMSCRIPTEN_KEEPALIVE void vesk_level(int level) {
    if (game == nullptr) return;
    game->Level(level);
    game->AfterCommand();
}

EMSCRIPTEN_KEEPALIVE void vesk_replay_record(int level) {
    if (game == nullptr) return;
    game->ReplayRecord(level);
    game->AfterCommand();
}

EMSCRIPTEN_KEEPALIVE void vesk_replay_link(const char* text) {
    if (game == nullptr) return;
    game->ReplayLink(text);
    game->AfterCommand();
}

// The last flight's schedule text, empty when there is none; valid until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* vesk_last_flight() {
    static std::string text;
    text = game != nullptr ? game->LastFlightText() : std::string();
    return text.c_str();
}

// The [VESK] section as stored, handed to the page as a text.
EMSCRIPTEN_KEEPALIVE void vesk_export_records() {
    if (game != nullptr) vesk::Send(vesk::kExported, game->ExportRecords());
}

// A records file's text, UTF-8.
EMSCRIPTEN_KEEPALIVE void vesk_import_records(const char* text) {
    if (game == nullptr) return;
    game->ImportRecords(vesk::FromUtf8(text));
    game->AfterCommand();
}

}  // extern "C"
