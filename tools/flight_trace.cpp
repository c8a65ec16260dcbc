// Flies one flight without a window, through the game's own rules, and prints
// every tick as CSV, so a flight can be replayed exactly and compared.
//
//   flight-trace [--height PIXELS] LEVEL [PRESS...]     PRESS: on@N | off@N
//   flight-trace --schedule FILE                        (FILE - is stdin)
//   flight-trace --help
//
// A schedule in its text form (the first form's arguments on one line, as the
// game and best-landing write it) is read by the second form.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "flight/headless_flight.h"
#include "tools/terminal_text.h"

namespace {

using namespace vesk;

constexpr const char* kUsage =
    "usage: flight-trace [--height PIXELS] LEVEL [PRESS...]\n"
    "       flight-trace --schedule FILE\n"
    "       flight-trace --help\n"
    "  LEVEL   0 Beginner, 1 Intermediate, 2 Advanced\n"
    "  PIXELS  play-area height, 33 to 30000 (default 406)\n"
    "  PRESS   on@N or off@N: click that engine button just before tick N (N >= 1)\n"
    "  FILE    a schedule in its text form, the arguments above on one line; - for stdin\n";

constexpr std::size_t kMaxScheduleFile = 1 << 20;

// The message may quote a file name, a file's text or an argument.
int Fail(const std::string& message) {
    std::fprintf(stderr, "flight-trace: %s\n%s", TerminalSafe(message).c_str(), kUsage);
    return 2;
}

std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) out += unit < 0x80 ? static_cast<char>(unit) : '?';
    return out;
}

// The text form from a file: its first line, at most kMaxScheduleFile bytes.
bool ReadScheduleFile(const std::string& name, std::string& text) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (name != "-") {
        file.open(name, std::ios::binary);
        if (!file) return false;
        in = &file;
    }
    text.clear();
    char c = 0;
    while (text.size() <= kMaxScheduleFile && in->get(c) && c != '\n') text += c;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return !in->bad();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    ScheduleParse parsed;
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!words.empty() && words[0] == "--schedule") {
        if (words.size() != 2) return Fail("--schedule takes one FILE and nothing else");
        std::string text;
        if (!ReadScheduleFile(std::string(words[1]), text)) return Fail("cannot read '" + std::string(words[1]) + "'");
        parsed = ParseScheduleText(text, kMaxScheduleFile);
        if (!parsed.schedule) return Fail("schedule in '" + std::string(words[1]) + "': " + parsed.error);
    } else {
        parsed = ParseScheduleWords(words);
        if (!parsed.schedule) return Fail(parsed.error);
    }

    std::printf("tick,top,speed,over_range,fuel,fuel_gauge,monitor,speed_gauge,status,sound\n");
    const FlownSchedule flown = FlySchedule(
        *parsed.schedule, kMaxFlightTicks, [](long tick, TickOutcome outcome, HeadlessFlight& rig) {
            if (outcome != TickOutcome::Stepped) return;
            const FlightState& s = rig.Flight().State();
            const HeadlessView& view = rig.View();
            std::printf("%ld,%.9g,%.9g,%d,%d,%.9g,%d,%.9g,\"%s\",%d\n", tick,
                        static_cast<double>(view.landerTop), static_cast<double>(s.Speed), s.SpeedOverRange,
                        s.Fuel, static_cast<double>(view.fuelGauge), static_cast<int>(view.monitor),
                        static_cast<double>(view.speedGauge), Narrow(view.status).c_str(),
                        rig.SoundPlayed() ? 1 : 0);
        });
    if (!flown.touchedDown) {
        std::fprintf(stderr, "flight-trace: no touchdown within %ld ticks\n", kMaxFlightTicks);
        return 1;
    }
    const TouchdownReport& report = flown.report;
    const std::string speed = report.Unmeasurable ? "unmeasurable" : std::to_string(report.ShownSpeed);
    const std::string score = report.Crash ? "-" : std::to_string(report.Score);
    std::printf("outcome,%ld,%s,%s,%s\n", flown.touchdownTick, report.Crash ? "crash" : "landing", speed.c_str(),
                score.c_str());
    return 0;
}
