// The game in a web page: the core's and the play session's interfaces
// implemented on the page, and the bridge the page's controls, keys and timer
// call through. The rules and the session run here, in WebAssembly;
// web/page.js only draws what it is told and forwards input.
//
// The core asks for a message box and waits for the answer, and a browser
// cannot block. Asyncify lets a call into this module sleep at the box while
// the page goes on, and wake up with the answer: the core stays exactly as
// the desktop runs it (no second, resumable shape of the touchdown and the
// start-up to keep in step), at the cost of a larger module. While a call
// sleeps the page makes no other call (page.js holds its input back), as
// the desktop's modal boxes hold the window's keys and clicks.
#include <emscripten.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "flight/numbers.h"
#include "layout/face_layout.h"
#include "records/high_score_storage.h"
#include "records/new_record.h"
#include "records/records_section.h"
#include "session/play_session.h"
#include "session/session_texts.h"
#include "page_protocol.h"

// ---- What the page offers (web/page.js, as the global veskPage) ----------
// Texts cross as UTF-16 code units in the module's memory, decoded whole
// (never as one argument per unit: a long text would overflow the stack).

// clang-format off
EM_JS(void, js_define_decoder, (), { globalThis.veskUtf16 = new TextDecoder('utf-16le', {ignoreBOM: true}); });
EM_JS(void, js_place, (const char* id, int left, int top, int width, int height), {
    veskPage.place(UTF8ToString(id), left, top, width, height);
});
EM_JS(void, js_number, (int what, double value), { veskPage.number(what, value); });
EM_JS(void, js_limit, (int what, double value), { veskPage.limit(what, value); });
EM_JS(void, js_flag, (int what, int on), { veskPage.flag(what, on); });
EM_JS(void, js_text, (int what, const char16_t* text, int length), {
    veskPage.text(what, veskUtf16.decode(HEAPU16.subarray(text >> 1, (text >> 1) + length)));
});
EM_JS(void, js_row, (int level, const char16_t* name, int nameLength, const char16_t* score, int scoreLength), {
    veskPage.row(level, veskUtf16.decode(HEAPU16.subarray(name >> 1, (name >> 1) + nameLength)),
                 veskUtf16.decode(HEAPU16.subarray(score >> 1, (score >> 1) + scoreLength)));
});
EM_JS(void, js_play, (), { veskPage.play(); });
EM_JS(void, js_engine_shown, (int button), { veskPage.engineShown(button); });
EM_ASYNC_JS(int, js_message, (const char16_t* text, int length, int icon, int buttons), {
    return await veskPage.message(
        veskUtf16.decode(HEAPU16.subarray(text >> 1, (text >> 1) + length)), icon, buttons);
});
// The name typed goes into `out` (room for `capacity` code units); returns its length.
EM_ASYNC_JS(int, js_ask_name, (const char16_t* congratulation, int congratulationLength, const char16_t* score,
                               int scoreLength, char16_t* out, int capacity), {
    const name = await veskPage.askName(
        veskUtf16.decode(HEAPU16.subarray(congratulation >> 1, (congratulation >> 1) + congratulationLength)),
        veskUtf16.decode(HEAPU16.subarray(score >> 1, (score >> 1) + scoreLength)));
    const length = Math.min(name.length, capacity);
    for (let i = 0; i < length; ++i) HEAPU16[(out >> 1) + i] = name.charCodeAt(i);
    return length;
});
EM_ASYNC_JS(void, js_about, (), { await veskPage.about(); });
// A dialog of rows of fields (the help page, the flight log): each row
// ends with U+001E, each field with U+001F. Returns the button chosen, -1
// for none.
EM_ASYNC_JS(int, js_sheet, (int kind, const char16_t* text, int length), {
    return await veskPage.sheet(kind, veskUtf16.decode(HEAPU16.subarray(text >> 1, (text >> 1) + length)));
});
EM_JS(void, js_say, (const char16_t* text, int length), {
    veskPage.say(veskUtf16.decode(HEAPU16.subarray(text >> 1, (text >> 1) + length)));
});
// The local time, "yyyy-MM-ddTHH:mm:ss", fetched with js_take.
EM_JS(int, js_local_time, (), { return veskPage.localTime(); });
// A text's source in the page's language, from the catalogue built from
// translations/ (page.js); returns its length, the text is then fetched
// with js_take.
EM_JS(int, js_translate, (const char* context, const char* source), {
    return veskPage.translate(UTF8ToString(context), UTF8ToString(source));
});
EM_ASYNC_JS(int, js_claim_instance, (), { return await veskPage.claimInstance(); });
// localStorage. A read returns the length, -1 when absent; the text is then
// fetched with js_take.
EM_JS(int, js_store_read, (const char16_t* key, int length), {
    return veskPage.storeRead(veskUtf16.decode(HEAPU16.subarray(key >> 1, (key >> 1) + length)));
});
EM_JS(void, js_take, (char16_t* out), {
    const text = veskPage.storeTaken();
    for (let i = 0; i < text.length; ++i) HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
});
// The longest entry whose name starts with `prefix`, without reading it.
EM_JS(double, js_store_longest, (const char* prefix), { return veskPage.storeLongest(UTF8ToString(prefix)); });
// Every entry under `prefix` copied under `to`, then removed; false (and
// nothing changed) when the browser refused.
EM_JS(int, js_store_move, (const char* prefix, const char* to), {
    return veskPage.storeMove(UTF8ToString(prefix), UTF8ToString(to)) ? 1 : 0;
});
// Writes or, with length -1, removes; false when the browser refused it.
EM_JS(int, js_store_write, (const char16_t* key, int keyLength, const char16_t* value, int length), {
    const name = veskUtf16.decode(HEAPU16.subarray(key >> 1, (key >> 1) + keyLength));
    const text = length < 0 ? null : veskUtf16.decode(HEAPU16.subarray(value >> 1, (value >> 1) + length));
    return veskPage.storeWrite(name, text) ? 1 : 0;
});
// clang-format on

