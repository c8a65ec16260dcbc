// The game's start-up and exit without a window, on the real settings store
// and instance lock, for the fault tests: each argument is one step, run in
// order in one process, and everything the player would be told is printed.
//   start                 StartUp; prints the outcome and the table
//   record LEVEL SCORE NAME  what the new-record dialog leaves in the table;
//                         \uXXXX in NAME is one UTF-16 code unit
//   exit                  a close request answered Yes; a failed save is
//                         answered No (stay), so the exit can be tried again
//   sh COMMAND            runs COMMAND, to change the world between steps
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "flight/flight_controller.h"
#include "flight/headless_view.h"
#include "records/game_session.h"
#include "platform/code_units.h"
#include "platform/lock_file_instance_guard.h"
#include "platform/qt_settings_store.h"

namespace {

using namespace vesk;

// Code units outside printable ASCII as \uXXXX, line breaks as |.
std::string Shown(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += '|';
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

std::u16string Unescaped(const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    std::u16string out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == QStringLiteral("\\u") && i + 6 <= text.size()) {
            out += static_cast<char16_t>(text.mid(i + 2, 4).toUShort(nullptr, 16));
            i += 5;
        } else {
            out += text.at(i).unicode();
        }
    }
    return out;
}

struct PrintedBoxes : MessageBoxes {
    MessageAnswer ShowMessage(const Text& message, MessageIcon icon, MessageButtons buttons) override {
        const std::u16string text = Original(message);
        const char* iconName = icon == MessageIcon::Information ? "information"
                               : icon == MessageIcon::Exclamation ? "exclamation"
                                                                  : "critical";
        QString shown = FromCodeUnits(text);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
        std::printf("box %s: %s\n", iconName, shown.toUtf8().constData());
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        // Yes to leaving the game, No to leaving without the records.
        return text.find(u"保存") == std::u16string::npos ? MessageAnswer::Yes : MessageAnswer::No;
    }
};

struct Silence : SoundPlayer {
    void Play(const std::u16string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    LockFileInstanceGuard instance;
    QtSettingsStore store;
    HeadlessView view;
    PrintedBoxes boxes;
    Silence sound;
    NoRecords records;
    HighScoreTable table = DefaultHighScoreTable();
    FlightController flight({view, boxes, sound, records}, u"/nonexistent");
    const SessionPlatform platform{instance, store, boxes, view};

    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "start") {
            switch (StartUp(platform, table, flight)) {
                case StartUpOutcome::AnotherInstance: std::puts("start: another instance"); return 3;
                case StartUpOutcome::RefusedTable: std::puts("start: refused"); return 2;
                case StartUpOutcome::Run: break;
            }
            std::printf("start: run");
            for (const HighScoreEntry& e : table.Entries) std::printf(" %d:%s", e.Score, Shown(e.Name).c_str());
            std::puts("");
        } else if (step == "record" && i + 3 < argc) {
            HighScoreEntry& entry = table.Entries.at(static_cast<std::size_t>(std::atoi(argv[i + 1])));
            entry.Score = static_cast<std::int16_t>(std::atoi(argv[i + 2]));
            entry.Name = Unescaped(argv[i + 3]);
            i += 3;
        } else if (step == "exit") {
            std::printf("exit: %s\n", ConfirmExit(platform, table) == ExitDecision::Close ? "close" : "stay");
        } else if (step == "sh" && i + 1 < argc) {
            if (std::system(argv[++i]) != 0) std::printf("sh failed: %s\n", argv[i]);
        } else {
            std::fprintf(stderr, "records_probe: bad step %s\n", argv[i]);
            return 64;
        }
        std::fflush(stdout);
    }
    return 0;
}
