// The engine's two buttons. Pressing ON burns while there is fuel; OFF, or
// an empty tank, lets the lander fall.
#pragma once

namespace vesk {

enum class EngineButton { On, Off };

}  // namespace vesk