namespace vesk {
namespace {

// What js_number, js_flag, js_text and js_sheet set, numbered as
// page_protocol.h lists them; the page has the same lists from protocol.js.
#define VESK_PAGE_ENTRY(name) name,
namespace number { enum Number { VESK_PAGE_NUMBERS(VESK_PAGE_ENTRY) }; }
namespace flag { enum Flag { VESK_PAGE_FLAGS(VESK_PAGE_ENTRY) }; }
namespace text { enum PageText { VESK_PAGE_TEXTS(VESK_PAGE_ENTRY) }; }
namespace sheet { enum Sheet { VESK_PAGE_SHEETS(VESK_PAGE_ENTRY) }; }
namespace limit { enum Limit { VESK_PAGE_LIMITS(VESK_PAGE_ENTRY) }; }
#undef VESK_PAGE_ENTRY
using number::Number;
using text::PageText;

void Send(PageText what, const std::u16string& text) { js_text(what, text.data(), static_cast<int>(text.size())); }

// The text in the page's language, arguments filled in, as the window's
// Translated (ui/translation.h) renders it.
std::u16string Translated(const Text& text) {
    return Rendered(text, [](const TextSource& source) {
        std::u16string pattern(static_cast<std::size_t>(js_translate(source.context, source.source)), u'\0');
        js_take(pattern.data());
        return pattern;
    });
}

std::u16string FromAscii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::string ToAscii(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) out += unit < 0x80 ? static_cast<char>(unit) : '?';
    return out;
}

// ---- The core's interfaces --------------------------------------------------

// The face as the flight sees it. Values read back are those last written,
// and each change goes to the page at once.
class WebView final : public FlightView {
public:
    float PlayAreaHeight() const override { return kHeight; }
    float LanderTop() const override { return landerTop_; }
    void SetLanderTop(float top) override { Set(landerTop_, top, number::landerTop); }
    float LanderLeft() const override { return static_cast<float>(layout::Px(layout::kLanderSprite.left)); }
    float LanderHeight() const override { return static_cast<float>(layout::Px(layout::kLanderSprite.height)); }
    void SetLanderVisible(bool visible) override { js_flag(flag::landerShown, visible); }
    void SetFlameTop(float top) override { Set(flameTop_, top, number::flameTop); }
    void SetFlameVisible(bool visible) override { js_flag(flag::flameShown, visible); }
    void SetWreckTop(float top) override { Set(wreckTop_, top, number::wreckTop); }
    void SetWreckLeft(float left) override { Set(wreckLeft_, left, number::wreckLeft); }
    void SetWreckVisible(bool visible) override { js_flag(flag::wreckShown, visible); }
    void SetSurfaceTop(float top) override { Set(surfaceTop_, top, number::surfaceTop); }
    float SurfaceHeight() const override { return static_cast<float>(layout::Px(layout::kSurfaceSprite.height)); }
    void SetFuelGauge(float percent) override { js_number(number::fuel, percent); }
    void SetFuelGaugeColour(Colour colour) override { js_number(number::fuelColour, colour); }
    void SetMonitor(float percent) override { js_number(number::monitor, percent); }
    void SetSpeedGauge(float percent) override { js_number(number::speed, percent); }
    void SetSpeedGaugeColour(Colour colour) override { js_number(number::speedColour, colour); }
    // A tick clears the box and prints its line again: the page is told
    // once the command is over, so its live region speaks only a new line.
    void ClearStatus() override { status_.clear(); }
    void PrintStatus(const std::u16string& line) override { status_ += line; }
    // The session has gated it with the pause and the open boxes.
    void SetTimerEnabled(bool run) override { js_flag(flag::timerRuns, run); }
    void SetHighScoreRow(int level, const std::u16string& name, const std::u16string& score) override {
        if (IsLevel(level)) {
            js_row(level, name.data(), static_cast<int>(name.size()), score.data(), static_cast<int>(score.size()));
        }
    }

