/*
 * Makes the reward enums and records known to the engine's reflection in one call.
 */
#include "framework/data/rewards/reward_types.h"

#include "framework/data/rewards/reward_asset.h"
#include "framework/data/rewards/reward_detail.h"

namespace orvix {

void RegisterRewardTypes() {
  // Ties each enumerator to its name as text; an enumerator added to one of these enums needs its
  // pair here too.
  engine::RegisterEnum<RewardType>({{"None", RewardType::None},
                                    {"Currency", RewardType::Currency},
                                    {"Item", RewardType::Item},
                                    {"Chest", RewardType::Chest},
                                    {"Stat", RewardType::Stat}});
  engine::RegisterEnum<ItemRewardType>({{"Specific", ItemRewardType::Specific}, {"Random", ItemRewardType::Random}});
  engine::RegisterEnum<ApplyType>({{"Override", ApplyType::Override}, {"Addition", ApplyType::Addition}});
  // The base goes first: the four kinds that follow name BaseReward as their base in their
  // Reflect, so keep it ahead of them when adding a kind.
  engine::types::Register<BaseReward>("BaseReward");
  engine::types::Register<CurrencyReward>("CurrencyReward");
  engine::types::Register<ItemReward>("ItemReward");
  engine::types::Register<ChestReward>("ChestReward");
  engine::types::Register<StatReward>("StatReward");
  engine::types::Register<RewardDetail>("RewardDetail");
  engine::types::Register<InviteReward>("InviteReward");
  engine::types::Register<RewardAsset>("RewardAsset");
}

}  // namespace orvix
