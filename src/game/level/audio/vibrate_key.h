#pragma once

#include <cstdint>
#include <string>

namespace game {

// The level events that give a haptic pulse; each name is the level hub's scope of that event.
enum class VibrateKey : std::int32_t {
  UIVibrate = 0,  // an object is taken
  DoVibrate = 1,  // a kind is matched in the tray
};

std::string ToScope(VibrateKey key);

}  // namespace game
