#include "session/flight_voice.h"

#include <cmath>

#include "flight/numbers.h"

namespace vesk {
namespace {

// A gauge is read out at most once in this many ticks (a second): about as
// fast as a listener takes in a name and a number, with three gauges.
constexpr long kGaugeGapTicks = 10;
// Fuel and descent are read every 10 points; the speed every ten, once it has
// moved this far past the last reading, so a speed that wobbles across a ten
// is not read back and forth.
constexpr float kTankStep = 10;
constexpr float kSpeedSlack = 2;

const TextSource kEngineOn = VESK_TEXT("FlightVoice", "エンジン点火");
const TextSource kEngineOff = VESK_TEXT("FlightVoice", "エンジン停止");
const TextSource kJoiner = VESK_TEXT("FlightVoice", "、");

constexpr Gauge kGauges[] = {Gauge::Fuel, Gauge::Monitor, Gauge::Speed};

std::size_t At(Gauge which) { return static_cast<std::size_t>(which); }

}  // namespace

Text GaugeReading(Gauge which, float percent) {
    // The gauges' own names, as their accessible names give them.
    static const TextSource names[] = {VESK_TEXT("MainWindow", "残りエネルギー"),
                                       VESK_TEXT("MainWindow", "月面モニター"), VESK_TEXT("MainWindow", "スピード")};
    return Text(u"%1 %2%", {names[At(which)], Text(IntegerText(std::lround(percent)))});
}

Text Joined(const std::vector<Text>& parts) {
    if (parts.empty()) return Text(u"");
    Text joined = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) joined = Text(u"%1%2%3", {joined, kJoiner, parts[i]});
    return joined;
}

FlightVoice::FlightVoice(SessionFace& face) : face_(face) {}

void FlightVoice::Reset(const FaceReadings& face) {
    for (Gauge which : kGauges) {
        readings_[At(which)].spoken = face.gauges[At(which)];
        readings_[At(which)].spokenAt = -kGaugeGapTicks;
    }
    status_.clear();
    band_.clear();
}

bool FlightVoice::StepDue(Gauge which, const FaceReadings& face) const {
    const Reading& reading = readings_[At(which)];
    if (tick_ - reading.spokenAt < kGaugeGapTicks) return false;
    const float value = face.gauges[At(which)];
    if (which != Gauge::Speed) return std::fabs(value - reading.spoken) >= kTankStep;
    if (face.status != band_) return true;
    return std::floor(value / 10) != std::floor(reading.spoken / 10) &&
           std::fabs(value - reading.spoken) >= kSpeedSlack;
}

void FlightVoice::SetEngine(bool on) {
    engineOn_ = on;
    face_.ShowEngineBurning(on);
}

void FlightVoice::AfterEngineCommand(const FlightState& state) {
    const bool on = state.Started != 0 && state.EngineOn != 0;
    if (on == engineOn_) return;
    SetEngine(on);
    if (state.Started != 0) Say(on ? kEngineOn : kEngineOff);
}

void FlightVoice::BannerShown(const Text& banner) {
    if (banner.source.context == nullptr && banner.literal.empty()) {
        banner_.reset();
    } else {
        banner_ = banner;
    }
}

void FlightVoice::AfterTick(const FlightState& state, const FaceReadings& face) {
    ++tick_;
    std::vector<Text> parts;
    if (banner_) {
        parts.push_back(*banner_);
        banner_.reset();
    }
    if (state.Started == 0) {
        // Between flights: the next one starts from the gauges as they stand.
        if (engineOn_) SetEngine(false);
        Reset(face);
        if (!parts.empty()) Say(Joined(parts));
        return;
    }
    const bool on = state.EngineOn != 0;
    if (on != engineOn_) {
        SetEngine(on);
        parts.push_back(on ? kEngineOn : kEngineOff);
    }
    if (face.status != status_) {
        status_ = face.status;
        if (!status_.empty()) parts.push_back(Text(status_));
    }
    for (Gauge which : kGauges) {
        if (!StepDue(which, face)) continue;
        Reading& reading = readings_[At(which)];
        reading.spoken = face.gauges[At(which)];
        reading.spokenAt = tick_;
        if (which == Gauge::Speed) band_ = face.status;
        parts.push_back(GaugeReading(which, reading.spoken));
        face_.GaugeRead(which, reading.spoken);
    }
    if (!parts.empty()) Say(Joined(parts));
}

void FlightVoice::ReadAll(const FaceReadings& face) {
    std::vector<Text> parts;
    for (Gauge which : kGauges) parts.push_back(GaugeReading(which, face.gauges[At(which)]));
    if (!face.status.empty()) parts.push_back(Text(face.status));
    Say(Joined(parts));
}

void FlightVoice::Say(const Text& words) { face_.Say(words); }

}  // namespace vesk
