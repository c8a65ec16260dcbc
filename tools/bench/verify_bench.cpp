// Cost of proving the records at start-up: the record flights' text parsed
// and each level's flight flown headless, as the window does it once before
// it is shown. The flights are the demo's best landings (full-length flights
// of about two hundred ticks), stored as the records of all three levels.
//
// Usage: verify-bench [RUNS]   (default 2000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "flight/demo_landings.h"
#include "records/record_flights.h"

int main(int argc, char** argv) {
    using namespace vesk;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (runs < 1) return 2;
    RecordFlights flights;
    HighScoreTable table = DefaultHighScoreTable();
    for (int level = 0; level < kLevelCount; ++level) {
        const DemoLanding* demo = FindDemoLanding(level, kStandardPlayAreaHeight);
        if (demo == nullptr) return 1;
        flights.byLevel[static_cast<std::size_t>(level)] = *ParseScheduleText(demo->schedule).schedule;
        table.Entries[static_cast<std::size_t>(level)].Score = static_cast<std::int16_t>(demo->score);
    }
    const std::string text = RecordFlightsText(flights);
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(runs));
    int verified = 0;
    for (int run = 0; run < runs; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        const auto result = VerifyRecordFlights(ParseRecordFlights(text, kStandardPlayAreaHeight), table);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        verified = static_cast<int>(std::count(result.begin(), result.end(), true));
    }
    std::sort(us.begin(), us.end());
    std::printf("verify_median_us=%.1f verify_p95_us=%.1f verify_max_us=%.1f verified=%d/3 runs=%d\n",
                us[us.size() / 2], us[us.size() * 95 / 100], us.back(), verified, runs);
    return verified == 3 ? 0 : 1;
}
