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
    if (SaveHighScores(platform.store, table)) return ExitDecision::Close;

    const MessageAnswer leave =
        platform.messages.ShowMessage(kSaveFailed, MessageIcon::Critical, MessageButtons::YesNo);
    return leave == MessageAnswer::Yes ? ExitDecision::Close : ExitDecision::Stay;
}

}  // namespace vesk
