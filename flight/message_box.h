// Modal message boxes: the only way the game tells the player anything.
// Show returns only after the box has closed; a toolkit may keep delivering
// events (timer ticks included) while it is open.
#pragma once

#include "flight/text.h"

namespace vesk {

enum class MessageIcon { Information, Exclamation, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The title is the game's caption. Line breaks inside text are CR LF. The
// front end shows the text in the player's language.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer ShowMessage(const Text& text, MessageIcon icon, MessageButtons buttons) = 0;
};

}  // namespace vesk
