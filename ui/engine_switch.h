// The ON button, which a screen reader also hears as the engine's switch:
// checked while the engine burns. Its face stays a plain button, as the
// game's is; only what it tells an assistive technology changes.
#pragma once

#include <QPushButton>

namespace vesk {

class EngineSwitch : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Tells an assistive technology at once when the state changes.
    void SetBurning(bool burning);
    bool Burning() const { return burning_; }

private:
    bool burning_ = false;
};

}  // namespace vesk
