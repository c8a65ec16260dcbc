#include "records/game_session.h"

#include "records/check_value.h"
#include "records/high_score_storage.h"

namespace vesk {

namespace {

const std::u16string kTableRefused = u"レジストリが不正です。";
const std::u16string kExitPrompt = u"ザンテオゲームを終了します。";
// Saving failed: say where and why, and ask whether to leave anyway; No
// keeps the records in memory so the exit can be tried again.
std::u16string TroubleText(StoreTrouble trouble) {
    switch (trouble) {
        case StoreTrouble::None: return {};
        case StoreTrouble::NoHome: return u"HOME も XDG_CONFIG_HOME も、絶対パスで設定されていません。";
        case StoreTrouble::ForeignLink:
            return u"ほかのユーザーが作ったリンクです。ほかの人も書き込めるフォルダーにあるので、たどりません。";
        case StoreTrouble::ChangedSinceRead:
            return u"ゲームを始めたあとで、ほかから書き換えられています。その内容を消さないよう、上書きしません。";
    }
    return {};
}
std::u16string SaveFailedText(const StoreProblem& problem) {
    std::u16string text = u"記録を保存できませんでした。\r\n";
    if (!problem.where.empty()) text += problem.where + u"\r\n";
    if (const std::u16string why = TroubleText(problem.trouble); !why.empty()) text += why + u"\r\n";
    return text + u"保存せずに終了しますか？";
}
// Records that cannot be used at all: said at start, and every exit says it
// again when its save fails.
std::u16string UnusableText(const StoreProblem& problem) {
    return u"記録のファイルを使えません。\r\n" + problem.where + u"\r\n" + TroubleText(problem.trouble) +
           u"\r\n記録なしで続けます。終了するときも、記録は保存しません。";
}
// No private place for the lock: the game plays on, and the store refuses
// to write over a table another copy saved meanwhile.
std::u16string UnguardedText(const std::vector<std::u16string>& places) {
    std::u16string text = u"ほかに動いているゲームを確かめられません。次のどれも、自分だけが使えるフォルダーではありません。";
    for (const std::u16string& place : places) text += u"\r\n" + place;
    return text + u"\r\nこのまま遊べます。記録のファイルが、始めたあとでほかから書き換えられたときは、終了するときに上書きしません。";
}
// A records file that is there but cannot be read: play on without it, and
// keep it rather than write over it.
std::u16string NotReadText(const std::u16string& where) {
    return u"記録のファイルを読み込めませんでした。\r\n" + where +
           u"\r\n記録なしで続けます。このファイルは、終了するときに名前を変えて残します。";
}
std::u16string KeptAsideText(const std::u16string& where) {
    return u"読み込めなかった記録のファイルは、次の名前で残しました。\r\n" + where;
}
// Only ever after the records themselves were saved.
std::u16string FlightsNotSavedText(const std::u16string& where) {
    return u"記録飛行のリプレイを保存できませんでした。\r\n" + (where.empty() ? where : where + u"\r\n") +
           u"記録そのものは保存してあります。";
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
    if (const StoreProblem unusable = platform.store.Unusable(kHighScoreApplication);
        unusable.trouble != StoreTrouble::None) {
        platform.messages.ShowMessage(UnusableText(unusable), MessageIcon::Information, MessageButtons::Ok);
    }
    if (!unreadable.empty()) {
        platform.messages.ShowMessage(NotReadText(unreadable), MessageIcon::Information, MessageButtons::Ok);
    }
    if (const auto places = platform.instance.PlacesWithoutALock(); !places.empty()) {
        platform.messages.ShowMessage(UnguardedText(places), MessageIcon::Information, MessageButtons::Ok);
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
        if (platform.flights != nullptr && !platform.flights->Save()) {
            platform.messages.ShowMessage(FlightsNotSavedText(platform.flights->Where()), MessageIcon::Information,
                                          MessageButtons::Ok);
        }
        return ExitDecision::Close;
    }

    const MessageAnswer leave = platform.messages.ShowMessage(SaveFailedText(platform.store.CommitProblem()),
                                                              MessageIcon::Critical, MessageButtons::YesNo);
    return leave == MessageAnswer::Yes ? ExitDecision::Close : ExitDecision::Stay;
}

}  // namespace vesk
