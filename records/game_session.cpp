#include "records/game_session.h"

#include "records/check_value.h"
#include "records/high_score_storage.h"

namespace vesk {

namespace {

const std::u16string kTableRefused = u"レジストリが不正です。";
const std::u16string kExitPrompt = u"ザンテオゲームを終了します。";

// Each message about the records says what failed, where, and why.
std::u16string TroubleText(StoreTrouble trouble) {
    switch (trouble) {
        case StoreTrouble::None: return {};
        case StoreTrouble::NotAFile: return u"ふつうのファイルではありません。";
        case StoreTrouble::NoReadPermission: return u"読む権限がありません。";
        case StoreTrouble::ReadFailed: return u"読み込みの途中でエラーになりました。";
        case StoreTrouble::NotText: return u"UTF-8 のテキストではありません。";
        case StoreTrouble::TooLarge: return u"64 KiB より大きく、このゲームの記録のファイルではありません。";
        case StoreTrouble::NotWritableBack: return u"この内容は、保存すると同じには読み返せません。";
        case StoreTrouble::LinksLeadNowhere: return u"リンクが循環しているか多すぎて、たどれません。";
        case StoreTrouble::NoHome: return u"HOME も XDG_CONFIG_HOME も、絶対パスで設定されていません。";
        case StoreTrouble::ForeignLink:
            return u"ほかのユーザーが作ったリンクです。ほかの人も書き込めるフォルダーにあるので、たどりません。";
        case StoreTrouble::ChangedSinceRead:
            return u"ゲームを始めたあとで、ほかから書き換えられています。その内容を消さないよう、上書きしません。";
        case StoreTrouble::DiskFull: return u"ディスクに空きがありません。";
        case StoreTrouble::NoWritePermission: return u"書き込む権限がありません。";
        case StoreTrouble::WriteFailed: return u"書き込みの途中でエラーになりました。";
        case StoreTrouble::ReadBackDiffers: return u"書いたファイルを読み返すと、内容が違っていました。";
        case StoreTrouble::KeepAsideFailed: return u"読み込めなかったファイルを、別の名前で残せませんでした。";
    }
    return {};
}

// Where and why, one line each, when known.
std::u16string Lines(const StoreProblem& problem) {
    std::u16string lines;
    if (!problem.where.empty()) lines += problem.where + u"\r\n";
    if (const std::u16string why = TroubleText(problem.trouble); !why.empty()) lines += why + u"\r\n";
    return lines;
}

// Saving failed: ask whether to leave anyway; No keeps the records in memory
// so the exit can be tried again.
std::u16string SaveFailedText(const StoreProblem& problem) {
    return u"記録を保存できませんでした。\r\n" + Lines(problem) + u"保存せずに終了しますか？";
}
// A records file that is there but cannot be read: play on without it, and
// keep it rather than write over it.
std::u16string NotReadText(const StoreProblem& problem) {
    return u"記録のファイルを読み込めませんでした。\r\n" + Lines(problem) +
           u"記録なしで続けます。このファイルは、終了するときに名前を変えて残します。";
}
std::u16string KeptAsideText(const std::u16string& where) {
    return u"読み込めなかった記録のファイルは、次の名前で残しました。\r\n" + where;
}
// Records that cannot be used at all: said at start, and every exit says it
// again when its save fails.
std::u16string UnusableText(const StoreProblem& problem) {
    return u"記録のファイルを使えません。\r\n" + Lines(problem) + u"記録なしで続けます。終了するときも、記録は保存しません。";
}
// Only ever after the records themselves were saved.
std::u16string FlightsNotSavedText(const std::u16string& where) {
    return u"記録飛行のリプレイを保存できませんでした。\r\n" + (where.empty() ? where : where + u"\r\n") +
           u"記録そのものは保存してあります。";
}
// No private place for the lock: the game plays on, and the store refuses
// to write over a table another copy saved meanwhile.
std::u16string UnguardedText(const std::vector<std::u16string>& places) {
    std::u16string text = u"ほかに動いているゲームを確かめられません。次のどれも、自分だけが使えるフォルダーではありません。";
    for (const std::u16string& place : places) text += u"\r\n" + place;
    return text + u"\r\nこのまま遊べます。記録のファイルが、始めたあとでほかから書き換えられたときは、終了するときに上書きしません。";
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

}  // namespace vesk