    void FlushStatus() {
        if (status_ != shown_) Send(text::status, shown_ = status_);
    }

    static constexpr float kHeight = static_cast<float>(layout::Px(layout::kPlayArea.height));

private:
    void Set(float& field, float value, Number what) {
        field = value;
        js_number(what, value);
    }

    float landerTop_ = 0, flameTop_ = 0, wreckTop_ = 0, wreckLeft_ = 0, surfaceTop_ = 0;
    std::u16string status_, shown_;
};

class WebMessages final : public MessageBoxes {
public:
    explicit WebMessages(WebView& view) : view_(view) {}
    MessageAnswer ShowMessage(const Text& text, MessageIcon icon, MessageButtons buttons) override;

private:
    WebView& view_;
};

class WebSound final : public SoundPlayer {
public:
    bool on = true;
    void Play(const std::u16string&) override {
        if (on) js_play();
    }
};

// localStorage: each section of the desktop's store is one entry named by
// its application and section ("TAV/VESK"), holding the section as the
// desktop's file has it ("[VESK]" and the seven entries), so a save is one
// write that the browser takes whole or not at all. An older page kept
// each value in an entry of its own ("TAV/VESK/HSL"): read while there is
// no section entry, and removed once one is written.
// An application whose entries hold more than the desktop's records file
// ever does is unreadable, as the desktop's too large file is: it reads as
// absent (nothing of it copied into the module), and the first commit keeps
// it under a new name.
class WebStore final : public SettingsStore {
public:
    std::u16string Read(const std::u16string& application, const std::u16string& section, const std::u16string& key,
                        const std::u16string& fallback) override {
        if (Unreadable(application).trouble != StoreTrouble::None) return fallback;
        const std::u16string name = application + u"/" + section;
        const std::optional<std::u16string> legacy = Stored(name + u"/" + key);
        if (!seen_.contains(name)) seen_[name] = Stored(name);
        seen_.try_emplace(name + u"/" + key, legacy);
        if (const std::optional<std::u16string> text = Stored(name)) {
            const auto entries = SectionEntries(*text, section);
            // An entry that is no section reads as values that fit nothing,
            // so the records' check refuses it rather than overwrite it.
            if (!entries) return u"";
            const auto found = entries->find(key);
            return found == entries->end() ? fallback : found->second;
        }
        return legacy.value_or(fallback);
    }
    StoreProblem Unreadable(const std::u16string& application) override {
        auto [found, fresh] = unreadable_.try_emplace(application, false);
        if (fresh) found->second = js_store_longest(ToAscii(application + u"/").c_str()) > kMaxRecordsFileBytes;
        return found->second ? StoreProblem{StoreTrouble::TooLarge, application + u"/"} : StoreProblem{};
    }
    std::u16string KeptAside() override { return keptAside_; }
    void Write(const std::u16string& application, const std::u16string& section, const std::u16string& key,
               const std::u16string& value) override {
        sections_[{application, section}][key] = value;
    }
    // All or nothing: each section is written in one piece and read back;
    // a write the browser refuses (a full storage) leaves the old entry as
    // it was. Then the files, each one entry.
    bool Commit() override {
        for (auto& [application, unreadable] : unreadable_) {
            if (!unreadable) continue;
            const std::u16string aside = application + u" (unreadable)/";
            if (js_store_move(ToAscii(application + u"/").c_str(), ToAscii(aside).c_str()) == 0) {
                sections_.clear();
                pending_.clear();
                return false;
            }
            unreadable = false;
            keptAside_ = aside;
        }
        bool ok = true;
        problem_ = {};
        for (const auto& [where, written] : sections_) {
            const auto& [application, section] = where;
            const std::u16string name = application + u"/" + section;
            std::map<std::u16string, std::u16string> entries;
            if (const std::optional<std::u16string> text = Stored(name)) {
                if (auto old = SectionEntries(*text, section)) entries = std::move(*old);
            }
            for (const auto& [key, value] : written) entries[key] = value;
            // As the desktop: what another tab saved since this one read it
            // (where tabs cannot keep each other out) is not written over.
            if (ChangedSinceRead(name)) {
                ok = false;
                problem_ = {StoreTrouble::ChangedSinceRead, u"localStorage: " + name};
                continue;
            }
            const std::u16string text = SectionText(section, {entries.begin(), entries.end()});
            if (!Replace(name, text)) {
                ok = false;
                problem_ = {StoreTrouble::None, u"localStorage: " + name};
                continue;
            }
            // The older page's entries, now shadowed; a removal always succeeds.
            for (const auto& [key, value] : entries) Remove(name + u"/" + key);
            for (auto& [entry, value] : seen_) {
                if (entry.starts_with(name + u"/")) value.reset();
            }
            seen_[name] = text;
        }
        sections_.clear();
        for (const auto& [name, value] : pending_) {
            if (Replace(name, value)) continue;
            ok = false;
            problem_ = {StoreTrouble::None, u"localStorage: " + name};
        }
        pending_.clear();
        return ok;
    }
    StoreProblem CommitProblem() override { return problem_; }

