// The per-user settings store over QSettings. Each application name is one
// INI file in the user's config directory: "TAV" is $XDG_CONFIG_HOME/TAV.ini,
// that is ~/.config/TAV.ini when XDG_CONFIG_HOME is not set. A section is an
// INI group and a key an INI key, both case-sensitive.
#pragma once

#include <QHash>
#include <QSettings>
#include <QString>
#include <map>
#include <memory>

#include "records/settings_store.h"

namespace vesk {

class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    ~QtSettingsStore() override;

    // Values Qt reads as something other than a single text (a hand-edited
    // "a,b" is a list to QSettings) come back as text; a value with no text
    // form reads as empty.
    std::u16string Read(const std::u16string& application, const std::u16string& section,
                        const std::u16string& key, const std::u16string& fallback) override;

    void Write(const std::u16string& application, const std::u16string& section,
               const std::u16string& key, const std::u16string& value) override;

    // QSettings replaces each file through a temporary file and a rename, so
    // a failed write leaves the old file whole.
    bool Commit() override;

private:
    struct File {
        std::unique_ptr<QSettings> settings;
        QHash<QString, QString> written;  // since the last commit, to verify
    };
    File& Open(const std::u16string& application);

    std::map<std::u16string, File> files_;
};

}  // namespace vesk
