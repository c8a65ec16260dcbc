/*
 * Turns a high-score table into the text of an INI section, with values escaped the way QSettings
 * escapes them, and reads such a section back. SectionText escapes each value with EscapedValue.
 * SectionEntries splits a text into lines, keeps the entries under the wanted header and unescapes
 * each with UnescapedValue. ParseRecordsSection feeds those entries, through a map-backed
 * SettingsStore, to the game's own LoadHighScores. It accepts the table only when the stored check
 * value equals a freshly computed one.
 */
#include "records/records_section.h"

#include <map>
#include <vector>

#include "flight/numbers.h"
#include "records/check_value.h"
#include "records/high_score_storage.h"

namespace vesk {

namespace {

// Both writing and reading use this name; SectionStore ignores the application and section it is
// given, so only the keys matter.
const std::u16string kSection = u"VESK";

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Meaningful only for a character IsHexDigit accepted: up to '9' it is decimal, from 'a' it is
// lower case, and the rest is upper case.
int HexValue(char16_t c) {
    if (c <= u'9') return c - u'0';
    if (c >= u'a') return c - u'a' + 10;
    return c - u'A' + 10;
}

// "\x" and the unit in lower-case hex, as QSettings writes it.
std::u16string HexEscape(char16_t unit) {
    // Digits come out least significant first, each put in front; the do-while still writes "0"
    // for a zero unit. Example: 0x1B gives 27%16=11 'b', then 1 gives '1', so "\x1b".
    std::u16string digits;
    do {
        digits.insert(digits.begin(), u"0123456789abcdef"[unit % 16]);
        unit = static_cast<char16_t>(unit / 16);
    } while (unit != 0);
    return u"\\x" + digits;
}

// QSettings' escapes for one text value: control characters by name or \x,
// quotes and backslashes escaped, the whole quoted when it holds ; , = or
// starts or ends with a blank; a text starting with @ gets a second one.
std::u16string EscapedValue(std::u16string_view text) {
    // A leading @ is doubled because, on reading, an @ at the start marks a special form;
    // UnescapedValue drops one @ of "@@" and refuses any other.
    std::u16string out = !text.empty() && text.front() == u'@' ? u"@" : u"";
    bool quote = false;
    bool escapeHexDigit = false;  // a digit after \x.. would join the escape
    for (const char16_t c : text) {
        if (c == u';' || c == u',' || c == u'=') quote = true;
        // The flag survives the continue, so every hex digit in a run after \0 or \x is escaped
        // too. Example: unit 1 then "a" writes "\x1\x61", not "\x1a", which would read back as one
        // unit.
        if (escapeHexDigit && IsHexDigit(c)) {
            out += HexEscape(c);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
            case u'\0': out += u"\\0"; escapeHexDigit = true; break;
            case u'\a': out += u"\\a"; break;
            case u'\b': out += u"\\b"; break;
            case u'\f': out += u"\\f"; break;
            case u'\n': out += u"\\n"; break;
            case u'\r': out += u"\\r"; break;
            case u'\t': out += u"\\t"; break;
            case u'\v': out += u"\\v"; break;
            case u'"': out += u"\\\""; break;
            case u'\\': out += u"\\\\"; break;
            default:
                // The remaining control units below 0x20 have no named escape, so they go out as
                // \x and arm the digit guard.
                if (c <= 0x1F) {
                    out += HexEscape(c);
                    escapeHexDigit = true;
                } else {
                    out += c;
                }
        }
    }
    // A reader drops unquoted blanks at either end and splits on these characters, so the escaped
    // text is quoted. Example: " a" is written as "\" a\"".
    if (quote || (!out.empty() && (out.front() == u' ' || out.back() == u' '))) out = u"\"" + out + u"\"";
    return out;
}

// One value as the desktop's store reads it: a list (unquoted commas) is its
// items joined by ',' as QtSettingsStore joins them; nullopt for an @-form
// other than a doubled @, which this game never writes.
std::optional<std::u16string> UnescapedValue(std::u16string_view raw) {
    std::u16string out;
    bool quoted = false;
    // Blanks are dropped before the first other character; after it they are kept but counted, so
    // those ending an item can be cut. Example: "  a b  " reads as "a b".
    bool any = false;  // anything but blanks outside quotes seen yet
    std::size_t trailingBlanks = 0;  // unquoted blanks at the end of out
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char16_t c = raw[i];
        // Quotes only toggle quoting and are not kept. Resetting the count keeps blanks that stand
        // just before a quote.
        if (c == u'"') {
            quoted = !quoted;
            any = true;
            trailingBlanks = 0;
            continue;
        }
        if (!quoted && (c == u';')) break;  // a comment
        if (!quoted && c == u',') {
            // Each list item loses its own trailing blanks before the comma that joins it to the
            // next.
            out.resize(out.size() - trailingBlanks);
            out += u',';
            any = false;  // the next item's leading blanks go too
            trailingBlanks = 0;
            continue;
        }
        if (!quoted && (c == u' ' || c == u'\t')) {
            if (any) {
                out += c;
                ++trailingBlanks;
            }
            continue;
        }
        any = true;
        trailingBlanks = 0;
        // A backslash that ends the value is kept as itself.
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const char16_t e = raw[++i];
        switch (e) {
            case u'a': out += u'\a'; break;
            case u'b': out += u'\b'; break;
            case u'f': out += u'\f'; break;
            case u'n': out += u'\n'; break;
            case u'r': out += u'\r'; break;
            case u't': out += u'\t'; break;
            case u'v': out += u'\v'; break;
            case u'x': {
                char16_t unit = 0;
                // \x takes every hex digit that follows, and the char16_t cast keeps only the low
                // 16 bits.
                while (i + 1 < raw.size() && IsHexDigit(raw[i + 1])) {
                    unit = static_cast<char16_t>(unit * 16 + HexValue(raw[++i]));
                }
                out += unit;
                break;
            }
            default:
                if (e >= u'0' && e <= u'7') {
                    char16_t unit = static_cast<char16_t>(e - u'0');
                    while (i + 1 < raw.size() && raw[i + 1] >= u'0' && raw[i + 1] <= u'7') {
                        unit = static_cast<char16_t>(unit * 8 + (raw[++i] - u'0'));
                    }
                    out += unit;
                } else {
                    out += e;  // \" \\ \' \? and anything else: the character itself
                }
        }
    }
    // This trims the last item. Then an @-form is refused or has its doubled @ undone.
    out.resize(out.size() - trailingBlanks);
    if (!out.empty() && out.front() == u'@') {
        if (out.size() < 2 || out[1] != u'@') return std::nullopt;
        out.erase(0, 1);
    }
    return out;
}

// Cuts spaces and tabs at both ends and a \r at the end, so lines ending in CRLF read like lines
// ending in LF.
std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// The section's entries, fed to the game's own loader.
class SectionStore final : public SettingsStore {
public:
    std::map<std::u16string, std::u16string> values;
    std::u16string Read(const std::u16string&, const std::u16string&, const std::u16string& key,
                        const std::u16string& fallback) override {
        const auto found = values.find(key);
        return found == values.end() ? fallback : found->second;
    }
    // The store only feeds the loader: writes are dropped and a commit reports failure.
    void Write(const std::u16string&, const std::u16string&, const std::u16string&, const std::u16string&) override {}
    bool Commit() override { return false; }
};

}  // namespace

