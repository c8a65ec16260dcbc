// A small text file of the player's (the record flights, the flight log),
// as the records see it: read whole, replaced whole. Where it lives and how
// it is kept safe is the front end's business.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vesk {

class UserTextFile {
public:
    virtual ~UserTextFile() = default;
    // The file's text; nullopt when it is absent, unreadable or not a
    // regular file. At most maxBytes + 1 bytes, so an oversized file is seen
    // as such and no more of it is read.
    virtual std::optional<std::string> Load(std::size_t maxBytes) = 0;
    // Replaces the file whole; false when it was not written.
    virtual bool Save(const std::string& text) = 0;
    // Where it is, for the player's messages.
    virtual std::u16string Where() const { return {}; }
};

}  // namespace vesk
