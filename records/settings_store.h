// The per-user store of text values by application, section and key.
#pragma once

#include <string>

namespace vesk {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or fallback when the key is absent.
    virtual std::u16string Read(const std::u16string& application, const std::u16string& section,
                                const std::u16string& key, const std::u16string& fallback) = 0;

    virtual void Write(const std::u16string& application, const std::u16string& section,
                       const std::u16string& key, const std::u16string& value) = 0;

    // Makes the writes so far durable; false when any of them failed.
    virtual bool Commit() = 0;
};

}  // namespace vesk
