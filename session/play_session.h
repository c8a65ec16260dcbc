// One play session: everything around the flight that a front end would
// otherwise write again. It owns the player's flight and its recorder, the
// new-record step, the record flights and their ✓ marks, the flight log, the
// last flight, replays of every kind and the demo, the pause and its depth,
// the timer's switch and the voice's choices, and it saves in one order:
// the records, then the record flights, then the log, so a failure of a later
// file never costs an earlier one.
//
// A front end implements the core's interfaces and SessionFace, turns clicks,
// keys and its timer into the commands below, and shows what it is told. The
// session knows no toolkit, page or clock.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "flight/flight_controller.h"
#include "flight/flight_schedule.h"
#include "flight/message_box.h"
#include "flight/schedule_pilot.h"
#include "flight/schedule_recorder.h"
#include "flight/sound_player.h"
#include "records/flight_log.h"
#include "records/game_session.h"
#include "records/high_score_table.h"
#include "records/instance_guard.h"
#include "records/new_record.h"
#include "records/record_flight_book.h"
#include "records/record_name_prompt.h"
#include "records/settings_store.h"
#include "session/flight_voice.h"
#include "session/session_face.h"
#include "session/session_texts.h"

namespace vesk {

enum class ReplayKind { LastFlight, RecordFlight, LoggedFlight, Demo, Link };

class PlaySession {
public:
    struct Platform {
        FlightView& view;  // the face the flights draw on
        MessageBoxes& messages;
        RecordNamePrompt& names;
        SoundPlayer& sound;
        SettingsStore& store;
        InstanceGuard& instance;
        SessionFace& face;
        std::unique_ptr<UserTextFile> recordFlights;
        std::unique_ptr<UserTextFile> flightLog;
        std::u16string clipDirectory;  // where godspeed.wav is
        // A page has no exit the player waits for: a record that could not
        // be saved is told of at once rather than at the exit.
        bool tellUnsavedRecord = false;
    };

    // A schedule's text longer than this is no flight the game could fly.
    static constexpr std::size_t kMaxLinkBytes = 1 << 16;

    explicit PlaySession(Platform platform);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Instance check, the records read and verified, the record flights
    // flown headless against them, the log read, the first flight readied.
    StartUpOutcome StartUp();

    // ---- The player's commands: what each control and key runs.
    void Tick();  // the 100 ms timer
    void Start();
    void Engine(EngineButton button);  // nothing while paused
    void Level(int level);
    void Pause();   // pauses a flight in progress, or resumes it
    void Hidden();  // out of sight: a flight in progress pauses until P
    void ReadAll();  // the gauges and the message, said at once
    // Every close request: asks, saves the records, then the record
    // flights. After Close the session takes no more commands.
    ExitDecision Quit();
    // The desktop session ends: saved without asking; `typedName` is the
    // name being typed in an open new-record dialog.
    void SaveForSessionEnd(const std::optional<std::u16string>& typedName);
    // Records from elsewhere (an import), already verified: they replace the
    // table and are saved as an accepted record is. False when not saved.
    bool ReplaceRecords(const HighScoreTable& table);

    // ---- Replays. Each flies on a flight of its own with no records; the
    // player's flight is readied at the replay's level. A flight in progress
    // is never cut short by one.
    void ReplayLast();
    void ReplayRecord(int level);
    void ReplayLogged(std::size_t index);  // oldest first
    // A schedule's text (a link, `--replay`): false, and nothing started,
    // when it is no schedule or is for another play area's height.
    bool ReplayLink(std::string_view text);
    // Whether ReplayLink would take the text, a flight in progress aside.
    bool LinkFits(std::string_view text) const;
    // A flight handed over from outside (a pasted link, a second start)
    // while the player may be flying: during a flight `question` is asked
    // first, and yes gives the flight up. False, and nothing asked, when the
    // text is no flight of this play area.
    bool ReplayHandedOver(std::string_view text, const Text& question);
    void Demo();  // the best landing at the level chosen
    void EndReplay();

    // A box unrelated to the flight (about, help, the log) holds it still
    // while open: the timer stops and goes on with the same flight after.
    class Hold {
    public:
        explicit Hold(PlaySession& session);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        PlaySession& session_;
    };

    // ---- What the front end reads.
    // The flight on the face: a replay's while one flies, else the player's.
    const FlightController& Flight() const;
    const FlightController& PlayerFlight() const { return *flight_; }
    // The replay flying now, or the last one flown; none before the first.
    const FlightController* ReplayFlight() const { return replay_.get(); }
    const HighScoreTable& Records() const { return table_; }
    bool Running() const { return running_; }
    bool Paused() const { return paused_; }
    bool Replaying() const { return pilot_.has_value(); }
    std::optional<ReplayKind> Kind() const { return kind_; }
    std::optional<FlightSchedule> LastFlight() const;
    std::string LastFlightText() const;  // the schedule's text, empty when none
    const FlightLog& Log() const { return log_; }
    FlightLogTable LogTable() const;
    const RecordFlightBook& Book() const { return book_; }
    bool Verified(int level) const { return book_.Verified(level); }
    int PlayAreaHeight() const { return height_; }

private:
    class Tap;
    struct FaceBefore;
    class HeldMessages;
    class HeldNames;

    SessionPlatform Records(bool withFlights);
    void TimerWanted(bool enabled);
    void UpdateTimer();
    void SetPaused(bool paused);
    void PlayerTick();
    void PlayerLanded(std::optional<RecordedFlight> flown, bool newRecord);
    bool SaveRecords();
    void ShowShelf();
    void StartReplay(const FlightSchedule& schedule, std::int16_t goodTickCount, ReplayKind kind, const Text& banner);
    void ReplayTick();
    void FeedDuePresses();
    void FinishReplay();
    void ShowBanner(const Text& banner);

    Platform platform_;
    int height_;
    std::unique_ptr<Tap> tap_;  // the face as the flights see it
    std::unique_ptr<HeldMessages> messages_;
    std::unique_ptr<HeldNames> names_;
    FlightVoice voice_;
    HighScoreTable table_;
    NewRecordStep newRecord_;
    ScheduleRecorder recorder_;
    NoRecords noRecords_;
    std::unique_ptr<FlightController> flight_;
    RecordFlightBook book_;
    FlightLog log_;
    std::optional<RecordedFlight> last_;
    std::optional<Text> lastItem_, lastTold_;

    std::unique_ptr<FlightController> replay_;
    std::optional<SchedulePilot> pilot_;
    std::optional<ReplayKind> kind_;
    std::unique_ptr<FaceBefore> before_;  // the face as the replay found it
    long replayTicks_ = 0;
    bool replayTicking_ = false;  // inside the replay's tick, where its boxes may be open

    bool running_ = false;
    bool timerWanted_ = false;  // as the flight last set it
    bool timerShown_ = false;   // as the front end was told
    int holdDepth_ = 0;
    bool paused_ = false;  // by the player, until P
};

}  // namespace vesk
