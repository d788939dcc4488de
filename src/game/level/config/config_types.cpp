/*
 * Registers the config records, their enums and finally GameConfig itself with the engine's
 * reflection. Each text name equals the C++ name, so a renamed type needs its string looked at
 * too.
 */
#include "game/level/config/config_types.h"

#include "engine/core/reflection.h"
#include "game/level/config/game_config.h"

namespace game {

void RegisterConfigTypes() {
  using engine::types::Register;
  Register<LevelDetail>("LevelDetail");
  Register<BaseLevelConfig>("BaseLevelConfig");
  Register<LevelConfig>("LevelConfig");
  Register<DailyPuzzleConfig>("DailyPuzzleConfig");
  Register<TileConfig>("TileConfig");
  Register<UnlockTileElementConfig>("UnlockTileElementConfig");
  Register<UnlockTileConfig>("UnlockTileConfig");
  Register<FortunePathConfig>("FortunePathConfig");
  Register<AvatarElement>("AvatarElement");
  Register<AvatarConfig>("AvatarConfig");
  Register<BonusConfig>("BonusConfig");
  Register<GemsCollectionElement>("GemsCollectionElement");
  Register<GemsCollectionConfig>("GemsCollectionConfig");
  Register<ShopElement>("ShopElement");
  Register<ShopConfig>("ShopConfig");
  Register<ChestConfig>("ChestConfig");
  Register<CarRaceStageConfig>("CarRaceStageConfig");
  Register<CarRaceData>("CarRaceData");
  // The names follow the enumerators' own spelling, lower case here and capitalised in
  // RandomChestType. A new enumerator needs its own pair in the list.
  engine::RegisterEnum<RewardBonusType>({{"rating", RewardBonusType::rating},
                                         {"firstrename", RewardBonusType::firstrename},
                                         {"vip", RewardBonusType::vip}});
  engine::RegisterEnum<RandomChestType>(
      {{"None", RandomChestType::None}, {"Booster", RandomChestType::Booster}, {"Coin", RandomChestType::Coin}});
  // Comes after the record types held by its reflected lists, from LevelConfig to
  // CarRaceStageConfig.
  Register<GameConfig>("GameConfig");
}

}  // namespace game
