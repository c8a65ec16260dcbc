// Plays a WAV file through the game's sound module the way a flight does and
// prints how long loading it and each Play call took:
//   play_sound_probe FILE.wav TIMES GAP_MS
// plays FILE TIMES times, GAP_MS apart, with the event loop running so the
// clip can sound, then plays a file that does not exist, and plays through a
// module that does not exist. Exits 0 unless something crashed or hung.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "platform/deferred_sound_player.h"

namespace {

double TimedPlay(vesk::SoundPlayer& player, const QString& path) {
    QElapsedTimer clock;
    clock.start();
    player.Play(path.toStdU16String());
    return double(clock.nsecsElapsed()) / 1e6;
}

void RunEventLoop(int ms) {
    QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: play_sound_probe FILE.wav TIMES GAP_MS\n");
        return 2;
    }
    const QString wav = args[1];
    const int times = args[2].toInt();
    const int gapMs = args[3].toInt();

    QElapsedTimer clock;
    clock.start();
    vesk::DeferredSoundPlayer player(QStringLiteral(VESK_SOUND_MODULE));
    player.Load();
    std::printf("load_ms %.3f\n", double(clock.nsecsElapsed()) / 1e6);

    for (int i = 1; i <= times; ++i) {
        std::printf("play_ms %d %.3f\n", i, TimedPlay(player, wav));
        std::fflush(stdout);
        RunEventLoop(gapMs);
    }
    std::printf("missing_play_ms %.3f\n", TimedPlay(player, wav + QStringLiteral(".missing")));
    std::fflush(stdout);
    RunEventLoop(200);
    vesk::DeferredSoundPlayer noModule(QStringLiteral(VESK_SOUND_MODULE) + QStringLiteral("-missing"));
    std::printf("no_module_play_ms %.3f\n", TimedPlay(noModule, wav));
    std::printf("done\n");
    return 0;
}
