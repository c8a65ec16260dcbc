// What a screen reader says of a flight. The gauges change on every tick and
// the status box on many; read out as they change, they would be noise no
// one can follow. So the voice watches the face after each tick and says
// only what a player can act on: a gauge, by its name, when it has moved a
// step (fuel and descent each 10 %, the speed when its tens or its band
// change), at most once a second each; every new message, the engine going
// on or off, the replay banner; and, on request (G), all three gauges and
// the message. It decides; the front end delivers the words.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "flight/flight_state.h"
#include "flight/text.h"
#include "session/session_face.h"

namespace vesk {

// The face as last drawn: what the voice reads.
struct FaceReadings {
    std::array<float, 3> gauges{};  // by Gauge, clamped to 0..100 as shown
    std::u16string status;          // the status box's lines, trimmed
};

class FlightVoice {
public:
    explicit FlightVoice(SessionFace& face);

    // After every tick of the flight on the face, and after an engine
    // command: what has changed by a step is said, in one announcement.
    void AfterTick(const FlightState& state, const FaceReadings& face);
    void AfterEngineCommand(const FlightState& state);
    // A flight starts from the face as it stands: nothing of it is news.
    void FlightStarted(const FaceReadings& face) { Reset(face); }
    // A banner that shows now is said with the next tick.
    void BannerShown(const Text& banner);
    // The three gauges and the message, at once.
    void ReadAll(const FaceReadings& face);
    void Say(const Text& words);

    bool EngineOn() const { return engineOn_; }

private:
    struct Reading {
        float spoken = 0;      // the value last read out
        long spokenAt = -100;  // the tick it was read out
    };

    void Reset(const FaceReadings& face);
    bool StepDue(Gauge which, const FaceReadings& face) const;
    void SetEngine(bool on);

    SessionFace& face_;
    std::array<Reading, 3> readings_{};
    long tick_ = 0;
    bool engineOn_ = false;
    std::u16string status_;
    std::u16string band_;  // the speed's band when it was last read out
    std::optional<Text> banner_;  // shown, not yet said
};

// A gauge's reading: its name, a blank, the percentage rounded.
Text GaugeReading(Gauge which, float percent);
// Parts said as one announcement, joined by the language's pause.
Text Joined(const std::vector<Text>& parts);

}  // namespace vesk
