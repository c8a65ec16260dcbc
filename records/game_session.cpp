#include "records/game_session.h"

#include "records/check_value.h"
#include "records/high_score_storage.h"

namespace vesk {

namespace {

const std::u16string kTableRefused = u"レジストリが不正です。";
const std::u16string kExitPrompt = u"ザンテオゲームを終了します。";
// Saving failed: ask whether to leave anyway; No keeps the records in memory
// so the exit can be tried again.
const std::u16string kSaveFailed = u"記録を保存できませんでした。\r\n保存せずに終了しますか？";
// A records file that is there but cannot be read: play on without it, and
// keep it rather than write over it.
std::u16string NotReadText(const std::u16string& where) {
    return u"記録のファイルを読み込めませんでした。\r\n" + where +
           u"\r\n記録なしで続けます。このファイルは、終了するときに名前を変えて残します。";
}
std::u16string KeptAsideText(const std::u16string& where) {
    return u"読み込めなかった記録のファイルは、次の名前で残しました。\r\n" + where;
}

}  // namespace

StartUpOutcome StartUp(SessionPlatform platform, HighScoreTable& table, FlightController& flight) {
    if (platform.instance.AnotherInstanceRunning()) return StartUpOutcome::AnotherInstance;

    // A number that does not fit its field was never written by the game:
    // refuse it like any other table that fails its check.
    const bool fits = LoadHighScores(platform.store, table);
    if (!fits || ComputeCheckValue(table) != table.CheckValue) {
        platform.messages.ShowMessage(kTableRefused, MessageIcon::Critical, MessageButtons::Ok);
        return StartUpOutcome::RefusedTable;
    }
    const std::u16string unreadable = platform.store.Unreadable(kHighScoreApplication);
    if (!unreadable.empty()) {
        platform.messages.ShowMessage(NotReadText(unreadable), MessageIcon::Information, MessageButtons::Ok);
    }

    ShowHighScores(table, platform.view);
    flight.ResetFlight();
    return StartUpOutcome::Run;
}

ExitDecision ConfirmExit(SessionPlatform platform, HighScoreTable& table) {
    if (platform.messages.ShowMessage(kExitPrompt, MessageIcon::Information, MessageButtons::YesNo) !=
        MessageAnswer::Yes) {
        return ExitDecision::Stay;
    }
    table.CheckValue = ComputeCheckValue(table);
    if (SaveHighScores(platform.store, table)) {
        const std::u16string aside = platform.store.KeptAside();
        if (!aside.empty()) {
            platform.messages.ShowMessage(KeptAsideText(aside), MessageIcon::Information, MessageButtons::Ok);
        }
        return ExitDecision::Close;
    }

    const MessageAnswer leave =
        platform.messages.ShowMessage(kSaveFailed, MessageIcon::Critical, MessageButtons::YesNo);
    return leave == MessageAnswer::Yes ? ExitDecision::Close : ExitDecision::Stay;
}

bool SaveAcceptedRecord(SessionPlatform platform, HighScoreTable& table) {
    table.CheckValue = ComputeCheckValue(table);
    if (!SaveHighScores(platform.store, table)) return false;
    const std::u16string aside = platform.store.KeptAside();
    if (!aside.empty()) {
        platform.messages.ShowMessage(KeptAsideText(aside), MessageIcon::Information, MessageButtons::Ok);
    }
    return true;
}

}  // namespace vesk
