/*
 * Registers the level's effect types with the engine, each under a string equal to its class name.
 * The header declares just one function, so a caller needs none of the effect headers included
 * here.
 */
#include "game/level/effects/effects_types.h"

#include "engine/core/reflection.h"
#include "game/level/effects/anim_explose_2d.h"
#include "game/level/effects/butterfly_sprite.h"
#include "game/level/effects/glow_star_effect_pool.h"
#include "game/level/effects/lightning_manager.h"
#include "game/level/effects/match_animation.h"
#include "game/level/effects/show_effect_controller.h"
#include "game/level/effects/ui_butterfly_effect.h"
#include "game/level/effects/ui_butterfly_effect_pool.h"
#include "game/level/effects/ui_object_flying_animation.h"
#include "game/level/effects/ui_sun_butterfly_effect.h"
#include "game/level/effects/ui_sun_butterfly_effect_pool.h"
#include "game/level/effects/ui_tile_match_sprite.h"

namespace game {

// The string is separate from the C++ name: a class can be renamed without touching it, but a
// lookup by the old string would miss once it changes. A new effect type needs its header above
// and a line here.
void RegisterEffectsTypes() {
  engine::types::Register<ButterflySprite>("ButterflySprite");
  engine::types::Register<MatchAnimation>("MatchAnimation");
  engine::types::Register<UITileMatchSprite>("UITileMatchSprite");
  engine::types::Register<UIObjectFlyingAnimation>("UIObjectFlyingAnimation");
  engine::types::Register<GlowStarEffectPool>("GlowStarEffectPool");
  engine::types::Register<ShowEffectController>("ShowEffectController");
  engine::types::Register<LightningManager>("LightningManager");
  engine::types::Register<UIButterflyEffect>("UIButterflyEffect");
  engine::types::Register<UIButterflyEffectPool>("UIButterflyEffectPool");
  engine::types::Register<UISunButterflyEffect>("UISunButterflyEffect");
  engine::types::Register<UISunButterflyEffectPool>("UISunButterflyEffectPool");
  engine::types::Register<AnimExplose2D>("AnimExplose2D");
}

}  // namespace game
