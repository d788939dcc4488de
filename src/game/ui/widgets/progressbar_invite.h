#pragma once

#include "engine/core/reflection.h"
#include "game/screens/results/chest_buttons.h"

namespace game {

// The star-chest bar as a widget of its own: the stars gathered against the chest's threshold, and a chest that
// shakes and opens once they are all there. It is the star chest button under another name, so that the bar, the
// count, the shake and the opening stay one mechanism wherever a screen carries it.
class ProgressbarInvite : public UIStarChest {
 public:
  static void Reflect(engine::TypeInfo<ProgressbarInvite>& type);
};

}  // namespace game