    // An entry by its whole name; nullopt when absent.
    std::optional<std::u16string> Stored(const std::u16string& name) {
        const int length = js_store_read(name.data(), static_cast<int>(name.size()));
        if (length < 0) return std::nullopt;
        std::u16string text(static_cast<std::size_t>(length), u'\0');
        js_take(text.data());
        return text;
    }
    // Written at the next Commit.
    void Put(const std::u16string& name, const std::u16string& value) { pending_[name] = value; }

private:
    // Whether the section, or an older page's entry of it, differs from
    // what was read.
    bool ChangedSinceRead(const std::u16string& name) {
        for (const auto& [entry, value] : seen_) {
            if ((entry == name || entry.starts_with(name + u"/")) && Stored(entry) != value) return true;
        }
        return false;
    }
    bool Replace(const std::u16string& name, const std::u16string& text) {
        return js_store_write(name.data(), static_cast<int>(name.size()), text.data(), static_cast<int>(text.size())) !=
                   0 &&
               Stored(name) == text;
    }
    void Remove(const std::u16string& name) { js_store_write(name.data(), static_cast<int>(name.size()), nullptr, -1); }

    std::map<std::pair<std::u16string, std::u16string>, std::map<std::u16string, std::u16string>> sections_;
    std::map<std::u16string, std::u16string> pending_;
    // Each entry of a section as first read (nullopt: absent).
    std::map<std::u16string, std::optional<std::u16string>> seen_;
    StoreProblem problem_;
    std::map<std::u16string, bool> unreadable_;
    std::u16string keptAside_;
};

// A small file of the player's (the record flights, the flight log) as
// one localStorage entry beside the records, named as the desktop's file.
class WebTextFile final : public UserTextFile {
public:
    WebTextFile(WebStore& store, std::u16string name) : store_(store), name_(std::move(name)) {}
    std::optional<std::string> Load(std::size_t maxBytes) override {
        const std::optional<std::u16string> text = store_.Stored(name_);
        if (!text) return std::nullopt;
        if (text->size() > maxBytes + 1) return std::string(maxBytes + 1, '?');
        return ToAscii(*text);
    }
    bool Save(const std::string& text) override {
        store_.Put(name_, FromAscii(text));
        return store_.Commit();
    }
    std::u16string Where() const override { return name_; }

private:
    WebStore& store_;
    std::u16string name_;
};

// One game per browser: the Web Locks API, held for the page's life.
class WebInstanceGuard final : public InstanceGuard {
public:
    bool AnotherInstanceRunning() override { return js_claim_instance() == 0; }
};

// ---- The game ---------------------------------------------------------------

// A landing scores from 0 (at the safe speed) to 100 (at rest).
constexpr int kBestScore = 100;

// What an imported table must be to replace the records: at least one
// record, each within what the game itself can set (the name box's seven
// units, a landing's score); a table of defaults would only wipe them.
bool HoldsRecords(const HighScoreTable& table) {
    bool any = false;
    for (const HighScoreEntry& entry : table.Entries) {
        if (entry.Name.size() > static_cast<std::size_t>(kMaxNameLength) || entry.Score < 0 ||
            entry.Score > kBestScore) {
            return false;
        }
        any = any || entry.Score != 0 || entry.Name != kDefaultHolderName;
    }
    return any;
}

const std::u16string kVoiceKey = u"voice";

// Rows of fields for js_sheet.
class SheetText {
public:
    SheetText& Field(const std::u16string& text) {
        text_ += text;
        text_ += u'\u001f';
        return *this;
    }
    SheetText& Field(const Text& text) { return Field(Translated(text)); }
    SheetText& EndRow() {
        text_ += u'\u001e';
        return *this;
    }
    const std::u16string& Done() const { return text_; }

private:
    std::u16string text_;
};

// The page as the play session sees it, and the boxes the core opens.
class Game final : public RecordNamePrompt, public SessionFace {
public:
    Game()
        : messages_(view_),
          session_({view_, messages_, *this, sound_, store_, instance_, *this,
                    std::make_unique<WebTextFile>(store_, u"TAV-VESK-record-flights"),
                    std::make_unique<WebTextFile>(store_, u"TAV-VESK-flight-log"), u".", true}) {}

