// Words both front ends show from the session: how a flight ended, the help
// page, the flight log's rows. Each is a Text, put into the player's language
// by the front end, so the window and the page say the same from one source.
#pragma once

#include <string>
#include <vector>

#include "flight/flight_controller.h"
#include "flight/text.h"
#include "records/flight_log.h"

namespace vesk {

Text LevelName(int level);
Text OutcomeText(const TouchdownReport& outcome);   // 着陸成功 / 着陸失敗
Text SpeedText(const TouchdownReport& outcome);     // the shown speed, or 計測不能

// The help page: what the game is, how it scores, its keys.
struct HelpPage {
    Text title;
    std::vector<Text> paragraphs;
    Text score, scoreNote, speedNote, recordNote;
    Text keysTitle, keysNote;
    struct Key {
        Text key, what;
    };
    std::vector<Key> keys;
};
const HelpPage& Help();

// The flight log as a table, the newest flight first.
struct FlightLogTable {
    Text title, empty, close, replay;
    std::vector<Text> headers;  // when, level, outcome, speed, score
    struct Row {
        std::size_t index;  // in the log, oldest first
        std::u16string when;  // "yyyy-MM-dd HH:mm"
        Text level, outcome, speed;
        std::u16string score;  // "-" for a crash
        bool replayable;
        Text replayName;  // the replay button's accessible name
    };
    std::vector<Row> rows;
};
// `canReplay`: no flight is in progress; a flight of another play area's
// height cannot be replayed here.
FlightLogTable FlightLogRows(const std::vector<LoggedFlight>& flights, bool canReplay, int height);

}  // namespace vesk
