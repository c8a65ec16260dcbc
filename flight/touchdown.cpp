// The flight timer's tick, and the judgement of a flight once the lander has
// reached the ground line.
#include "flight/flight_controller.h"
#include "flight/numbers.h"
#include "flight/rules.h"

namespace vesk {

namespace {

// Clears the flag on every way out, so a flight is judged exactly once and
// the next one is judged too.
class JudgingScope {
public:
    explicit JudgingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~JudgingScope() { flag_ = false; }
    JudgingScope(const JudgingScope&) = delete;
    JudgingScope& operator=(const JudgingScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

TickOutcome FlightController::FlightTick() {
    // A modal box runs a nested event loop in which ticks keep coming.
    if (judging_ || state_.Started == 0) return TickOutcome::Ignored;

    const float height = view_.PlayAreaHeight();
    const float top = view_.LanderTop();
    TickOutcome outcome = TickOutcome::Stepped;
    if (top < height - kLanderImageHeight) {
        FlightStep();
    } else {
        Touchdown();
        outcome = TickOutcome::TouchedDown;
    }
    if (observer_ != nullptr) observer_->AfterTick(outcome);
    return outcome;
}

void FlightController::Touchdown() {
    JudgingScope judging(judging_);
    view_.SetTimerEnabled(false);  // no ticks while the player reads the outcome

    FlightState& s = state_;
    TouchdownReport report;
    const auto shownSpeed = static_cast<std::int64_t>(Floor(s.Speed));

    if (s.Speed > s.SafeSpeed) {
        report.Crash = true;
        report.Unmeasurable = s.SpeedOverRange != 0;
        report.ShownSpeed = shownSpeed;
        lastTouchdown_ = report;

        view_.SetWreckTop(view_.LanderTop());
        view_.SetWreckLeft(view_.LanderLeft());
        view_.SetWreckVisible(true);
        view_.SetLanderVisible(false);

        const Text crash = report.Unmeasurable
                               ? Text(VESK_TEXT("Flight", "着陸失敗です\r\n着陸速度は計測不能です。\r\n(着陸速度は20未満です。)"))
                               : Text(VESK_TEXT("Flight", "着陸失敗です\r\n着陸速度は%1です。\r\n(着陸速度は20未満です。)"),
                                      {NumberText(shownSpeed)});
        messages_.ShowMessage(crash, MessageIcon::Exclamation, MessageButtons::Ok);
    } else {
        report.ShownSpeed = shownSpeed;
        messages_.ShowMessage(Text(VESK_TEXT("Flight", "着陸成功です\r\n着陸速度は%1です。"), {NumberText(shownSpeed)}),
                              MessageIcon::Information, MessageButtons::Ok);

        const float score = 100 - s.Speed * 100 / s.SafeSpeed;
        s.LastScore = RoundToInt16Saturated(Floor(score));
        report.Score = s.LastScore;
        lastTouchdown_ = report;

        records_.Landed(s.CurrentLevel, s.LastScore);
    }

    ResetFlight();
}

}  // namespace vesk
