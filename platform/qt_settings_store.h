// The per-user settings store in QSettings' INI files. Each application name
// is one INI file in a directory, by default the user's config directory:
// "TAV" is $XDG_CONFIG_HOME/TAV.ini, that is ~/.config/TAV.ini when
// XDG_CONFIG_HOME is not set. A section is an INI group and a key an INI
// key, both case-sensitive. QSettings reads the files; the store writes them
// itself (see Commit).
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>

#include "records/settings_store.h"

namespace vesk {

class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();  // in UserConfigDirectory()
    // Empty: no place at all; nothing is read, and every commit fails.
    explicit QtSettingsStore(QString directory);
    ~QtSettingsStore() override;

    // Values Qt reads as something other than a single text (a hand-edited
    // "a,b" is a list to QSettings) come back as text; a value with no text
    // form reads as empty.
    std::u16string Read(const std::u16string& application, const std::u16string& section,
                        const std::u16string& key, const std::u16string& fallback) override;

    void Write(const std::u16string& application, const std::u16string& section,
               const std::u16string& key, const std::u16string& value) override;

    // A file is read when first asked for, after its stale temporaries are
    // removed (RemoveStaleTemporaries).

    // Writes each changed file whole, in QSettings' own format, beside the
    // old one; reads it back and compares every value, and only then renames
    // it over the old file. Any failure (a full disk, no permission, a value
    // that would not read back) leaves the old file as it was.
    bool Commit() override;
    StoreProblem CommitProblem() override;

    // A file that is not a regular file, cannot be opened, is larger than
    // 64 KiB, is not UTF-8 text without NUL bytes (UTF-16, say), or would not
    // read back the same once written cannot be read.
    StoreProblem Unreadable(const std::u16string& application) override;
    StoreProblem Unusable(const std::u16string& application) override;
    std::u16string KeptAside() override;

private:
    struct Seen;
    struct File {
        QString path;
        StoreProblem unreadable;  // when it is there but could not be read
        StoreProblem unusable;    // when it is not to be touched at all
        QMap<QString, QVariant> stored;  // as read, by full key
        QMap<QString, QString> written;  // every write of this run
        bool changed = false;             // written since the last commit
        std::shared_ptr<const Seen> seen;  // the file as read, or as last written
    };
    File& Open(const std::u16string& application);

    QString directory_;
    std::map<std::u16string, File> files_;
    QString keptAside_;
    StoreProblem problem_;
};

}  // namespace vesk
