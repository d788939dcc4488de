/*
 * Maps a key to its scope name; anything but DoVibrate gives "UIVibrate".
 */
#include "game/level/audio/vibrate_key.h"

namespace game {

std::string ToScope(VibrateKey key) { return key == VibrateKey::DoVibrate ? "DoVibrate" : "UIVibrate"; }

}  // namespace game
