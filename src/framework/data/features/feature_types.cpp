/*
 * Registers the chest, gatcha, arena and achievement types with the engine's type registry, each
 * under a string equal to its class name.
 */
#include "framework/data/features/feature_types.h"

#include "framework/data/features/achievement_asset.h"
#include "framework/data/features/arena_asset.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/features/gatcha_asset.h"

namespace orvix {

void RegisterFeatureTypes() {
  // The enum's values are listed by hand, so a new draw method must be added here as well as to
  // the enum.
  engine::RegisterEnum<GatchaDrawMethod>({{"Table", GatchaDrawMethod::Table}, {"Reward", GatchaDrawMethod::Reward}});
  engine::types::Register<ChestContent>("ChestContent");
  engine::types::Register<ChestDetail>("ChestDetail");
  engine::types::Register<ChestAsset>("ChestAsset");
  // The base is registered ahead of LuckyBoxConfig and SpinItemConfig, whose Reflect methods name
  // it as their base.
  engine::types::Register<BaseGatchaItemDetail>("BaseGatchaItemDetail");
  engine::types::Register<LuckyBoxConfig>("LuckyBoxConfig");
  engine::types::Register<SpinItemConfig>("SpinItemConfig");
  engine::types::Register<LuckyBoxesDetail>("LuckyBoxesDetail");
  engine::types::Register<SpinDetail>("SpinDetail");
  engine::types::Register<GatchaAsset>("GatchaAsset");
  engine::types::Register<LeagueDetail>("LeagueDetail");
  engine::types::Register<BattlePassLevel>("BattlePassLevel");
  engine::types::Register<BattlePassSeason>("BattlePassSeason");
  engine::types::Register<ArenaAsset>("ArenaAsset");
  // These three come from the achievement header included above.
  engine::types::Register<AchievementDetail>("AchievementDetail");
  engine::types::Register<AchievementGroupDetail>("AchievementGroupDetail");
  engine::types::Register<AchievementAsset>("AchievementAsset");
}

}  // namespace orvix
