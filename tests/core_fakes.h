// Doubles of the platform for the headless tests of the rules.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "flight/flight_controller.h"
#include "flight/headless_view.h"
#include "records/instance_guard.h"
#include "records/new_record.h"
#include "records/settings_store.h"

namespace vesk::testing {

// One box as FakeMessages saw it: the text as Original gives it back, with the icon and buttons it
// was shown with.
struct ShownMessage {
    std::u16string text;
    MessageIcon icon;
    MessageButtons buttons;
};

struct FakeMessages : MessageBoxes {
    std::vector<ShownMessage> shown;
    std::vector<MessageAnswer> answers;  // given in turn; Yes/Ok once they run out
    std::function<void()> whileOpen;     // runs as if inside the box's event loop

    // Records the box before running whileOpen, so a test acting inside the box already sees it in
    // shown. Answers are taken from the front of the queue. Once the queue is empty, an Ok-only
    // box answers Ok and every other button set answers Yes. With answers {No}, the first Yes/No
    // box gets No and a second one gets Yes.
    MessageAnswer ShowMessage(const Text& text, MessageIcon icon, MessageButtons buttons) override {
        shown.push_back({Original(text), icon, buttons});
        if (whileOpen) whileOpen();
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
};

struct FakeNamePrompt : RecordNamePrompt {
    std::u16string typed;
    std::vector<std::pair<std::u16string, std::u16string>> asked;  // congratulation, score text
    std::function<void()> whileOpen;

    // Every prompt returns the same typed name, after its question is recorded and whileOpen has
    // run.
    std::u16string AskRecordName(const Text& congratulation, const std::u16string& scoreText) override {
        asked.emplace_back(Original(congratulation), scoreText);
        if (whileOpen) whileOpen();
        return typed;
    }
};

struct FakeSound : SoundPlayer {
    std::vector<std::u16string> played;
    void Play(const std::u16string& path) override { played.push_back(path); }
};

struct FakeStore : SettingsStore {
    // Keys are flat Path strings, so application "TAV", section "VESK" and key "Level" sit at
    // "TAV/VESK/Level". Read returns the fallback for any key never written, and every read counts
    // in reads and readKeys.
    std::map<std::u16string, std::u16string> values;  // "application/section/key"
    std::vector<std::u16string> writtenKeys;
    std::vector<std::u16string> readKeys;
    int reads = 0;
    bool commitFails = false;
    StoreProblem unreadable;    // where and why the stored values could not be read
    std::u16string keptAside;   // where a commit keeps them

    static std::u16string Path(const std::u16string& a, const std::u16string& s, const std::u16string& k) {
        return a + u"/" + s + u"/" + k;
    }
    std::u16string Read(const std::u16string& a, const std::u16string& s, const std::u16string& k,
                        const std::u16string& fallback) override {
        ++reads;
        readKeys.push_back(k);
        const auto found = values.find(Path(a, s, k));
        return found == values.end() ? fallback : found->second;
    }
    void Write(const std::u16string& a, const std::u16string& s, const std::u16string& k,
               const std::u16string& value) override {
        writtenKeys.push_back(k);
        values[Path(a, s, k)] = value;
    }
    bool Commit() override {
        // A failing commit returns false and touches nothing, so the commitProblem a test set
        // stays visible. A successful one clears commitProblem and unreadable. lastKeptAside takes
        // keptAside only if the values had been unreadable, so a second successful commit reports
        // nothing kept aside.
        if (commitFails) return false;
        commitProblem = {};
        lastKeptAside = unreadable.trouble == StoreTrouble::None ? std::u16string() : keptAside;
        unreadable = {};
        return true;
    }
    StoreProblem Unreadable(const std::u16string& application) override {
        // Only the application "TAV" sees the configured problems; any other name gets a default
        // StoreProblem.
        return application == u"TAV" ? unreadable : StoreProblem{};
    }
    std::u16string KeptAside() override { return lastKeptAside; }
    StoreProblem Unusable(const std::u16string& application) override {
        return application == u"TAV" ? unusable : StoreProblem{};
    }
    StoreProblem unusable;
    std::u16string lastKeptAside;
    StoreProblem CommitProblem() override { return commitProblem; }
    StoreProblem commitProblem;  // told while commits fail

    // Creates the key empty under "TAV/VESK" when absent, so a test can assign through it.
    std::u16string& Game(const std::u16string& key) { return values[Path(u"TAV", u"VESK", key)]; }
};

struct FakeInstance : InstanceGuard {
    bool another = false;
    bool AnotherInstanceRunning() override { return another; }
};

// A flight wired to doubles, readied the way start-up readies it.
struct FlightRig {
    // Members are built in declaration order: records needs table, namePrompt and view, and flight
    // needs view, messages, sound and records. Each of these must stay above what uses it.
    HeadlessView view;
    FakeMessages messages;
    FakeNamePrompt namePrompt;
    FakeSound sound;
    HighScoreTable table = DefaultHighScoreTable();
    NewRecordStep records{table, namePrompt, view};
    FlightController flight{{view, messages, sound, records}, u"/opt/vesk"};

    // Selecting the level here, as start-up does, gives State that level's fuel and speed before
    // any test looks.
    explicit FlightRig(int level = kBeginner) { flight.SelectLevel(level); }

    FlightState& state() { return flight.MutableState(); }

    // Ticks until the flight is judged; returns the tick that judged it.
    int FlyToTouchdown(int limit = 2000) {
        // Ticks count from 1, so a touchdown on the first tick returns 1. Returns -1 when no tick
        // up to limit touches down.
        for (int tick = 1; tick <= limit; ++tick) {
            if (flight.FlightTick() == TickOutcome::TouchedDown) return tick;
        }
        return -1;
    }
};

}  // namespace vesk::testing