    // What the page shows of the game, placed from the layout table.
    static void PlaceFace();

    PlaySession& Session() { return session_; }

    StartUpOutcome StartUp() {
        const std::u16string voice = store_.Read(u"vesk", u"preferences", kVoiceKey, u"on");
        sound_.on = voice != u"off";
        js_flag(flag::voiceOn, sound_.on);
        const StartUpOutcome outcome = session_.StartUp();
        if (outcome != StartUpOutcome::Run) {
            // The desktop ends here; a page stays, saying why it does not play.
            Stop(outcome == StartUpOutcome::AnotherInstance
                     ? VESK_TEXT("Web", "VESK はこのブラウザーの別のタブで動いています。このタブでは遊べません。")
                     : VESK_TEXT("Web", "記録が正しくないため、遊べません。"
                                        "このサイトのデータを消去すると、記録なしで始められます。"));
        }
        return outcome;
    }

    // ---- What only the page has: its voice switch, its boxes, the way out.

    void Voice() {
        sound_.on = !sound_.on;
        store_.Write(u"vesk", u"preferences", kVoiceKey, sound_.on ? u"on" : u"off");
        store_.Commit();  // a preference the browser refuses is only a preference
        js_flag(flag::voiceOn, sound_.on);
    }

    void About() {
        PlaySession::Hold hold(session_);
        view_.FlushStatus();
        js_about();
    }

