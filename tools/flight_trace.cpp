// Flies one flight without a window, through the game's own rules, and prints
// every tick as CSV, so a flight can be replayed exactly and compared.
//
//   flight-trace [--height PIXELS] LEVEL [PRESS...]     PRESS: on@N | off@N
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "flight/flight_controller.h"
#include "flight/headless_view.h"
#include "records/high_score_table.h"

namespace {

using namespace vesk;

constexpr const char* kUsage =
    "usage: flight-trace [--height PIXELS] LEVEL [PRESS...]\n"
    "  LEVEL   0 Beginner, 1 Intermediate, 2 Advanced\n"
    "  PIXELS  play-area height, at least 33 (default 406)\n"
    "  PRESS   on@N or off@N: click that engine button just before tick N (N >= 1)\n";

struct Press {
    int engineButton;  // 0 ON, 1 OFF
    long tick;
};

struct Options {
    int level = 0;
    float height = 406;
    std::vector<Press> presses;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "flight-trace: %s\n%s", message.c_str(), kUsage);
    return 2;
}

bool ParseWhole(const std::string& text, long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    value = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0;
}

// Returns an error message, or empty on success.
std::string Parse(int argc, char** argv, Options& options) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t i = 0;
    if (i < args.size() && args[i] == "--height") {
        long height = 0;
        if (i + 1 >= args.size() || !ParseWhole(args[i + 1], height) || height < 33 || height > 30000) {
            return "--height needs a whole number of pixels from 33 to 30000";
        }
        options.height = static_cast<float>(height);
        i += 2;
    }
    if (i >= args.size()) return "missing LEVEL";
    if (args[i] != "0" && args[i] != "1" && args[i] != "2") return "unknown level '" + args[i] + "'";
    options.level = args[i][0] - '0';
    for (++i; i < args.size(); ++i) {
        const std::string& press = args[i];
        const std::size_t at = press.find('@');
        const std::string button = press.substr(0, at);
        long tick = 0;
        if (at == std::string::npos || (button != "on" && button != "off") ||
            !ParseWhole(press.substr(at + 1), tick) || tick < 1) {
            return "bad press '" + press + "' (want on@N or off@N with N >= 1)";
        }
        options.presses.push_back({button == "on" ? 0 : 1, tick});
    }
    return {};
}

std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) out += unit < 0x80 ? static_cast<char>(unit) : '?';
    return out;
}

struct SilentMessages : MessageBoxes {
    MessageAnswer ShowMessage(const std::u16string&, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};

struct NoName : RecordNamePrompt {
    std::u16string AskRecordName(const std::u16string&, const std::u16string&) override { return {}; }
};

struct SoundFlag : SoundPlayer {
    bool played = false;
    void Play(const std::u16string&) override { played = true; }
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::string error = Parse(argc, argv, options); !error.empty()) return Fail(error);

    HeadlessView view;
    view.playAreaHeight = options.height;
    SilentMessages messages;
    NoName namePrompt;
    SoundFlag sound;
    HighScoreTable table = DefaultHighScoreTable();
    FlightController flight({view, messages, namePrompt, sound}, table, u".");

    flight.SelectLevel(options.level);
    flight.StartFlight();

    std::printf("tick,top,speed,over_range,fuel,fuel_gauge,monitor,speed_gauge,status,sound\n");
    for (long tick = 1;; ++tick) {
        for (const Press& press : options.presses) {
            if (press.tick == tick) flight.SwitchEngine(press.engineButton);
        }
        sound.played = false;
        const TickOutcome outcome = flight.FlightTick();
        const FlightState& s = flight.State();
        if (outcome == TickOutcome::Stepped) {
            std::printf("%ld,%.9g,%.9g,%d,%d,%.9g,%d,%.9g,\"%s\",%d\n", tick,
                        static_cast<double>(view.landerTop), static_cast<double>(s.Speed),
                        s.SpeedOverRange, s.Fuel, static_cast<double>(view.fuelGauge),
                        static_cast<int>(view.monitor), static_cast<double>(view.speedGauge),
                        Narrow(view.status).c_str(), sound.played ? 1 : 0);
            continue;
        }
        const TouchdownReport& report = flight.LastTouchdown();
        const std::string speed = report.Unmeasurable ? "unmeasurable" : std::to_string(report.ShownSpeed);
        const std::string score = report.Crash ? "-" : std::to_string(report.Score);
        std::printf("outcome,%ld,%s,%s,%s\n", tick, report.Crash ? "crash" : "landing", speed.c_str(),
                    score.c_str());
        return 0;
    }
}
