/*
 * Builds the words both front ends show from the session as Text values: level names, a
 * touchdown's outcome and speed, the help page and the flight log table. FlightLogRows reuses
 * LevelName, OutcomeText and SpeedText for each row, so the table, the replay button's name and
 * the rest of the session share one wording. The help page is built once, on the first call, and
 * handed out by reference after that.
 */
#include "session/session_texts.h"

#include "flight/level.h"
#include "flight/numbers.h"

namespace vesk {

Text LevelName(int level) {
    switch (level) {
        case kBeginner: return VESK_TEXT("MainWindow", "初級");
        case kIntermediate: return VESK_TEXT("MainWindow", "中級");
        case kAdvanced: return VESK_TEXT("MainWindow", "上級");
        // Any level other than the three named ones shows as its number, so a level of 4 reads
        // "4".
        default: return Text(IntegerText(level));
    }
}

Text OutcomeText(const TouchdownReport& outcome) {
    // Only Crash picks the outcome; the speed and the score are not looked at here.
    return outcome.Crash ? VESK_TEXT("FlightLog", "着陸失敗") : VESK_TEXT("FlightLog", "着陸成功");
}

Text SpeedText(const TouchdownReport& outcome) {
    // An unmeasurable touchdown shows a word in place of ShownSpeed, so no number is shown for a
    // speed that was not measured.
    return outcome.Unmeasurable ? Text(VESK_TEXT("FlightLog", "計測不能")) : Text(IntegerText(outcome.ShownSpeed));
}

const HelpPage& Help() {
    // The keys as both front ends bind them. A key's own name is not
    // translated.
    static const HelpPage page{
        VESK_TEXT("Help", "遊び方"),
        {VESK_TEXT("Help", "着陸船を月面にゆっくり降ろすゲームです。"),
         VESK_TEXT("Help", "LEVEL を選んで START を押すと、着陸船が落ち始めます。"
                           "重力で、落ちる速さはだんだん速くなります。"
                           "ON でロケットに点火すると、重力で速くなるのと同じだけ遅くなり、燃料が減ります。"
                           "OFF で止めます。燃料がなくなると、もう点火できません。"),
         VESK_TEXT("Help", "燃料は初級が 100%、中級が 75%、上級が 65% で、上級は落ち始めも速くなります。"),
         VESK_TEXT("Help", "着陸速度が 20 以下なら着陸成功、20 を超えると着陸失敗です。")},
        VESK_TEXT("Help", "得点 = 100 − 5 × 着陸速度"),
        VESK_TEXT("Help", "(小数点以下は切り捨て)"),
        VESK_TEXT("Help", "着陸速度は小数まで計算するので、「着陸速度は 0です。」でも 100 点とは限りません。"),
        VESK_TEXT("Help", "そのクラスの記録を超えると、名前を残せます (半角 7 文字まで)。"),
        VESK_TEXT("Help", "キー"),
        VESK_TEXT("Help", "(どのボタンにフォーカスがあっても使えます)"),
        {{VESK_TEXT("Help", "Space か ↑"), VESK_TEXT("Help", "押している間、点火 (ON)。離すと停止 (OFF)")},
         {Text(u"Enter"), Text(u"START")},
         {Text(u"1  2  3"), VESK_TEXT("Help", "初級・中級・上級")},
         {Text(u"P"), VESK_TEXT("Help", "一時停止・再開")},
         {Text(u"M"), VESK_TEXT("Help", "音声のオン・オフ")},
         {Text(u"G"), VESK_TEXT("Help", "計器とメッセージの読み上げ (スクリーンリーダー)")},
         {Text(u"R"), VESK_TEXT("Help", "最後の飛行のリプレイ")},
         {Text(u"Esc"), VESK_TEXT("Help", "リプレイの終了")},
         {Text(u"F1"), VESK_TEXT("Help", "この遊び方")},
         {Text(u"Ctrl+Q"), VESK_TEXT("Help", "終了")}},
    };
    // The function-local static is built on the first call only, so the reference returned stays
    // valid for the whole run.
    return page;
}

namespace {

// "yyyy-MM-ddTHH:mm:ss" as "yyyy-MM-dd HH:mm"; anything else as it is.
std::u16string WhenText(const std::string& when) {
    // Each byte becomes one UTF-16 unit, which keeps an ASCII timestamp as it is.
    std::u16string out(when.begin(), when.end());
    // Only the exact 19-character form is shortened: in "yyyy-MM-ddTHH:mm:ss" the T at index 10
    // becomes a space, and cutting to 16 drops ":ss".
    if (out.size() == 19 && out[10] == u'T') {
        out[10] = u' ';
        out.resize(16);
    }
    return out;
}

}  // namespace

FlightLogTable FlightLogRows(const std::vector<LoggedFlight>& flights, bool canReplay, int height) {
    FlightLogTable table{VESK_TEXT("FlightLog", "飛行ログ"),
                         VESK_TEXT("FlightLog", "まだ飛行していません。"),
                         VESK_TEXT("FlightLog", "閉じる"),
                         VESK_TEXT("FlightLog", "リプレイ"),
                         {VESK_TEXT("FlightLog", "日時"), VESK_TEXT("FlightLog", "レベル"),
                          VESK_TEXT("FlightLog", "結果"), VESK_TEXT("FlightLog", "着陸速度"),
                          VESK_TEXT("FlightLog", "得点")},
                         {}};
    // Counting down from the size puts the newest flight first; "i-- > 0" stops after index 0
    // without wrapping the unsigned index, and an empty log adds no rows.
    for (std::size_t i = flights.size(); i-- > 0;) {
        const LoggedFlight& flight = flights[i];
        const std::u16string when = WhenText(flight.when);
        // The row keeps the log's own oldest-first index for ReplayLogged, and it is replayable
        // only when no flight is in progress and the flight was recorded at this play area's
        // height.
        table.rows.push_back({i, when, LevelName(flight.schedule.level), OutcomeText(flight.outcome),
                              SpeedText(flight.outcome),
                              flight.outcome.Crash ? u"-" : IntegerText(flight.outcome.Score),
                              canReplay && flight.schedule.height == height,
                              Text(VESK_TEXT("FlightLog", "リプレイ %1 %2 %3"),
                                   {Text(when), LevelName(flight.schedule.level), OutcomeText(flight.outcome)})});
    }
    return table;
}

}  // namespace vesk
