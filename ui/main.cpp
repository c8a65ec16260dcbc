// VESK: land on the moon. main only reads its options, checks for a
// display, starts up the records and the single-instance guard, and runs
// the window.
#include <QApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "platform/lock_file_instance_guard.h"
#include "ui/command_line.h"
#include "ui/instance_activation.h"
#include "ui/menu_bar_style.h"
#include "ui/records_reset.h"
#include "ui/main_window.h"
#include "platform/qt_settings_store.h"
#include "platform/deferred_sound_player.h"
#include "platform/program_files.h"
#include "ui/replay_menu.h"
#include "ui/translation.h"

namespace {

// Qt aborts with a core dump when its window system plugin finds no display.
// While the application object is being built, hold back the platform
// plugins' chatter and turn that abort into one plain line and status 1.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
bool displayFailed = false;

void StartUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool fromPlatform = context.category != nullptr && qstrncmp(context.category, "qt.qpa", 6) == 0;
    if (fromPlatform && text.contains(QLatin1String("display"), Qt::CaseInsensitive)) displayFailed = true;
    if (type == QtFatalMsg) {
        if (displayFailed) {
            std::fputs("vesk: no display; run it in a desktop session or under xvfb-run\n", stderr);
            std::_Exit(1);
        }
        for (const HeldMessage& held : heldMessages) previousHandler(held.type, QMessageLogContext(), held.text);
    }
    if (fromPlatform && type != QtFatalMsg) {
        heldMessages.append({type, text});
        return;
    }
    previousHandler(type, context, text);
}

int RefuseReplay() {
    const QString refusal = vesk::Tr(VESK_TEXT(
        "CommandLine", "vesk: --replay には、このウィンドウの高さの飛行を一つ、flight-trace の引数の形で渡します:\n"
                       "  vesk --replay '--height 406 0 on@55 off@195'\n"));
    std::fputs(refusal.toLocal8Bit().constData(), stderr);
    return 2;
}

// --replay with the game already running: checked here against this
// window's height, then handed to the running game, which flies it.
int HandOver(vesk::MainWindow& window, const vesk::CommandLine& options) {
    if (!options.replaySchedule || !window.Play().LinkFits(*options.replaySchedule)) return RefuseReplay();
    const QString path = vesk::ActivationSocketPath();
    switch (vesk::AskToReplay(path, *options.replaySchedule)) {
        case vesk::Handed::Replaying: return EXIT_SUCCESS;
        case vesk::Handed::Refused: return RefuseReplay();
        case vesk::Handed::NoAnswer: break;
    }
    const QString told = vesk::Translated(
        vesk::Text(VESK_TEXT("CommandLine", "vesk: ゲームはもう動いていますが、%1 で答えないため、飛行を渡せませんでした。\n"),
                   {vesk::Text(path.isEmpty() ? u"?" : path.toStdU16String())}));
    std::fputs(told.toLocal8Bit().constData(), stderr);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // The options need no display: a player locked out by a refused records
    // file may well be at a text console. They speak the language the window
    // would.
    const vesk::CommandLine options = vesk::ParseCommandLine(argc, argv);
    if (options.error || options.help || options.resetRecords) {
        QCoreApplication core(argc, argv);
        vesk::UseLanguage(vesk::PlayersLanguage());
        if (options.error) {
            std::fputs((QStringLiteral("vesk: ") + vesk::Translated(*options.error) + u'\n').toLocal8Bit().constData(),
                       stderr);
            std::fputs(vesk::HelpText().toLocal8Bit().constData(), stderr);
            return 2;
        }
        if (options.help) {
            std::fputs(vesk::HelpText().toLocal8Bit().constData(), stdout);
            return EXIT_SUCCESS;
        }
        return vesk::ResetRecords(vesk::RecordsFilePath(), options.yes, stdin, stdout, stderr);
    }

    // The desktop entry's id names the window too (WM_CLASS on X11, app_id on
    // Wayland), so the desktop groups the window under the game's menu entry.
    QApplication::setApplicationName(QStringLiteral(VESK_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(VESK_APP_ID));
    previousHandler = qInstallMessageHandler(StartUpMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages) previousHandler(held.type, QMessageLogContext(), held.text);

    vesk::UseLanguage(vesk::PlayersLanguage());

    QApplication::setStyle(new vesk::MenuBarStyle);

    vesk::LockFileInstanceGuard instance;
    vesk::QtSettingsStore store;
    vesk::DeferredSoundPlayer sound(vesk::SoundModulePath(QApplication::applicationDirPath()));
    vesk::MainWindow window({instance, store, sound});
    switch (window.StartUp()) {
        case vesk::StartUpOutcome::AnotherInstance:
            if (options.replay) return HandOver(window, options);
            // Silent as ever, but the game the player started again shows.
            vesk::AskToShow(vesk::ActivationSocketPath());
            return EXIT_SUCCESS;
        case vesk::StartUpOutcome::RefusedTable:
            // The box said it in the game's words; the terminal says which
            // file, and the way out.
            std::fputs(vesk::RefusalAdvice(vesk::RecordsFilePath()).toLocal8Bit().constData(), stderr);
            return EXIT_FAILURE;
        case vesk::StartUpOutcome::Run: break;
    }
    // vesk --replay '<schedule>': a shared flight, replayed from the start.
    if (options.replay) {
        // The one place the command line hands the window a flight.
        const bool replaying = options.replaySchedule && window.Play().ReplayLink(*options.replaySchedule);
        if (!replaying) return RefuseReplay();
    }
    window.PlaceAsBefore();
    window.show();
    vesk::ActivationServer activation(&window, vesk::ActivationSocketPath(),
                                      [&window](const std::string& schedule) { return window.TakeReplay(schedule); });
    return QApplication::exec();
}
