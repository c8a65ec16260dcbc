// Replays in the window: the last flight, each level's record flight, any
// flight of the flight log and the demo's best landing. Each replay flies on a FlightController of its own,
// drawn on the window's face, fed by the autopilot from the window's timer,
// so the lander, gauges, status box, voice and closing message are those of
// the flight itself, and nothing of the player's flight is touched. Its
// landings go to no records: a replay never offers or writes one.
//
// Also marks the records their stored flight proves (the RecordFlightBook
// keeps them) in their high-score rows, keeps the flight log, and tells how
// the last flight ended: in the menu's last-flight item and in the window's
// accessible description, since the success box gives the speed rounded
// down and a landing's score was seen only when it was a record. The window ends a replay before any command of the player's
// (engine, START, level) and on Escape; another replay ends it too.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "flight/flight_controller.h"
#include "flight/flight_schedule.h"
#include "flight/landing_records.h"
#include "flight/schedule_pilot.h"
#include "flight/schedule_recorder.h"
#include "flight/text.h"
#include "records/flight_log.h"
#include "records/high_score_table.h"
#include "records/record_flight_book.h"
#include "records/record_flights.h"
#include "ui/main_window_face.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace vesk {

enum class ReplayKind { LastFlight, RecordFlight, LoggedFlight, Demo, Link };

class ReplayController : public QObject {
public:
    // `platform` is what a replay's flight draws on, tells with and plays
    // through (its records are ignored); `player` is the player's flight.
    ReplayController(QMainWindow& window, const MainWindowControls& controls, FlightController::Platform platform,
                     std::u16string programDirectory, FlightController& player, const HighScoreTable& table,
                     std::unique_ptr<UserTextFile> file, std::unique_ptr<UserTextFile> logFile);
    ~ReplayController() override;

    // After a successful start-up: reads the record flights and flies each
    // headless; a record whose flight lands on its score is marked. Reads
    // the flight log.
    void LoadAndVerifyRecords();
    // Saved at a confirmed exit, after the records (see ConfirmExit).
    RecordFlightBook& Book() { return book_; }
    // Beside the records, whenever they are saved. False when not written.
    bool SaveRecordFlights();

    // The player's flight has touched down as `outcome` says; newRecord
    // when it set its level's record. The flight goes into the flight log.
    void PlayerLanded(RecordedFlight flight, const TouchdownReport& outcome, bool newRecord);

    void ReplayLastFlight();
    // A flight given as its schedule text (`vesk --replay`, a shared link),
    // replayed like the last flight. False, and nothing started, when the
    // text is no schedule or is for another play area's height.
    bool ReplayText(std::string_view text);
    // The last flight as a link to the web page (empty when there is none):
    // the page's address, "#flight=" and the schedule text, URL-encoded.
    QString LastFlightLink() const;
    void ReplayRecordFlight(int level);
    // The flight log's flight `index` (oldest first).
    void ReplayLoggedFlight(std::size_t index);
    void ShowDemo();
    // Ends a running replay and readies the player's flight; nothing otherwise.
    void EndReplay();
    // One tick of the window's timer while a replay flies.
    void Tick();
    // After the language changed: the banner in the new one.
    void Retranslate();

    bool Replaying() const { return pilot_.has_value(); }
    std::optional<ReplayKind> Kind() const { return kind_; }
    // The replay's flight: the one flying now, else the last one flown.
    const FlightController* ReplayFlight() const { return replay_.get(); }
    std::optional<FlightSchedule> LastFlight() const {
        return last_ ? std::optional(last_->schedule) : std::nullopt;
    }
    const RecordFlights& Records() const { return book_.Flights(); }
    const FlightLog& Log() const { return log_; }
    bool Verified(int level) const { return book_.Verified(level); }
    QMenu* Menu() const { return menu_; }
    QAction* LastFlightAction() const { return lastAction_; }
    QAction* CopyLinkAction() const { return copyLinkAction_; }
    QAction* DemoAction() const { return demoAction_; }
    QAction* FlightLogAction() const { return logAction_; }
    QAction* RecordAction(int level) const { return recordActions_[static_cast<std::size_t>(level)]; }
    const QLabel* Banner() const { return banner_; }
    const QWidget* VerifiedMark(int level) const;

private:
    void Start(const FlightSchedule& schedule, std::int16_t goodTickCount, ReplayKind kind, const Text& banner);
    void ShowLastFlight();
    void ShowBanner();
    void FeedDuePresses();
    void Finish();  // the replay's own end, or an interruption
    void ShowVerified();
    void UpdateActions();

    QMainWindow& window_;
    const MainWindowControls& controls_;
    NoRecords noRecords_;
    FlightController::Platform platform_;
    std::u16string programDirectory_;
    FlightController& player_;
    const HighScoreTable& table_;
    RecordFlightBook book_;
    std::optional<RecordedFlight> last_;
    FlightLog log_;

    // The replay flying now, or the last one flown.
    std::unique_ptr<FlightController> replay_;
    std::optional<SchedulePilot> pilot_;
    std::optional<ReplayKind> kind_;
    long replayTicks_ = 0;
    bool ticking_ = false;  // inside the replay's tick, where its boxes may be open

    QMenu* menu_ = nullptr;
    QAction* lastAction_ = nullptr;
    QAction* copyLinkAction_ = nullptr;
    QAction* demoAction_ = nullptr;
    QAction* logAction_ = nullptr;
    std::array<QAction*, kLevelCount> recordActions_{};
    QLabel* banner_ = nullptr;
    Text bannerText_{u""};
    // The last flight's item and the window's description of it, once flown.
    std::optional<Text> lastItem_;
    std::optional<Text> lastTold_;
};

}  // namespace vesk
