#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSessionManager>
#include <QTimer>

#include "records/check_value.h"
#include "records/high_score_storage.h"
#include "ui/about_box.h"
#include "ui/art.h"
#include "ui/flight_log_dialog.h"
#include "ui/flight_voice.h"
#include "ui/gauge_panel.h"
#include "ui/help_box.h"
#include "ui/high_score_row.h"
#include "ui/key_commands.h"
#include "ui/new_record_dialog.h"
#include "ui/play_area.h"
#include "platform/code_units.h"
#include "platform/program_files.h"
#include "platform/qt_user_text_file.h"
#include "ui/replay_controller.h"
#include "platform/sound_switch.h"
#include "platform/preferences.h"
#include "ui/status_box.h"
#include "ui/translation.h"
#include "ui/twips_layout.h"

namespace vesk {

namespace {

constexpr int kFlightTimerMs = 100;

const TextSource kPausedNotice = VESK_TEXT("MainWindow", "一時停止 — P で再開");

QColor ToQColor(Colour colour) { return QColor::fromRgb(static_cast<QRgb>(colour)); }

QMessageBox::Icon ToQIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

class MainWindow::FlightPause {
public:
    explicit FlightPause(MainWindow& window) : window_(window) {
        ++window_.pauseDepth_;
        window_.UpdateTimer();
    }
    ~FlightPause() {
        --window_.pauseDepth_;
        window_.UpdateTimer();
    }
    FlightPause(const FlightPause&) = delete;
    FlightPause& operator=(const FlightPause&) = delete;

private:
    MainWindow& window_;
};

MainWindow::MainWindow(Platform platform, QWidget* parent)
    : QMainWindow(parent),
      instance_(platform.instance),
      store_(platform.store),
      face_(new MainWindowFace(this)),
      timer_(new QTimer(this)),
      infoAction_(nullptr),
      soundAction_(nullptr),
      sound_(std::make_unique<SoundSwitch>(platform.sound, SoundSwitch::DefaultPreferencesFile())),
      keys_(nullptr),
      newRecord_(table_, *this, *this),
      recorder_(static_cast<int>(face_->Controls().playArea->height())) {
    setWindowTitle(QStringLiteral("VESK"));
    setWindowIcon(PlanetIcon());
    // A fixed dialog-like frame: close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(face_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(Px(132), Px(684));

    // Menu-bar items act themselves; they have no menus. A face that has
    // the kana and kanji, already loaded for the level buttons, rather than
    // a fallback hunt through every installed font.
    menuBar()->setFont(LayoutFont(kPGothicFamily, 9));
    infoAction_ = SetText(menuBar()->addAction(QString()), VESK_TEXT("MainWindow", "情報"));
    infoAction_->setObjectName(QStringLiteral("info"));
    connect(infoAction_, &QAction::triggered, this, &MainWindow::AboutCommand);
    // The voice's switch: checked while the voice is on. A menu bar draws no
    // check mark, so the caption says it too.
    soundAction_ = menuBar()->addAction(QString());
    soundAction_->setObjectName(QStringLiteral("sound"));
    soundAction_->setCheckable(true);
    soundAction_->setChecked(sound_->IsOn());
    ShowSoundSwitch();
    connect(soundAction_, &QAction::toggled, this, [this](bool on) {
        sound_->SetOn(on);
        ShowSoundSwitch();
    });

    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(kFlightTimerMs);
    connect(timer_, &QTimer::timeout, this, &MainWindow::FlightTimerTick);

    const std::u16string clipDirectory = ClipDirectory(QCoreApplication::applicationDirPath()).toStdU16String();
    const FlightController::Platform flightPlatform{*this, *this, *sound_, newRecord_};
    flight_ = std::make_unique<FlightController>(flightPlatform, clipDirectory);
    flight_->SetObserver(&recorder_);

    const MainWindowControls& controls = face_->Controls();
    replay_ = std::make_unique<ReplayController>(*this, controls, flightPlatform, clipDirectory, *flight_, table_,
                                                 std::make_unique<QtUserTextFile>(kRecordFlightsFileName),
                                                 std::make_unique<QtUserTextFile>(kFlightLogFileName));
    voice_ = std::make_unique<FlightVoice>(controls, controls.playArea->findChild<QLabel*>(QStringLiteral("replayBanner")),
                                           face_);
    SetAccessibleDescription(controls.status, VESK_TEXT("MainWindow", "G で計器とメッセージを読み上げ"));
    connect(replay_->FlightLogAction(), &QAction::triggered, this, &MainWindow::FlightLogCommand);
    AddLanguageMenu();
    connect(controls.start, &QPushButton::clicked, this, &MainWindow::StartCommand);
    connect(controls.engine[0], &QPushButton::clicked, this, [this] { EngineCommand(EngineButton::On); });
    connect(controls.engine[1], &QPushButton::clicked, this, [this] { EngineCommand(EngineButton::Off); });
    // Clicking the level already selected resets the flight too.
    connect(controls.levelGroup, &QButtonGroup::idClicked, this, &MainWindow::LevelCommand);

    keys_ = new KeyCommands(this);
    BindMainWindowKeys(*keys_, *this);

    // No question at a logout: the session manager must not be held up.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SaveForSessionEnd(); });
}

MainWindow::~MainWindow() {
    // The keys go first: they call into the window.
    delete keys_;
}

SessionPlatform MainWindow::Session() { return SessionPlatform{instance_, store_, *this, *this, &replay_->Book()}; }

StartUpOutcome MainWindow::StartUp() {
    const StartUpOutcome outcome = vesk::StartUp(Session(), table_, *flight_);
    if (outcome == StartUpOutcome::Run) replay_->LoadAndVerifyRecords();
    return outcome;
}

const FlightController& MainWindow::Flight() const {
    const FlightController* replay = replay_->ReplayFlight();
    return replay_->Replaying() && replay != nullptr ? *replay : *flight_;
}

void MainWindow::FlightTimerTick() {
    keys_->Settle();  // a key let go before this tick acts before it
    TickFlightOnFace();
    voice_->AfterTick(Flight().State());
}

void MainWindow::TickFlightOnFace() {
    if (replay_->Replaying()) {
        replay_->Tick();
        return;
    }
    const int recordsBefore = newRecord_.RecordsSet();
    if (flight_->FlightTick() != TickOutcome::TouchedDown) return;
    const bool newRecord = newRecord_.RecordsSet() != recordsBefore;
    if (std::optional<RecordedFlight> flown = recorder_.TakeFinished()) {
        replay_->PlayerLanded(std::move(*flown), flight_->LastTouchdown(), newRecord);
    }
    if (newRecord) {
        // Kept the moment it is accepted, as well as at the exit: a crash, a
        // kill or a power cut from here on loses nothing.
        // The record flights only after the records themselves are saved.
        if (SaveAcceptedRecord(Session(), table_)) replay_->SaveRecordFlights();
    }
}

void MainWindow::StartCommand() {
    replay_->EndReplay();
    flight_->StartFlight();
    // The sound module loads now, a click away from any tick; not at all
    // while the voice is off.
    sound_->Prepare();
}

void MainWindow::EngineCommand(EngineButton button) {
    if (paused_) return;
    replay_->EndReplay();
    flight_->SwitchEngine(button);
    voice_->AfterEngineCommand(flight_->State());
}

void MainWindow::LevelCommand(int level) {
    if (!IsLevel(level)) return;
    replay_->EndReplay();
    Controls().levels[level]->setChecked(true);
    flight_->SelectLevel(level);
}

void MainWindow::EndReplayCommand() { replay_->EndReplay(); }

void MainWindow::AboutCommand() {
    FlightPause pause(*this);
    AboutBox box(this);
    box.exec();
}

void MainWindow::HelpCommand() {
    FlightPause pause(*this);
    HelpBox box(this);
    box.exec();
}

void MainWindow::FlightLogCommand() {
    std::optional<std::size_t> chosen;
    {
        FlightPause pause(*this);
        FlightLogDialog dialog(replay_->Log().Flights(), flight_->State().Started == 0,
                               static_cast<int>(PlayAreaHeight()), this);
        dialog.exec();
        chosen = dialog.Chosen();
    }
    if (chosen) replay_->ReplayLoggedFlight(*chosen);
}

void MainWindow::PauseCommand() {
    if (!paused_ && Flight().State().Started == 0) return;  // no flight in progress
    SetPaused(!paused_);
}

void MainWindow::SoundCommand() { soundAction_->toggle(); }

void MainWindow::QuitCommand() { close(); }

void MainWindow::ReadGaugesCommand() { voice_->ReadAll(); }

void MainWindow::SaveForSessionEnd() {
    HighScoreTable table = table_;
    if (nameDialog_) {
        // The landing's level: the flight is being judged.
        table.Entries[static_cast<std::size_t>(flight_->State().CurrentLevel)].Name =
            TrimBlanks(nameDialog_->Name().toStdU16String());
    }
    table.CheckValue = ComputeCheckValue(table);
    if (SaveHighScores(store_, table)) replay_->SaveRecordFlights();
}

bool MainWindow::SoundOn() const { return sound_->IsOn(); }

void MainWindow::ShowSoundSwitch() {
    soundAction_->setText(sound_->IsOn() ? Tr(VESK_TEXT("MainWindow", "音声: ON")) : Tr(VESK_TEXT("MainWindow", "音声: OFF")));
}

// Each language under its own name, so a player who cannot read the one on
// screen still finds theirs; the menu's title is in both.
void MainWindow::AddLanguageMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("言語 / Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    menu->setAccessibleName(menu->title());
    auto* group = new QActionGroup(menu);
    const struct {
        Language language;
        QString name;
        const char* objectName;
    } languages[] = {{Language::Japanese, QStringLiteral("日本語"), "japanese"},
                     {Language::English, QStringLiteral("English"), "english"}};
    for (const auto& entry : languages) {
        QAction* action = menu->addAction(entry.name);
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setCheckable(true);
        action->setChecked(CurrentLanguage() == entry.language);
        group->addAction(action);
        const Language language = entry.language;
        connect(action, &QAction::triggered, this, [this, language] { LanguageCommand(language); });
    }
}

void MainWindow::LanguageCommand(Language language) {
    UseLanguage(language);
    WritePreference(SoundSwitch::DefaultPreferencesFile(), "language",
                    language == Language::English ? "en" : "ja");
}

void MainWindow::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    ShowPauseNotice();
    if (paused_) voice_->Announce(Tr(kPausedNotice));
    UpdateTimer();
}

void MainWindow::ShowPauseNotice() {
    PlayArea* area = Controls().playArea;
    area->SetNotice(paused_ ? Tr(kPausedNotice) : QString());
    area->setAccessibleDescription(area->Notice());
}

void MainWindow::UpdateTimer() {
    const bool run = timerEnabled_ && pauseDepth_ == 0 && !paused_;
    if (!run) {
        timer_->stop();
    } else if (!timer_->isActive()) {
        timer_->start();  // START during a flight keeps the tick's rhythm
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate(this);
        if (replay_) replay_->Retranslate();
        ShowSoundSwitch();
        ShowPauseNotice();
        for (QAction* action : menuBar()->findChildren<QAction*>()) {
            if (action->objectName() == QLatin1String("japanese")) action->setChecked(CurrentLanguage() == Language::Japanese);
            if (action->objectName() == QLatin1String("english")) action->setChecked(CurrentLanguage() == Language::English);
        }
    }
    if (event->type() == QEvent::WindowStateChange && isMinimized() && Flight().State().Started != 0) {
        SetPaused(true);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ExitDecision decision;
    {
        FlightPause pause(*this);
        decision = ConfirmExit(Session(), table_);
    }
    if (decision == ExitDecision::Close) {
        timer_->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

MessageAnswer MainWindow::ShowMessage(const Text& text, MessageIcon icon, MessageButtons buttons) {
    FlightPause pause(*this);
    QString shown = Translated(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const bool yesNo = buttons == MessageButtons::YesNo;
    QMessageBox box(ToQIcon(icon), QStringLiteral("VESK"), shown,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    if (!yesNo) return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::u16string MainWindow::AskRecordName(const Text& congratulation, const std::u16string& scoreText) {
    FlightPause pause(*this);
    NewRecordDialog dialog(Translated(congratulation), FromCodeUnits(scoreText), this);
    nameDialog_ = &dialog;
    dialog.exec();  // however it closed, the name typed is the answer
    return dialog.Name().toStdU16String();
}

float MainWindow::PlayAreaHeight() const { return static_cast<float>(Controls().playArea->height()); }

float MainWindow::LanderTop() const { return Controls().playArea->Top(Sprite::Lander); }
void MainWindow::SetLanderTop(float top) { Controls().playArea->SetTop(Sprite::Lander, top); }
float MainWindow::LanderLeft() const { return Controls().playArea->Left(Sprite::Lander); }
float MainWindow::LanderHeight() const { return Controls().playArea->Height(Sprite::Lander); }
void MainWindow::SetLanderVisible(bool visible) { Controls().playArea->SetVisible(Sprite::Lander, visible); }

void MainWindow::SetFlameTop(float top) { Controls().playArea->SetTop(Sprite::Flame, top); }
void MainWindow::SetFlameVisible(bool visible) { Controls().playArea->SetVisible(Sprite::Flame, visible); }

void MainWindow::SetWreckTop(float top) { Controls().playArea->SetTop(Sprite::Wreck, top); }
void MainWindow::SetWreckLeft(float left) { Controls().playArea->SetLeft(Sprite::Wreck, left); }
void MainWindow::SetWreckVisible(bool visible) { Controls().playArea->SetVisible(Sprite::Wreck, visible); }

void MainWindow::SetSurfaceTop(float top) { Controls().playArea->SetTop(Sprite::Surface, top); }
float MainWindow::SurfaceHeight() const { return Controls().playArea->Height(Sprite::Surface); }

void MainWindow::SetFuelGauge(float percent) { Controls().fuelGauge->setFillPercent(percent); }
void MainWindow::SetFuelGaugeColour(Colour colour) { Controls().fuelGauge->setFillColour(ToQColor(colour)); }
void MainWindow::SetMonitor(float percent) { Controls().monitor->setFillPercent(percent); }
void MainWindow::SetSpeedGauge(float percent) { Controls().speedGauge->setFillPercent(percent); }
void MainWindow::SetSpeedGaugeColour(Colour colour) { Controls().speedGauge->setFillColour(ToQColor(colour)); }

void MainWindow::ClearStatus() { Controls().status->Clear(); }
void MainWindow::PrintStatus(const std::u16string& line) {
    Controls().status->Print(FromCodeUnits(line));
}

void MainWindow::SetTimerEnabled(bool enabled) {
    timerEnabled_ = enabled;
    if (!enabled) SetPaused(false);  // the flight has ended or been reset
    UpdateTimer();
}

void MainWindow::SetHighScoreRow(int level, const std::u16string& name, const std::u16string& score) {
    if (!IsLevel(level)) return;
    Controls().highScoreRows[level]->Show(FromCodeUnits(name), FromCodeUnits(score));
}

}  // namespace vesk
