// Searches every engine schedule of a level through the game's exact rules
// and prints the best landing it finds, the schedule in flight-trace's form
// and whether that score is proven best or only the best found within the
// time and memory limits. Running out of either is no failure: it prints
// what it found, verdict "best found, not proven", and exits 0.
//
//   best-landing [--height PIXELS] [--time SECONDS] [--memory MB] LEVEL
//   best-landing --help
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "flight/level.h"
#include "tools/landing_search.h"
#include "tools/terminal_text.h"

namespace {

using namespace vesk;

// Printed to stdout for --help and after every argument error; its ranges are the same ones the
// option checks below enforce.
constexpr const char* kUsage =
    "usage: best-landing [--height PIXELS] [--time SECONDS] [--memory MB] LEVEL\n"
    "       best-landing --help\n"
    "  LEVEL    0 Beginner, 1 Intermediate, 2 Advanced\n"
    "  PIXELS   play-area height, 33 to 30000 (default 406)\n"
    "  SECONDS  time limit of the search, 1 to 86400 (default 600)\n"
    "  MB       memory for the table of searched states, 10 to 1000000 (default 1000;\n"
    "           the rest of the search takes about 150 MB more)\n";

// Every argument error ends here, so main exits with status 2 for bad input and 0 or 1 never means
// a usage problem; callers quote an argument only after TerminalSafe.
int Fail(const std::string& message) {
    std::fprintf(stderr, "best-landing: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// Accepts only plain digits, at most six of them, so signs, spaces and empty text are refused and
// std::stol never meets a value it cannot hold; for example "600" gives 600, while "+5" or "-5"
// fail before conversion.
bool ParseWhole(std::string_view text, long low, long high, long& value) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    // The value is stored even when out of range; the caller returns on false, so that value is
    // never used.
    value = std::stol(std::string(text));
    return value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    long height = kStandardPlayAreaHeight;
    long seconds = 600;
    long megabytes = 1000;
    int level = -1;
    // Options may come in any order and may repeat, the last one winning; each option that takes a
    // value consumes the next word as well.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (args[i] == "--height") {
            if (i + 1 >= args.size() || !ParseWhole(args[i + 1], kMinPlayAreaHeight, kMaxPlayAreaHeight, height)) {
                return Fail("--height needs a whole number of pixels from 33 to 30000");
            }
            ++i;
        } else if (args[i] == "--time") {
            if (i + 1 >= args.size() || !ParseWhole(args[i + 1], 1, 86400, seconds)) {
                return Fail("--time needs a whole number of seconds from 1 to 86400");
            }
            ++i;
        } else if (args[i] == "--memory") {
            if (i + 1 >= args.size() || !ParseWhole(args[i + 1], 10, 1000000, megabytes)) {
                return Fail("--memory needs a whole number of megabytes from 10 to 1000000");
            }
            ++i;
        } else if (level < 0 && args[i].size() == 1 && IsLevel(args[i][0] - '0')) {
            level = args[i][0] - '0';
        } else {
            return Fail("unexpected argument '" + TerminalSafe(args[i]) + "'");
        }
    }
    if (level < 0) return Fail("missing LEVEL");

    LandingSearchLimits limits;
    limits.seconds = static_cast<double>(seconds);
    // Megabytes are decimal millions of bytes, so the default 1000 gives 1e9; the 64-bit cast
    // keeps 1000000 MB from overflowing a 32-bit long.
    limits.memoryBytes = static_cast<std::uint64_t>(megabytes) * 1'000'000;
    const LandingSearchResult result = SearchBestLanding(level, static_cast<int>(height), limits);

    std::printf("level %d, height %ld\n", level, height);
    if (result.landed) {
        std::printf("score: %d\n", result.score);
        std::printf("schedule: %s\n", ScheduleText(result.schedule).c_str());
        std::printf("touchdown: tick %ld\n", result.touchdownTick);
    } else if (result.proven) {
        std::printf("score: none (no schedule lands)\n");
    } else {
        std::printf("score: none found\n");
    }
    if (result.proven) {
        // Proven in one of two ways: the best score reached the search's upper bound, or no state
        // was left unsearched.
        if (result.landed && result.score >= result.upperBound) {
            std::printf("verdict: proven best (no landing at this height can score more than %d)\n",
                        result.upperBound);
        } else {
            std::printf("verdict: proven best (every distinct state searched)\n");
        }
    } else {
        // Time is checked first; the last case is the state table filling its budget rather than
        // the system refusing memory.
        if (result.outOfTime) {
            std::printf("verdict: best found, not proven (time limit of %ld s reached)\n", seconds);
        } else if (result.memoryRefused) {
            std::printf("verdict: best found, not proven (memory refused by the system)\n");
        } else {
            std::printf("verdict: best found, not proven (memory full: %ld MB for states)\n", megabytes);
        }
    }
    std::printf("search: %llu states, %llu ticks, %.2f s\n", static_cast<unsigned long long>(result.states),
                static_cast<unsigned long long>(result.ticks), result.seconds);
    // A search that ran out of time or memory still exits 0, as the header promises.
    return 0;
}
