// What the module and the page say to each other, stated once: the module
// numbers its messages by these lists, the build writes them into
// protocol.js for the page (generators/page_protocol.py), and the build's
// list of the module's exported functions is read from here too.
#pragma once

// What veskPage.number sets.
#define VESK_PAGE_NUMBERS(X) \
    X(landerTop) X(flameTop) X(wreckTop) X(wreckLeft) X(surfaceTop) X(fuel) X(fuelColour) X(monitor) X(speed) \
    X(speedColour)

// What veskPage.flag switches.
#define VESK_PAGE_FLAGS(X)                                                                                       \
    X(landerShown) X(flameShown) X(wreckShown) X(timerRuns) X(paused) X(voiceOn) X(verified0) X(verified1)      \
    X(verified2) X(lastFlightKept) X(recordFlight0) X(recordFlight1) X(recordFlight2) X(levelChosen0)            \
    X(levelChosen1) X(levelChosen2) X(stopped) X(engineBurning)

// What veskPage.text shows.
#define VESK_PAGE_TEXTS(X) X(status) X(banner) X(stoppedNote) X(exported) X(notice)

// What veskPage.sheet opens.
#define VESK_PAGE_SHEETS(X) X(help) X(flightLog)

// What veskPage.limit tells: the most the module takes of a kind of input,
// so the page never hands it more.
#define VESK_PAGE_LIMITS(X) X(maxImportBytes) X(maxLinkBytes)

// The module's functions the page calls.
#define VESK_PAGE_COMMANDS(X)                                                                                    \
    X(vesk_place_face) X(vesk_start_up) X(vesk_tick) X(vesk_start) X(vesk_engine_on) X(vesk_engine_off)          \
    X(vesk_level) X(vesk_pause) X(vesk_hidden) X(vesk_voice) X(vesk_about) X(vesk_help) X(vesk_flight_log)       \
    X(vesk_read_all) X(vesk_quit) X(vesk_replay_last) X(vesk_replay_record) X(vesk_demo) X(vesk_end_replay)      \
    X(vesk_replay_link) X(vesk_last_flight) X(vesk_export_records) X(vesk_import_records) X(vesk_retranslate)
