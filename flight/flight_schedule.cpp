/*
 * Turns a FlightSchedule into its one-line text and back. ParseScheduleText splits the text on
 * blanks and tabs into views and hands them to ParseScheduleWords. That reads an optional
 * --height, the level digit and each press, refusing the whole text at the first word it cannot
 * accept. The returned schedule holds no views into the text.
 */
#include "flight/flight_schedule.h"

#include <charconv>

#include "flight/level.h"

namespace vesk {

namespace {

// Digits only, no sign, no blank; false when it does not fit.
bool ParseWhole(std::string_view text, long& value) {
    // At most nine digits keeps the value below 1,000,000,000, which fits any long; leading zeros
    // pass, so 007 reads as 7.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

ScheduleParse Refuse(std::string error) { return ScheduleParse{std::nullopt, std::move(error)}; }

}  // namespace

// --height is always written, even for the standard height. Height 406, level 0, ON before tick 55
// and OFF before tick 195 give --height 406 0 on@55 off@195.
std::string ScheduleText(const FlightSchedule& schedule) {
    std::string text = "--height " + std::to_string(schedule.height) + ' ' + std::to_string(schedule.level);
    for (const EnginePress& press : schedule.presses) {
        text += press.button == EngineButton::On ? " on@" : " off@";
        text += std::to_string(press.tick);
    }
    return text;
}

ScheduleParse ParseScheduleWords(const std::vector<std::string_view>& words) {
    FlightSchedule schedule;
    std::size_t i = 0;
    if (i < words.size() && words[i] == "--height") {
        long height = 0;
        if (i + 1 >= words.size() || !ParseWhole(words[i + 1], height) || height < kMinPlayAreaHeight ||
            height > kMaxPlayAreaHeight) {
            return Refuse("--height needs a whole number of pixels from 33 to 30000");
        }
        schedule.height = static_cast<int>(height);
        i += 2;
    }
    if (i >= words.size()) return Refuse("missing LEVEL");
    // Only a single character 0, 1 or 2 is a level; 00 or +1 is refused.
    if (words[i].size() != 1 || !IsLevel(words[i][0] - '0')) {
        return Refuse("unknown level '" + std::string(words[i]) + "'");
    }
    schedule.level = words[i][0] - '0';
    // The count is checked before reserving, so a huge word list cannot cause a huge allocation.
    if (words.size() - i - 1 > kMaxSchedulePresses) return Refuse("too many presses");
    schedule.presses.reserve(words.size() - i - 1);
    for (++i; i < words.size(); ++i) {
        const std::string_view press = words[i];
        const std::size_t at = press.find('@');
        const std::string_view button = press.substr(0, at);
        long tick = 0;
        // A word with no @ fails the first test. on@ fails ParseWhole on its empty number, and
        // tick 0 is refused.
        if (at == std::string_view::npos || (button != "on" && button != "off") ||
            !ParseWhole(press.substr(at + 1), tick) || tick < 1 || tick > kMaxScheduleTick) {
            return Refuse("bad press '" + std::string(press) + "' (want on@N or off@N with N from 1 to 1000000)");
        }
        schedule.presses.push_back({button == "on" ? EngineButton::On : EngineButton::Off, tick});
    }
    return ScheduleParse{std::move(schedule), {}};
}

ScheduleParse ParseScheduleText(std::string_view text, std::size_t maxLength) {
    if (text.size() > maxLength) return Refuse("schedule too long");
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(" \t", at);
        if (begin == std::string_view::npos) break;
        // A word ends at the next blank or tab, or at the text's end when find_first_of gives
        // npos. A line break is no separator, so off@195 followed by CR is one word and is
        // refused.
        const std::size_t end = std::min(text.find_first_of(" \t", begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return ParseScheduleWords(words);
}

}  // namespace vesk
