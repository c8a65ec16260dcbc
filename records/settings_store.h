// The per-user store of text values by application, section and key.
#pragma once

#include <string>

namespace vesk {

// What kept the store from a file, for the player's message.
enum class StoreTrouble {
    None,  // nothing known beyond the failure itself

    // The file is there but cannot be read (see Unreadable).
    NotAFile,          // a directory, FIFO, device...
    NoReadPermission,
    ReadFailed,
    NotText,           // not UTF-8 without NUL bytes
    TooLarge,          // more than a records file of the game's ever holds
    NotWritableBack,   // what it holds would not read back the same once saved
    LinksLeadNowhere,  // links in a loop, or too many

    // The file cannot be used at all (see Unusable).
    NoHome,       // no place for the player's files is set
    ForeignLink,  // another user's link in a place others may write: not followed

    // A commit.
    ChangedSinceRead,  // written by someone else since it was read: not overwritten
    DiskFull,
    NoWritePermission,
    WriteFailed,
    ReadBackDiffers,  // the file written did not hold what was written
    KeepAsideFailed,  // the unreadable file could not be renamed
};

struct StoreProblem {
    StoreTrouble trouble = StoreTrouble::None;
    std::u16string where;  // the file, or the link
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or fallback when the key is absent.
    virtual std::u16string Read(const std::u16string& application, const std::u16string& section,
                                const std::u16string& key, const std::u16string& fallback) = 0;

    virtual void Write(const std::u16string& application, const std::u16string& section,
                       const std::u16string& key, const std::u16string& value) = 0;

    // Makes the writes so far durable, all or nothing, and checks them by
    // reading them back; false when anything did not reach the store as
    // written. A failed commit changes nothing stored and may be retried.
    // Values someone else changed since they were read are never written
    // over: the commit fails.
    virtual bool Commit() = 0;

    // Why the last commit failed, and where.
    virtual StoreProblem CommitProblem() { return {}; }

    // Where the application's values are kept and why they could not be
    // read, when they exist there but could not be; nothing when they were
    // read or are absent. Such values read as absent, and a commit never
    // writes over them: it first keeps them under a new name.
    virtual StoreProblem Unreadable(const std::u16string& application) {
        static_cast<void>(application);
        return {};
    }

    // When the application's values cannot be used at all: none are read,
    // every commit fails, and this says why. Nothing otherwise.
    virtual StoreProblem Unusable(const std::u16string& application) {
        static_cast<void>(application);
        return {};
    }

    // The new name under which the last successful commit kept values it
    // could not read; empty when it kept none.
    virtual std::u16string KeptAside() { return {}; }
};

}  // namespace vesk
