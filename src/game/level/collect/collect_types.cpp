/*
 * Registers the collect enum and components with the engine's reflection under fixed text names.
 */
#include "game/level/collect/collect_types.h"

#include "engine/core/field_codec.h"
#include "engine/core/reflection.h"
#include "game/level/collect/anim_action.h"
#include "game/level/collect/anim_custom_config.h"
#include "game/level/collect/feature_unlock_animation.h"

namespace game {

void RegisterCollectTypes() {
  // Registered ahead of AnimCustomConfig, whose reflected animAction field has this type. A new
  // AnimAction value needs its own pair here to get a name.
  engine::RegisterEnum<AnimAction>({{"Items", AnimAction::Items},
                                    {"LiveInfinity", AnimAction::LiveInfinity},
                                    {"Coin", AnimAction::Coin},
                                    {"Decor", AnimAction::Decor}});
  engine::types::Register<AnimCustomConfig>("AnimCustomConfig");
  engine::types::Register<FeatureUnlockAnimation>("FeatureUnlockAnimation");
}

}  // namespace game
