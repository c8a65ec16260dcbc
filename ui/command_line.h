// The game's options, read in one place: desktop/vesk.6 describes them, and
// --help lists them.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "flight/text.h"

namespace vesk {

// What the player asked for. Qt's own options are left to Qt; any other
// word is refused.
struct CommandLine {
    bool help = false;          // --help, -h
    bool resetRecords = false;  // --reset-records
    bool yes = false;           // --yes
    bool replay = false;        // --replay
    std::optional<std::string> replaySchedule;  // the word after --replay; none when it is the last
    std::optional<std::string> unknown;         // the first word that is no option of the game's or Qt's
    std::optional<Text> error;                  // set when the options make no sense
};

// Reads the options from main's arguments. Needs no application object, so
// the options that end at once need no display.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// --help's text, in the current language (ui/translation.h).
QString HelpText();

}  // namespace vesk
