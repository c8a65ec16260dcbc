#include "records/game_session.h"

#include "records/check_value.h"
#include "records/high_score_storage.h"

namespace vesk {

namespace {

const TextSource kTableRefused = VESK_TEXT("Records", "レジストリが不正です。");
const TextSource kExitPrompt = VESK_TEXT("Records", "ザンテオゲームを終了します。");

// Each message about the records says what failed, where, and why.
Text TroubleText(StoreTrouble trouble) {
    switch (trouble) {
        case StoreTrouble::None: return Text(u"");
        case StoreTrouble::NotAFile: return VESK_TEXT("Records", "ふつうのファイルではありません。");
        case StoreTrouble::NoReadPermission: return VESK_TEXT("Records", "読む権限がありません。");
        case StoreTrouble::ReadFailed: return VESK_TEXT("Records", "読み込みの途中でエラーになりました。");
        case StoreTrouble::NotText: return VESK_TEXT("Records", "UTF-8 のテキストではありません。");
        case StoreTrouble::TooLarge:
            return VESK_TEXT("Records", "64 KiB より大きく、このゲームの記録のファイルではありません。");
        case StoreTrouble::NotWritableBack:
            return VESK_TEXT("Records", "この内容は、保存すると同じには読み返せません。");
        case StoreTrouble::LinksLeadNowhere:
            return VESK_TEXT("Records", "リンクが循環しているか多すぎて、たどれません。");
        case StoreTrouble::NoHome:
            return VESK_TEXT("Records", "HOME も XDG_CONFIG_HOME も、絶対パスで設定されていません。");
        case StoreTrouble::ForeignLink:
            return VESK_TEXT("Records",
                             "ほかのユーザーが作ったリンクです。ほかの人も書き込めるフォルダーにあるので、たどりません。");
        case StoreTrouble::ChangedSinceRead:
            return VESK_TEXT("Records",
                             "ゲームを始めたあとで、ほかから書き換えられています。その内容を消さないよう、上書きしません。");
        case StoreTrouble::DiskFull: return VESK_TEXT("Records", "ディスクに空きがありません。");
        case StoreTrouble::NoWritePermission: return VESK_TEXT("Records", "書き込む権限がありません。");
        case StoreTrouble::WriteFailed: return VESK_TEXT("Records", "書き込みの途中でエラーになりました。");
        case StoreTrouble::ReadBackDiffers:
            return VESK_TEXT("Records", "書いたファイルを読み返すと、内容が違っていました。");
        case StoreTrouble::KeepAsideFailed:
            return VESK_TEXT("Records", "読み込めなかったファイルを、別の名前で残せませんでした。");
    }
    return Text(u"");
}

// Where and why, one line each, when known.
Text Lines(const StoreProblem& problem) {
    std::u16string pattern;
    if (!problem.where.empty()) pattern += u"%1\r\n";
    if (problem.trouble != StoreTrouble::None) pattern += u"%2\r\n";
    return Text(pattern, {Text(problem.where), TroubleText(problem.trouble)});
}

// Saving failed: ask whether to leave anyway; No keeps the records in memory
// so the exit can be tried again.
Text SaveFailedText(const StoreProblem& problem) {
    return Text(VESK_TEXT("Records", "記録を保存できませんでした。\r\n%1保存せずに終了しますか？"), {Lines(problem)});
}
// A records file that is there but cannot be read: play on without it, and
// keep it rather than write over it.
Text NotReadText(const StoreProblem& problem) {
    return Text(VESK_TEXT("Records", "記録のファイルを読み込めませんでした。\r\n%1"
                                     "記録なしで続けます。このファイルは、終了するときに名前を変えて残します。"),
                {Lines(problem)});
}
Text KeptAsideText(const std::u16string& where) {
    return Text(VESK_TEXT("Records", "読み込めなかった記録のファイルは、次の名前で残しました。\r\n%1"), {where});
}
// Records that cannot be used at all: said at start, and every exit says it
// again when its save fails.
Text UnusableText(const StoreProblem& problem) {
    return Text(VESK_TEXT("Records", "記録のファイルを使えません。\r\n%1記録なしで続けます。終了するときも、記録は保存しません。"),
                {Lines(problem)});
}
// Only ever after the records themselves were saved.
Text FlightsNotSavedText(const std::u16string& where) {
    return Text(VESK_TEXT("Records", "記録飛行のリプレイを保存できませんでした。\r\n%1記録そのものは保存してあります。"),
                {Text(where.empty() ? where : where + u"\r\n")});
}
// No private place for the lock: the game plays on, and the store refuses
// to write over a table another copy saved meanwhile.
Text UnguardedText(const std::vector<std::u16string>& places) {
    std::u16string list;
    for (const std::u16string& place : places) list += u"\r\n" + place;
    return Text(VESK_TEXT("Records", "ほかに動いているゲームを確かめられません。次のどれも、自分だけが使えるフォルダーではありません。%1"
                                     "\r\nこのまま遊べます。記録のファイルが、始めたあとでほかから書き換えられたときは、終了するときに上書きしません。"),
                {Text(list)});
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
    if (const StoreProblem unusable = platform.store.Unusable(kHighScoreApplication);
        unusable.trouble != StoreTrouble::None) {
        platform.messages.ShowMessage(UnusableText(unusable), MessageIcon::Information, MessageButtons::Ok);
    }
    if (const StoreProblem unreadable = platform.store.Unreadable(kHighScoreApplication);
        unreadable.trouble != StoreTrouble::None) {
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
