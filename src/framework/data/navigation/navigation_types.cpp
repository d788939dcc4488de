#include "framework/data/navigation/navigation_types.h"

#include "framework/data/navigation/limit_config.h"
#include "framework/data/navigation/navigation_asset.h"
#include "framework/data/navigation/online_reward_asset.h"

namespace orvix {

void RegisterNavigationTypes() {
  engine::RegisterEnum<LimitType>({{"Unlimit", LimitType::Unlimit}, {"ByAmount", LimitType::ByAmount}});
  engine::types::Register<LimitConfig>("LimitConfig");
  engine::types::Register<NavigationPath>("NavigationPath");
  engine::types::Register<NavigationData>("NavigationData");
  engine::types::Register<NavigationAsset>("NavigationAsset");
  engine::types::Register<OnlineRewardDetail>("OnlineRewardDetail");
  engine::types::Register<OnlineRewardLayer>("OnlineRewardLayer");
  engine::types::Register<OnlineRewardAsset>("OnlineRewardAsset");
}

}  // namespace orvix
