// Start-up, exit, and the save of a record the moment it is accepted.
#pragma once

#include "flight/flight_controller.h"
#include "flight/message_box.h"
#include "records/high_score_table.h"
#include "records/instance_guard.h"
#include "records/record_flight_book.h"
#include "records/settings_store.h"

namespace vesk {

enum class StartUpOutcome {
    Run,              // the window may be shown
    AnotherInstance,  // end silently
    RefusedTable,     // the player was told; end without saving
};

enum class ExitDecision { Stay, Close };

struct SessionPlatform {
    InstanceGuard& instance;
    SettingsStore& store;
    MessageBoxes& messages;
    FlightView& view;
    // The run's record flights, saved at the exit after the records; none in
    // a session that keeps no flights.
    RecordFlightBook* flights = nullptr;
};

// Instance check, load, verify, show the table, ready the first flight. A
// records file that is there but cannot be read is told of, and play goes on
// without it.
StartUpOutcome StartUp(SessionPlatform platform, HighScoreTable& table, FlightController& flight);

// For every close request of the main window. On Yes renews the check value
// and saves; a save that fails is reported and the window stays unless the
// player chooses to leave without saving. When the save had to keep an
// unreadable records file aside, the player is told its new name. The record
// flights are written only after the records were: a flight stored for a
// record that was not would take the ✓ and the replay from the one kept.
ExitDecision ConfirmExit(SessionPlatform platform, HighScoreTable& table);

// Right after a new record is accepted: renews the check value and saves the
// same way, without asking, so a crash or a kill cannot lose the record. A
// failed save says nothing (the exit saves again and reports); an unreadable
// records file kept aside is told of, as at the exit.
bool SaveAcceptedRecord(SessionPlatform platform, HighScoreTable& table);

}  // namespace vesk
