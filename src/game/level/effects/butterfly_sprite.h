#pragma once

#include "engine/canvas/sprite_info.h"
#include "engine/core/reflection.h"

namespace game {

// One butterfly's wing frames, from one extreme to the other.
struct ButterflySprite {
  static void Reflect(engine::TypeInfo<ButterflySprite>& type);

  engine::SpriteName fly1;
  engine::SpriteName fly2;
  engine::SpriteName fly3;
  engine::SpriteName fly4;
  engine::SpriteName fly5;
};

}  // namespace game
