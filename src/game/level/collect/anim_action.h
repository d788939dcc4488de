#pragma once

#include <cstdint>

namespace game {

// What a landing collect unit tells: the pending-rewards collector, the unlimited-lives timer, or a counter's button.
enum class AnimAction : std::uint8_t { Items = 0, LiveInfinity = 1, Coin = 2, Decor = 3 };

}  // namespace game