    void HelpPage() {
        const vesk::HelpPage& help = Help();
        SheetText sheet;
        sheet.Field(help.title).EndRow();
        for (const Text& paragraph : help.paragraphs) sheet.Field(paragraph).EndRow();
        sheet.Field(help.score).Field(help.scoreNote).Field(help.speedNote).EndRow();
        sheet.Field(help.recordNote).EndRow();
        sheet.Field(help.keysTitle).Field(help.keysNote).EndRow();
        for (const HelpPage::Key& key : help.keys) sheet.Field(key.key).Field(key.what).EndRow();
        PlaySession::Hold hold(session_);
        view_.FlushStatus();
        js_sheet(sheet::help, sheet.Done().data(), static_cast<int>(sheet.Done().size()));
    }

    // The log's rows, newest first: a replay chosen there starts when it
    // has closed.
    void FlightLog() {
        const FlightLogTable log = session_.LogTable();
        SheetText sheet;
        sheet.Field(log.title).Field(log.empty).Field(log.close).Field(log.replay).EndRow();
        for (const Text& header : log.headers) sheet.Field(header);
        sheet.EndRow();
        for (const FlightLogTable::Row& row : log.rows) {
            sheet.Field(IntegerText(static_cast<std::int64_t>(row.index)))
                .Field(row.when)
                .Field(row.level)
                .Field(row.outcome)
                .Field(row.speed)
                .Field(row.score)
                .Field(std::u16string(row.replayable ? u"1" : u"0"))
                .Field(row.replayName)
                .EndRow();
        }
        int chosen = -1;
        {
            PlaySession::Hold hold(session_);
            view_.FlushStatus();
            chosen = js_sheet(sheet::flightLog, sheet.Done().data(), static_cast<int>(sheet.Done().size()));
        }
        if (chosen >= 0) session_.ReplayLogged(static_cast<std::size_t>(chosen));
    }

    void Quit() {
        if (!session_.Running()) return;
        if (session_.Quit() != ExitDecision::Close) return;
        Stop(VESK_TEXT("Web", "ザンテオゲームを終了しました。ページを読み込み直すと、また遊べます。"));
    }

    // A flight shared as a link, refused with a word when it is no flight
    // of this page. One pasted during a flight asks first; yes gives up
    // the flight (as choosing its level again does).
    void ReplayLink(const std::string& text) {
        if (!session_.Running()) return;
        if (!session_.ReplayHandedOver(text, VESK_TEXT("Web", "飛行中です。この飛行をやめて、リンクの飛行を再生しますか？"))) {
            messages_.ShowMessage(VESK_TEXT("Web", "このリンクの飛行は再生できません。"), MessageIcon::Information,
                                  MessageButtons::Ok);
        }
    }

    // ---- Moving records between browsers and the desktop: the [VESK]
    // section of TAV.ini.

    std::u16string ExportRecords() {
        HighScoreTable stored;
        LoadHighScores(store_, stored);
        return RecordsSectionText(stored);
    }

    // A file that does not verify (or holds no [VESK] section) is refused
    // and changes nothing. One that does replaces the records, here and in
    // the browser's store, as an accepted record is saved.
    void ImportRecords(const std::u16string& text) {
        if (!session_.Running()) return;
        std::optional<HighScoreTable> imported =
            text.size() <= kMaxRecordsFileBytes ? ParseRecordsSection(text) : std::nullopt;
        if (!imported || !HoldsRecords(*imported)) {
            messages_.ShowMessage(VESK_TEXT("Web", "記録のファイルが正しくないため、読み込みませんでした。\r\n"
                                                   "記録は変わっていません。"),
                                  MessageIcon::Exclamation, MessageButtons::Ok);
            return;
        }
        if (messages_.ShowMessage(VESK_TEXT("Web", "いまの記録を、このファイルの記録で置き換えますか？"),
                                  MessageIcon::Exclamation, MessageButtons::YesNo) != MessageAnswer::Yes) {
            return;
        }
        if (!session_.ReplaceRecords(*imported)) {
            messages_.ShowMessage(VESK_TEXT("Web", "記録を保存できませんでした。"), MessageIcon::Critical,
                                  MessageButtons::Ok);
            return;
        }
        messages_.ShowMessage(VESK_TEXT("Web", "記録を読み込みました。"), MessageIcon::Information,
                              MessageButtons::Ok);
    }

