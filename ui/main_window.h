// The main window: the face of the game. It draws what the flight and the
// play session tell it (FlightView, SessionFace), opens their boxes, and turns
// every click, key and timer tick into a session command; the game's state
// is the session's.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "flight/engine_button.h"
#include "flight/flight_view.h"
#include "flight/message_box.h"
#include "flight/sound_player.h"
#include "records/instance_guard.h"
#include "records/record_name_prompt.h"
#include "records/settings_store.h"
#include "session/play_session.h"
#include "session/session_face.h"
#include "ui/main_window_face.h"
#include "ui/translation.h"

class QAction;
class QLabel;
class QTimer;

namespace vesk {

class Announcer;
class KeyCommands;
class ReplayMenu;
class NewRecordDialog;
class SoundSwitch;

class MainWindow : public QMainWindow,
                   public FlightView,
                   public MessageBoxes,
                   public RecordNamePrompt,
                   public SessionFace {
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
    // runs (ui/key_commands.cpp): a key never takes another way in. Most
    // are the session's own. Help has a key (F1) and no control.
    void StartCommand();
    void EngineCommand(EngineButton button);  // nothing while paused
    void LevelCommand(int level);
    void EndReplayCommand();
    void ReplayLastCommand();
    // Back where the window was at the last exit (kept in the preferences),
    // on a screen that still exists; the first start keeps its place.
    void PlaceAsBefore();
    // A schedule a second start handed over (vesk --replay): false when it
    // is no flight of this window; else flown soon, after asking when a
    // flight is in progress.
    bool TakeReplay(const std::string& schedule);
    void AboutCommand();
    void HelpCommand();
    void MenuBarCommand();  // the keyboard to the menu bar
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

    bool IsPaused() const { return session_->Paused(); }
    bool SoundOn() const;

    // The flight on the face: a replay's while one flies, else the player's.
    const FlightController& Flight() const { return session_->Flight(); }
    const HighScoreTable& Records() const { return session_->Records(); }
    PlaySession& Play() const { return *session_; }
    const MainWindowControls& Controls() const { return face_->Controls(); }
    QTimer* FlightTimer() const { return timer_; }
    QAction* InfoAction() const { return infoAction_; }
    ReplayMenu& Replays() const { return *replayMenu_; }
    const Announcer& Voice() const { return *announcer_; }
    QAction* SoundAction() const { return soundAction_; }
    const KeyCommands& Keys() const { return *keys_; }
    const QLabel* Banner() const { return banner_; }
    const QWidget* VerifiedMark(int level) const;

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

    // SessionFace
    void ShowPaused(bool paused, const Text& notice) override;
    void ShowLevel(int level) override;
    void ShowBanner(const Text& banner) override;
    void ShowReplays(const ReplayShelf& shelf) override;
    void ShowEnginePress(EngineButton button) override;
    void ShowEngineBurning(bool burning) override;
    void Say(const Text& words) override;
    void GaugeRead(Gauge which, float percent) override;
    std::string LocalTime() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Minimising pauses the flight.
    void changeEvent(QEvent* event) override;

private:
    void ReplayHandedOver(const std::string& schedule);
    void KeepPlace();
    void ShowSoundSwitch();
    void ShowPauseNotice();
    void AddLanguageMenu();

    MainWindowFace* face_;
    QTimer* timer_;
    QAction* infoAction_;
    QAction* soundAction_;
    QLabel* banner_;
    std::unique_ptr<SoundSwitch> sound_;
    KeyCommands* keys_;
    QPointer<NewRecordDialog> nameDialog_;  // while it is open
    std::unique_ptr<Announcer> announcer_;
    std::optional<Text> notice_;  // the pause notice, while paused
    QPointer<QWidget> menuReturnFocus_;  // where the focus was before F10
    Text bannerText_{u""};
    std::unique_ptr<PlaySession> session_;
    ReplayMenu* replayMenu_ = nullptr;
};

}  // namespace vesk
