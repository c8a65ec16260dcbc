#include "ui/command_line.h"

#include <string_view>

#include "ui/records_reset.h"
#include "ui/translation.h"

namespace vesk {
namespace {

// Qt's own options, which QApplication takes off the line: with a value,
// then alone. Qt takes them with one dash or two.
constexpr std::string_view kQtWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                             "qwindowgeometry", "geometry", "qwindowicon", "icon",
                                             "qwindowtitle", "title", "session", "display", "name", "style",
                                             "stylesheet", "visual", "ncols", "cmap"};
constexpr std::string_view kQtAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// How many words a Qt option takes, itself included; 0 when it is none.
int QtOptionWords(std::string_view word) {
    if (word.size() < 2 || word[0] != '-') return 0;
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    if (word.starts_with("qmljsdebugger=") || word.starts_with("style=")) return 1;
    for (std::string_view option : kQtWithValue) {
        if (word == option) return 2;
    }
    for (std::string_view option : kQtAlone) {
        if (word == option) return 1;
    }
    return 0;
}

// With no place for the player's files, where the file would be by default.
QString RecordsFile() {
    const QString path = RecordsFilePath();
    return path.isEmpty() ? QStringLiteral("~/.config/TAV.ini") : path;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    // A flag counts wherever it stands, even as the word after --replay: so
    // it always has.
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (word == "--reset-records") {
            line.resetRecords = true;
        } else if (word == "--yes") {
            line.yes = true;
        } else if (word == "--replay" && !line.replay) {
            line.replay = true;
            if (i + 1 < argc) line.replaySchedule = argv[i + 1];
        } else if (line.replaySchedule && i > 1 && std::string_view(argv[i - 1]) == "--replay") {
            // the flight itself
        } else if (const int words = QtOptionWords(word); words > 0) {
            i += words - 1;
        } else if (!line.unknown) {
            line.unknown = std::string(word);
        }
    }
    if (line.unknown) {
        line.error = Text(VESK_TEXT("CommandLine", "知らないオプションです: %1"),
                          {Text(QString::fromLocal8Bit(*line.unknown).toStdU16String())});
    } else if (line.yes && !line.resetRecords) {
        line.error = Text(VESK_TEXT("CommandLine", "--yes は --reset-records と使います"));
    }
    return line;
}

QString HelpText() {
    // A text for each option, so a new one leaves the others' words and
    // their translations as they were.
    const Text lines[] = {
        VESK_TEXT("CommandLine", "使い方: vesk [--reset-records [--yes]]"),
        VESK_TEXT("CommandLine", "        vesk --replay 飛行"),
        VESK_TEXT("CommandLine", "月面着陸ゲーム VESK (ザンテオゲーム) を始めます。"),
        u"",
        Text(VESK_TEXT("CommandLine",
                       "  --reset-records  記録 (%1) を消して、記録なしの表から始められるようにします。\n"
                       "                   古いファイルは名前を変えて残します。端末で確認を聞きます。\n"
                       "                   記録のファイルがチェック値に合わず始められないとき\n"
                       "                   (「レジストリが不正です。」) に使います。"),
             {RecordsFile().toStdU16String()}),
        VESK_TEXT("CommandLine", "  --yes            確認を聞かずに --reset-records を行います。"),
        VESK_TEXT("CommandLine",
                  "  --replay 飛行    飛行を一つ、始めからリプレイします。飛行は flight-trace の\n"
                  "                   引数の形で渡します (例: '--height 406 0 on@55 off@195')。\n"
                  "                   リプレイは記録になりません。"),
        VESK_TEXT("CommandLine", "                   ゲームが動いていれば、そのゲームでリプレイします。"),
        VESK_TEXT("CommandLine", "  --help           この説明を出します。"),
        VESK_TEXT("CommandLine", "  -h               --help と同じです。"),
        u"",
        VESK_TEXT("CommandLine", "詳しくは man vesk を見てください。"),
    };
    QString help;
    for (const Text& line : lines) help += Translated(line) + u'\n';
    return help;
}

}  // namespace vesk
