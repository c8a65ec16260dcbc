#include "ui/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>

#include "ui/about_box.h"
#include "ui/art.h"
#include "ui/flight_log_dialog.h"
#include "ui/announcer.h"
#include "ui/engine_switch.h"
#include "ui/gauge_panel.h"
#include "ui/help_box.h"
#include "ui/high_score_row.h"
#include "ui/key_commands.h"
#include "ui/menu_bar_style.h"
#include "ui/new_record_dialog.h"
#include "ui/play_area.h"
#include "platform/code_units.h"
#include "platform/program_files.h"
#include "platform/qt_user_text_file.h"
#include "ui/replay_menu.h"
#include "platform/sound_switch.h"
#include "platform/preferences.h"
#include "ui/status_box.h"
#include "ui/translation.h"
#include "ui/twips_layout.h"

namespace vesk {

namespace {

constexpr int kFlightTimerMs = 100;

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

MainWindow::MainWindow(Platform platform, QWidget* parent)
    : QMainWindow(parent),
      face_(new MainWindowFace(this)),
      timer_(new QTimer(this)),
      infoAction_(nullptr),
      soundAction_(nullptr),
      banner_(nullptr),
      sound_(std::make_unique<SoundSwitch>(platform.sound, SoundSwitch::DefaultPreferencesFile())),
      keys_(nullptr) {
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
    // Walked by keyboard on every desktop (Alt, F10), whatever the theme says.
    auto* menuStyle = new MenuBarStyle;
    menuStyle->setParent(menuBar());
    menuBar()->setStyle(menuStyle);
    menuBar()->installEventFilter(this);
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

    const MainWindowControls& controls = face_->Controls();
    banner_ = new QLabel(controls.playArea);
    banner_->setObjectName(QStringLiteral("replayBanner"));
    banner_->setStyleSheet(QStringLiteral("QLabel { color: #FFFF80; background: rgba(0, 0, 0, 160); padding: 2px 4px; }"));
    banner_->move(4, 4);
    banner_->hide();
    announcer_ = std::make_unique<Announcer>(face_);

    session_ = std::make_unique<PlaySession>(PlaySession::Platform{
        *this, *this, *this, *sound_, platform.store, platform.instance, *this,
        std::make_unique<QtUserTextFile>(kRecordFlightsFileName), std::make_unique<QtUserTextFile>(kFlightLogFileName),
        ClipDirectory(QCoreApplication::applicationDirPath()).toStdU16String()});
    replayMenu_ = new ReplayMenu(*this, *session_);
    SetAccessibleDescription(controls.status, VESK_TEXT("MainWindow", "G で計器とメッセージを読み上げ"));
    connect(replayMenu_->FlightLogAction(), &QAction::triggered, this, &MainWindow::FlightLogCommand);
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

StartUpOutcome MainWindow::StartUp() { return session_->StartUp(); }

void MainWindow::FlightTimerTick() {
    keys_->Settle();  // a key let go before this tick acts before it
    session_->Tick();
}

void MainWindow::StartCommand() { session_->Start(); }

void MainWindow::EngineCommand(EngineButton button) { session_->Engine(button); }

void MainWindow::LevelCommand(int level) { session_->Level(level); }

void MainWindow::EndReplayCommand() { session_->EndReplay(); }

void MainWindow::ReplayLastCommand() { session_->ReplayLast(); }

bool MainWindow::TakeReplay(const std::string& schedule) {
    if (!session_->Running() || !session_->LinkFits(schedule)) return false;
    QTimer::singleShot(0, this, [this, schedule] { ReplayHandedOver(schedule); });
    return true;
}

// One arriving during a flight asks first; yes gives up the flight, as
// choosing its level again does. An open box answers first: the replay
// waits for it, so no question opens over a result or a name.
void MainWindow::ReplayHandedOver(const std::string& schedule) {
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(200, this, [this, schedule] { ReplayHandedOver(schedule); });
        return;
    }
    session_->ReplayHandedOver(
        schedule, VESK_TEXT("MainWindow", "飛行中です。この飛行をやめて、vesk --replay で届いた飛行を再生しますか？"));
}

void MainWindow::AboutCommand() {
    PlaySession::Hold hold(*session_);
    AboutBox box(this);
    box.exec();
}

void MainWindow::HelpCommand() {
    PlaySession::Hold hold(*session_);
    HelpBox box(this);
    box.exec();
}

// The keyboard to the menu bar, its first item lit: the arrows walk it,
// Enter chooses, Esc leaves, as the menu bar's own keys do; the focus goes
// back where it was once no item is lit.
void MainWindow::MenuBarCommand() {
    QMenuBar* bar = menuBar();
    if (bar->actions().isEmpty()) return;
    if (QApplication::focusWidget() != bar) menuReturnFocus_ = QApplication::focusWidget();
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().first());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::KeyPress) {
        QTimer::singleShot(0, this, [this] {
            QMenuBar* bar = menuBar();
            if (bar->activeAction() != nullptr || QApplication::focusWidget() != bar) return;
            if (menuReturnFocus_) menuReturnFocus_->setFocus(Qt::MenuBarFocusReason);
            menuReturnFocus_ = nullptr;
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::FlightLogCommand() {
    std::optional<std::size_t> chosen;
    {
        PlaySession::Hold hold(*session_);
        FlightLogDialog dialog(session_->LogTable(), this);
        dialog.exec();
        chosen = dialog.Chosen();
    }
    if (chosen) session_->ReplayLogged(*chosen);
}

void MainWindow::PauseCommand() { session_->Pause(); }

void MainWindow::SoundCommand() { soundAction_->toggle(); }

void MainWindow::QuitCommand() { close(); }

void MainWindow::ReadGaugesCommand() { session_->ReadAll(); }

void MainWindow::SaveForSessionEnd() {
    KeepPlace();
    session_->SaveForSessionEnd(nameDialog_ ? std::optional(nameDialog_->Name().toStdU16String()) : std::nullopt);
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

void MainWindow::ShowPauseNotice() {
    PlayArea* area = Controls().playArea;
    area->SetNotice(notice_ ? Translated(*notice_) : QString());
    area->setAccessibleDescription(area->Notice());
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate(this);
        if (replayMenu_ != nullptr) replayMenu_->Retranslate();
        if (banner_ != nullptr) ShowBanner(bannerText_);
        ShowSoundSwitch();
        ShowPauseNotice();
        for (QAction* action : menuBar()->findChildren<QAction*>()) {
            if (action->objectName() == QLatin1String("japanese")) action->setChecked(CurrentLanguage() == Language::Japanese);
            if (action->objectName() == QLatin1String("english")) action->setChecked(CurrentLanguage() == Language::English);
        }
    }
    if (event->type() == QEvent::WindowStateChange && isMinimized() && session_) session_->Hidden();
}

// Kept as the frame's top left and the window's offset in the frame: a
// window placed before it shows is placed by its inside, and the frame must
// fit the screen.
void MainWindow::PlaceAsBefore() {
    const QList<QByteArray> saved = ReadPreference(SoundSwitch::DefaultPreferencesFile(), "position").split(',');
    if (saved.size() != 4) return;
    int number[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool read = false;
        number[i] = saved[i].toInt(&read);
        if (!read) return;
    }
    const QPoint frame(number[0], number[1]);
    const QPoint inside(std::clamp(number[2], 0, 100), std::clamp(number[3], 0, 200));
    QScreen* screen = QGuiApplication::screenAt(frame);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();  // that screen is gone
    if (screen == nullptr) return;
    // The frame whole on the screen when it fits, its top left corner always.
    const QRect area = screen->availableGeometry();
    const QSize size = sizeHint().expandedTo(this->size()) + QSize(2 * inside.x(), inside.y() + inside.x());
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - size.height()));
    move(QPoint(x, y) + inside);
}

// Not worth a message when it cannot be saved: the next start opens at the
// old place.
void MainWindow::KeepPlace() {
    if (!isVisible()) return;
    const QPoint frame = frameGeometry().topLeft();
    const QPoint inside = geometry().topLeft() - frame;
    WritePreference(SoundSwitch::DefaultPreferencesFile(), "position",
                    QByteArray::number(frame.x()) + ',' + QByteArray::number(frame.y()) + ',' +
                        QByteArray::number(inside.x()) + ',' + QByteArray::number(inside.y()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (session_->Quit() == ExitDecision::Close) {
        KeepPlace();
        event->accept();
    } else {
        event->ignore();
    }
}

MessageAnswer MainWindow::ShowMessage(const Text& text, MessageIcon icon, MessageButtons buttons) {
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

// The session has gated it with the pause and the open boxes.
void MainWindow::SetTimerEnabled(bool run) {
    if (!run) {
        timer_->stop();
    } else if (!timer_->isActive()) {
        timer_->start();  // START during a flight keeps the tick's rhythm
    }
}

void MainWindow::SetHighScoreRow(int level, const std::u16string& name, const std::u16string& score) {
    if (!IsLevel(level)) return;
    Controls().highScoreRows[level]->Show(FromCodeUnits(name), FromCodeUnits(score));
}

void MainWindow::ShowPaused(bool paused, const Text& notice) {
    notice_ = paused ? std::optional(notice) : std::nullopt;
    ShowPauseNotice();
}

void MainWindow::ShowLevel(int level) {
    if (IsLevel(level)) Controls().levels[level]->setChecked(true);
}

void MainWindow::ShowBanner(const Text& banner) {
    bannerText_ = banner;
    const QString text = Translated(banner);
    banner_->setText(text);
    banner_->adjustSize();
    banner_->setVisible(!text.isEmpty());
    if (!text.isEmpty()) banner_->raise();
}

void MainWindow::ShowReplays(const ReplayShelf& shelf) {
    replayMenu_->Show(shelf);
    for (int level = 0; level < kLevelCount; ++level) {
        Controls().highScoreRows[static_cast<std::size_t>(level)]->SetVerified(shelf.verified[static_cast<std::size_t>(level)]);
    }
}

const QWidget* MainWindow::VerifiedMark(int level) const {
    return Controls().highScoreRows[static_cast<std::size_t>(level)]->VerifiedMark();
}

void MainWindow::ShowEnginePress(EngineButton button) {
    constexpr int kPressShownMs = 150;  // how long an autopilot press shows on its button
    QPushButton* shown = Controls().engine[button == EngineButton::On ? 0 : 1];
    shown->setDown(true);
    QTimer::singleShot(kPressShownMs, shown, [shown] { shown->setDown(false); });
}

void MainWindow::ShowEngineBurning(bool burning) {
    if (auto* engine = dynamic_cast<EngineSwitch*>(Controls().engine[0])) engine->SetBurning(burning);
}

void MainWindow::Say(const Text& words) { announcer_->Announce(words); }

// The value's event goes out with the reading, not with every paint.
void MainWindow::GaugeRead(Gauge which, float percent) {
    if (!QAccessible::isActive()) return;
    GaugePanel* panels[] = {Controls().fuelGauge, Controls().monitor, Controls().speedGauge};
    QAccessibleValueChangeEvent event(panels[static_cast<int>(which)], double(percent));
    QAccessible::updateAccessibility(&event);
}

std::string MainWindow::LocalTime() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toStdString();
}

}  // namespace vesk