    // RecordNamePrompt: the new-record dialog.
    std::u16string AskRecordName(const Text& congratulationText, const std::u16string& scoreText) override {
        const std::u16string congratulation = Translated(congratulationText);
        view_.FlushStatus();
        std::array<char16_t, kMaxNameLength> name{};
        const int length = js_ask_name(congratulation.data(), static_cast<int>(congratulation.size()),
                                       scoreText.data(), static_cast<int>(scoreText.size()), name.data(),
                                       kMaxNameLength);
        return std::u16string(name.data(), static_cast<std::size_t>(length));
    }

    // ---- SessionFace

    void ShowPaused(bool paused, const Text& notice) override {
        notice_ = notice;
        Send(text::notice, Translated(notice));
        js_flag(flag::paused, paused);
    }
    void ShowLevel(int level) override {
        for (int l = 0; l < kLevelCount; ++l) js_flag(flag::levelChosen0 + l, l == level);
    }
    void ShowBanner(const Text& banner) override {
        banner_ = banner;
        Send(text::banner, Translated(banner));
    }
    void ShowReplays(const ReplayShelf& shelf) override {
        js_flag(flag::lastFlightKept, shelf.lastFlight);
        for (int level = 0; level < kLevelCount; ++level) {
            js_flag(flag::verified0 + level, shelf.verified[static_cast<std::size_t>(level)]);
            js_flag(flag::recordFlight0 + level, shelf.recordFlight[static_cast<std::size_t>(level)]);
        }
    }
    void ShowEnginePress(EngineButton button) override { js_engine_shown(button == EngineButton::On ? 0 : 1); }
    void ShowEngineBurning(bool burning) override { js_flag(flag::engineBurning, burning); }
    void Say(const Text& words) override {
        const std::u16string text = Translated(words);
        js_say(text.data(), static_cast<int>(text.size()));
    }
    std::string LocalTime() override {
        std::u16string time(static_cast<std::size_t>(js_local_time()), u'\0');
        js_take(time.data());
        return ToAscii(time);
    }

    void AfterCommand() { view_.FlushStatus(); }

    // The page's language changed: what the module put into words, again.
    void Retranslate() {
        Send(text::banner, Translated(banner_));
        if (notice_) Send(text::notice, Translated(*notice_));
        if (stoppedNote_) Send(text::stoppedNote, Translated(*stoppedNote_));
    }

private:
    // The game stops in the page, saying why.
    void Stop(const Text& note) {
        js_flag(flag::stopped, 1);
        stoppedNote_ = note;
        Send(text::stoppedNote, Translated(note));
    }

    WebView view_;
    WebMessages messages_;
    WebSound sound_;
    WebStore store_;
    WebInstanceGuard instance_;
    Text banner_{u""};
    std::optional<Text> notice_;
    std::optional<Text> stoppedNote_;
    PlaySession session_;  // last: it draws on everything above
};

Game* game = nullptr;

MessageAnswer WebMessages::ShowMessage(const Text& message, MessageIcon icon, MessageButtons buttons) {
    const std::u16string text = Translated(message);
    view_.FlushStatus();  // the box shows over the flight as it stands
    const int answer = js_message(text.data(), static_cast<int>(text.size()), static_cast<int>(icon),
                                  static_cast<int>(buttons));
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return answer == 1 ? MessageAnswer::Yes : MessageAnswer::No;
}

// Every box of the layout table, by its element's id, and how much input
// the module takes.
void Game::PlaceFace() {
    js_limit(limit::maxImportBytes, static_cast<double>(kMaxRecordsFileBytes));
    js_limit(limit::maxLinkBytes, static_cast<double>(PlaySession::kMaxLinkBytes));
    using namespace layout;
    for (const NamedBox& named : kFaceBoxes) {
        js_place(named.id, Px(named.box.left), Px(named.box.top), Px(named.box.width), Px(named.box.height));
    }
    for (const TwipsLine& line : kFaceLines) {
        js_place(line.id, Px(line.from.x), Px(line.from.y), Px(line.to.x) - Px(line.from.x) + 1,
                 Px(line.to.y) - Px(line.from.y) + 1);
    }
}

}  // namespace
}  // namespace vesk

