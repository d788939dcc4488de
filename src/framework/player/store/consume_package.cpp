#include "engine/core/log.h"
#include "framework/player/rewards/reward_consumer.h"
#include "framework/player/store/in_store_package.h"

namespace orvix {

ConsumedRewards* RewardConsumer::ConsumeIAPPackage(const InStorePackage& package, int multiply) {
  // The package keeps its bundle and definition once looked up; granting changes neither.
  auto& held = const_cast<InStorePackage&>(package);
  std::shared_ptr<RewardDetail> bundle = held.RewardDetail();
  if (!bundle) {
    engine::LogWarning("Package {} has no rewards to grant", package.DetailId());
    Reset();
    return &rewardResult();
  }
  return ConsumeIAPPackage(*bundle, held.Detail(), multiply);
}

}  // namespace orvix
