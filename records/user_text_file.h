// A small text file of the player's: the record flights, the flight log.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vesk {

class UserTextFile {
public:
    virtual ~UserTextFile() = default;
    // The file's text, or nullopt when absent or unreadable. Reads at most
    // maxBytes + 1 bytes, so an oversized file is seen as such and no more.
    virtual std::optional<std::string> Load(std::size_t maxBytes) = 0;
    // Replaces the file whole; false when it was not written.
    virtual bool Save(const std::string& text) = 0;
    // Where it is, for the player's messages.
    virtual std::u16string Where() const { return {}; }
};

}  // namespace vesk
