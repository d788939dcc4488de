/*
 * Registers the five wing frames under their member names; the struct is a plain value with no
 * base to chain to.
 */
#include "game/level/effects/butterfly_sprite.h"

#include "engine/core/field_codec.h"

namespace game {

void ButterflySprite::Reflect(engine::TypeInfo<ButterflySprite>& type) {
  type.Field("fly1", &ButterflySprite::fly1)
      .Field("fly2", &ButterflySprite::fly2)
      .Field("fly3", &ButterflySprite::fly3)
      .Field("fly4", &ButterflySprite::fly4)
      .Field("fly5", &ButterflySprite::fly5);
}

}  // namespace game