using vesk::game;

// ---- What the page calls ------------------------------------------------------
// Each returns once the command is over, after any box it opened has closed.

extern "C" {

EMSCRIPTEN_KEEPALIVE void vesk_place_face() {
    js_define_decoder();
    vesk::Game::PlaceFace();
}

// 0 run, 1 another tab has the game, 2 the records were refused.
EMSCRIPTEN_KEEPALIVE int vesk_start_up() {
    static vesk::Game instance;
    game = &instance;
    const vesk::StartUpOutcome outcome = game->StartUp();
    game->AfterCommand();
    switch (outcome) {
        case vesk::StartUpOutcome::Run: return 0;
        case vesk::StartUpOutcome::AnotherInstance: return 1;
        case vesk::StartUpOutcome::RefusedTable: return 2;
    }
    return 2;
}

#define VESK_COMMAND(name, call)              \
    EMSCRIPTEN_KEEPALIVE void name() {        \
        if (game == nullptr) return;          \
        game->call;                           \
        game->AfterCommand();                 \
    }

VESK_COMMAND(vesk_tick, Session().Tick())
VESK_COMMAND(vesk_start, Session().Start())
VESK_COMMAND(vesk_engine_on, Session().Engine(vesk::EngineButton::On))
VESK_COMMAND(vesk_engine_off, Session().Engine(vesk::EngineButton::Off))
VESK_COMMAND(vesk_pause, Session().Pause())
VESK_COMMAND(vesk_hidden, Session().Hidden())
VESK_COMMAND(vesk_read_all, Session().ReadAll())
VESK_COMMAND(vesk_replay_last, Session().ReplayLast())
VESK_COMMAND(vesk_demo, Session().Demo())
VESK_COMMAND(vesk_end_replay, Session().EndReplay())
VESK_COMMAND(vesk_voice, Voice())
VESK_COMMAND(vesk_about, About())
VESK_COMMAND(vesk_help, HelpPage())
VESK_COMMAND(vesk_flight_log, FlightLog())
VESK_COMMAND(vesk_quit, Quit())
VESK_COMMAND(vesk_retranslate, Retranslate())

EMSCRIPTEN_KEEPALIVE void vesk_level(int level) {
    if (game == nullptr) return;
    game->Session().Level(level);
    game->AfterCommand();
}

EMSCRIPTEN_KEEPALIVE void vesk_replay_record(int level) {
    if (game == nullptr) return;
    game->Session().ReplayRecord(level);
    game->AfterCommand();
}

EMSCRIPTEN_KEEPALIVE void vesk_replay_link(const char* text) {
    if (game == nullptr) return;
    game->ReplayLink(text);
    game->AfterCommand();
}

// The last flight's schedule text, empty when there is none; valid until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* vesk_last_flight() {
    static std::string text;
    text = game != nullptr ? game->Session().LastFlightText() : std::string();
    return text.c_str();
}

// The [VESK] section as stored, handed to the page as a text.
EMSCRIPTEN_KEEPALIVE void vesk_export_records() {
    if (game != nullptr) vesk::Send(vesk::text::exported, game->ExportRecords());
}

// A records file's text, UTF-8.
EMSCRIPTEN_KEEPALIVE void vesk_import_records(const char* text) {
    if (game == nullptr) return;
    game->ImportRecords(vesk::Utf16(text));
    game->AfterCommand();
}

}  // extern "C"
