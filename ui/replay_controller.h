// Replays in the window: the last flight, each level's record flight and the
// demo's best landing, all flown by the autopilot through the window's own
// FlightController from its timer, so the lander, gauges, status box, voice
// and closing message are those of the flight itself. Also writes down every
// flight's schedule (as an observer of the controller's commands), keeps the
// record flights per user and shows which records their flight proves.
//
// A replay never writes and never offers a record: while it flies, the
// controller judges landings against a table no score can beat. Escape, a
// player's engine, START or level input, or another replay ends it and
// readies a normal flight (START then starts it).
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "flight/flight_controller.h"
#include "flight/flight_observer.h"
#include "flight/flight_schedule.h"
#include "flight/message_box.h"
#include "flight/schedule_pilot.h"
#include "records/high_score_table.h"
#include "records/record_flights.h"
#include "ui/main_window_layout.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace vesk {

enum class ReplayKind { LastFlight, RecordFlight, Demo };

class ReplayController : public QObject, public FlightObserver {
public:
    ReplayController(QMainWindow& window, const MainWindowControls& controls, FlightController& flight,
                     HighScoreTable& table, MessageBoxes& messages, std::unique_ptr<RecordFlightsFile> file);
    ~ReplayController() override;

    // After a successful start-up: reads the record flights and flies each
    // headless; a record whose flight lands on its score is marked.
    void LoadAndVerifyRecords();
    // At a confirmed exit, beside the records. False when not written.
    bool SaveRecordFlights();

    void ReplayLastFlight();
    void ReplayRecordFlight(int level);
    void ShowDemo();
    // Ends a running replay and readies a normal flight; nothing otherwise.
    void EndReplay();

    bool Replaying() const { return pilot_.has_value(); }
    std::optional<ReplayKind> Kind() const { return kind_; }
    std::optional<FlightSchedule> LastFlight() const {
        return last_ ? std::optional(last_->schedule) : std::nullopt;
    }
    const RecordFlights& Records() const { return records_; }
    bool Verified(int level) const { return verified_[static_cast<std::size_t>(level)]; }
    QMenu* Menu() const { return menu_; }
    QAction* LastFlightAction() const { return lastAction_; }
    QAction* DemoAction() const { return demoAction_; }
    QAction* RecordAction(int level) const { return recordActions_[static_cast<std::size_t>(level)]; }
    const QLabel* Banner() const { return banner_; }
    const QLabel* VerifiedMark(int level) const { return marks_[static_cast<std::size_t>(level)]; }

    // FlightObserver
    void BeforeCommand(FlightCommand command, int index, const FlightState& before) override;
    void AfterTick(TickOutcome outcome) override;

private:
    struct Recorded {
        FlightSchedule schedule;
        std::int16_t goodTickCount = 0;  // the voice's cadence when it started
    };

    void Start(const FlightSchedule& schedule, std::int16_t goodTickCount, ReplayKind kind, const QString& banner);
    void FeedDuePresses();
    void Finish();  // the replay's own end, or an interruption
    void ShowVerified();
    void UpdateActions();

    QMainWindow& window_;
    const MainWindowControls& controls_;
    FlightController& flight_;
    HighScoreTable& table_;
    MessageBoxes& messages_;
    std::unique_ptr<RecordFlightsFile> file_;
    HighScoreTable unbeatable_;

    // Writing down the flight that flies now.
    std::optional<Recorded> current_;
    std::int16_t scoreBefore_ = 0;  // its level's record when it started
    long ticks_ = 0;
    std::optional<Recorded> last_;

    RecordFlights records_;
    bool recordsChanged_ = false;  // a record set in this run
    std::array<bool, kLevelCount> verified_{};

    // The replay flying now.
    std::optional<SchedulePilot> pilot_;
    std::optional<ReplayKind> kind_;
    long replayTicks_ = 0;
    bool feeding_ = false;
    std::int16_t savedGoodTickCount_ = 0;
    std::int16_t savedLastScore_ = 0;

    QMenu* menu_ = nullptr;
    QAction* lastAction_ = nullptr;
    QAction* demoAction_ = nullptr;
    std::array<QAction*, kLevelCount> recordActions_{};
    QLabel* banner_ = nullptr;
    std::array<QLabel*, kLevelCount> marks_{};
};

}  // namespace vesk