std::u16string SectionText(std::u16string_view name,
                           const std::vector<std::pair<std::u16string, std::u16string>>& entries) {
    std::u16string text = u"[" + std::u16string(name) + u"]\n";
    for (const auto& [key, value] : entries) text += key + (u"=" + EscapedValue(value)) + u"\n";
    return text;
}

std::u16string RecordsSectionText(const HighScoreTable& table) {
    // QSettings orders the keys as strings: HSFlag, HSH, HSHN, HSL, HSLN, HSM, HSMN.
    const auto& e = table.Entries;
    return SectionText(kSection, {
                                     {u"HSFlag", IntegerText(table.CheckValue)},
                                     {u"HSH", IntegerText(e[kAdvanced].Score)},
                                     {u"HSHN", e[kAdvanced].Name},
                                     {u"HSL", IntegerText(e[kBeginner].Score)},
                                     {u"HSLN", e[kBeginner].Name},
                                     {u"HSM", IntegerText(e[kIntermediate].Score)},
                                     {u"HSMN", e[kIntermediate].Name},
                                 });
}

// A header line switches inSection on or off. A section that appears twice is merged, and a later
// entry overwrites an earlier one with the same key.
std::optional<std::map<std::u16string, std::u16string>> SectionEntries(std::u16string_view text,
                                                                       std::u16string_view name) {
    std::map<std::u16string, std::u16string> entries;
    const std::u16string header = u"[" + std::u16string(name) + u"]";
    bool inSection = false;
    bool sectionSeen = false;
    std::size_t at = 0;
    // With <= the last line is read even without a final newline; after it, at passes the end and
    // the loop stops.
    while (at <= text.size()) {
        std::size_t end = text.find(u'\n', at);
        if (end == std::u16string_view::npos) end = text.size();
        const std::u16string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty() || line.front() == u';' || line.front() == u'#') continue;
        if (line.front() == u'[') {
            inSection = line == header;
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection) continue;
        const std::size_t equals = line.find(u'=');
        // A line without '=' inside the section is skipped, not refused.
        if (equals == std::u16string_view::npos) continue;
        const std::optional<std::u16string> value = UnescapedValue(line.substr(equals + 1));
        // One value in a form the game never writes refuses the whole text.
        if (!value) return std::nullopt;
        entries[std::u16string(Trimmed(line.substr(0, equals)))] = *value;
    }
    // A header with no entries still yields an empty map; only a missing header gives nullopt.
    if (!sectionSeen) return std::nullopt;
    return entries;
}

std::optional<HighScoreTable> ParseRecordsSection(std::u16string_view text) {
    const auto entries = SectionEntries(text, kSection);
    if (!entries) return std::nullopt;
    SectionStore store;
    store.values = *entries;
    HighScoreTable table;
    // A table that loads but fails its check value is refused like one that does not load.
    if (!LoadHighScores(store, table) || ComputeCheckValue(table) != table.CheckValue) return std::nullopt;
    return table;
}

}  // namespace vesk
