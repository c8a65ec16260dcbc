// The main window: the face of the game. It implements what the flight and
// the start-up and exit sequences ask of a window, and forwards every click
// and timer tick to them; it holds no game state of its own.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "flight/flight_controller.h"
#include "flight/engine_button.h"
#include "flight/flight_view.h"
#include "flight/message_box.h"
#include "flight/schedule_recorder.h"
#include "flight/sound_player.h"
#include "records/game_session.h"
#include "records/high_score_table.h"
#include "records/instance_guard.h"
#include "records/new_record.h"
#include "records/record_name_prompt.h"
#include "records/settings_store.h"
#include "ui/main_window_face.h"
#include "ui/translation.h"

class QAction;
class QTimer;

namespace vesk {

class ReplayController;
class FlightVoice;
class KeyCommands;
class NewRecordDialog;
class SoundSwitch;

class MainWindow : public QMainWindow, public FlightView, public MessageBoxes, public RecordNamePrompt {
public:
    struct Platform {
        InstanceGuard& instance;
        SettingsStore& store;
        SoundPlayer& sound;
    };

    explicit MainWindow(Platform platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Instance check, loading and verifying the records, the first flight
    // readied. Run before the window is shown.
    StartUpOutcome StartUp();

    // The flight timer's handler, public so tests can tick without waiting.
    void FlightTimerTick();

    // The player's commands. Each is what its control runs and what its key
    // runs (ui/key_commands.cpp): a key never takes another way in. The
    // flight commands end a replay first. Help has a key (F1) and no control.
    void StartCommand();
    void EngineCommand(EngineButton button);  // nothing while paused
    void LevelCommand(int level);
    void EndReplayCommand();
    void AboutCommand();
    void HelpCommand();
    void FlightLogCommand();  // the flight log, and a replay chosen there
    void PauseCommand();  // pauses a flight in progress, or resumes it
    void SoundCommand();  // switches the voice off or on
    void QuitCommand();   // asks, as the close box does
    void ReadGaugesCommand();  // a screen reader reads the gauges and the message
    // Switches the game's language at once and remembers it.
    void LanguageCommand(Language language);

    // The desktop session is ending (the session manager's commit request):
    // saves the records and the record flights without asking, so the
    // logout is neither asked nor held up. A name being typed in the
    // new-record dialog is saved as typed so far.
    void SaveForSessionEnd();

    bool IsPaused() const { return paused_; }
    bool SoundOn() const;

    // The flight on the face: a replay's while one flies, else the player's.
    const FlightController& Flight() const;
    const HighScoreTable& Records() const { return table_; }
    const MainWindowControls& Controls() const { return face_->Controls(); }
    QTimer* FlightTimer() const { return timer_; }
    QAction* InfoAction() const { return infoAction_; }
    ReplayController& Replays() const { return *replay_; }
    const FlightVoice& Voice() const { return *voice_; }
    QAction* SoundAction() const { return soundAction_; }

    // FlightView
    float PlayAreaHeight() const override;
    float LanderTop() const override;
    void SetLanderTop(float top) override;
    float LanderLeft() const override;
    float LanderHeight() const override;
    void SetLanderVisible(bool visible) override;
    void SetFlameTop(float top) override;
    void SetFlameVisible(bool visible) override;
    void SetWreckTop(float top) override;
    void SetWreckLeft(float left) override;
    void SetWreckVisible(bool visible) override;
    void SetSurfaceTop(float top) override;
    float SurfaceHeight() const override;
    void SetFuelGauge(float percent) override;
    void SetFuelGaugeColour(Colour colour) override;
    void SetMonitor(float percent) override;
    void SetSpeedGauge(float percent) override;
    void SetSpeedGaugeColour(Colour colour) override;
    void ClearStatus() override;
    void PrintStatus(const std::u16string& line) override;
    void SetTimerEnabled(bool enabled) override;
    void SetHighScoreRow(int level, const std::u16string& name, const std::u16string& score) override;

    // MessageBoxes: a modal QMessageBox titled "VESK". Virtual through the
    // interface, so a test can stand in for the player.
    MessageAnswer ShowMessage(const Text& text, MessageIcon icon, MessageButtons buttons) override;

    // RecordNamePrompt: the new-record dialog, modal.
    std::u16string AskRecordName(const Text& congratulation, const std::u16string& scoreText) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Minimising pauses the flight.
    void changeEvent(QEvent* event) override;

private:
    // Holds the flight still while a box unrelated to it is open: the timer
    // stops and restarts on the same flight when the box has closed.
    class FlightPause;

    SessionPlatform Session();
    // The tick of the flight on the face, the player's or a replay's.
    void TickFlightOnFace();
    void SetPaused(bool paused);
    void ShowPauseNotice();
    void ShowSoundSwitch();
    void AddLanguageMenu();
    // The timer runs while the flight wants it, unless the game is paused or
    // a box unrelated to the flight is open.
    void UpdateTimer();

    InstanceGuard& instance_;
    SettingsStore& store_;
    MainWindowFace* face_;
    QTimer* timer_;
    QAction* infoAction_;
    QAction* soundAction_;
    bool timerEnabled_ = false;  // as the flight last set it
    int pauseDepth_ = 0;
    bool paused_ = false;  // by the player, until P
    std::unique_ptr<SoundSwitch> sound_;
    KeyCommands* keys_;
    QPointer<NewRecordDialog> nameDialog_;  // while it is open
    HighScoreTable table_;
    NewRecordStep newRecord_;
    ScheduleRecorder recorder_;
    std::unique_ptr<FlightController> flight_;
    // What a screen reader hears of the flight on the face.
    std::unique_ptr<FlightVoice> voice_;
    // Declared last, so it goes first: its replay flies on the view, the
    // sound and the table above.
    std::unique_ptr<ReplayController> replay_;
};

}  // namespace vesk
