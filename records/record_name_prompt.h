// The new-record dialog as the logic sees it: shown modally with its
// congratulation line and the score text, it returns what was typed in the
// name box (at most 7 code units) when it closes, however it was closed.
#pragma once

#include <string>

#include "flight/text.h"

namespace vesk {

class RecordNamePrompt {
public:
    virtual ~RecordNamePrompt() = default;
    virtual std::u16string AskRecordName(const Text& congratulation, const std::u16string& scoreText) = 0;
};

}  // namespace vesk
