#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/reflection.h"
#include "framework/data/packages/iap_package.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/save/data_object.h"

namespace orvix {

class InStorePackageGroup;

// A package's own rewards as its save file holds them: each entry names its kind beside the reward's fields, since
// an item reward's own "type" field leaves no room for the class name there.
struct SavedRewards {
  std::vector<std::shared_ptr<BaseReward>> list;
};

// The player's state of one in-store package: whether it is offered, the stock left, how often it was granted,
// its promotion window and the rewards rolled for it (none: its group's bundle applies).
class InStorePackage : public DataObject<IAPPackage> {
 public:
  static void Reflect(engine::TypeInfo<InStorePackage>& type);

  InStorePackage() = default;
  // Not in promotion; activated at once when its definition is active on load. The group is where a package of
  // several bundles takes them from, and is given here because a package may be made while its part loads.
  InStorePackage(const IAPPackage& detail, std::shared_ptr<InStorePackageGroup> group);

  std::shared_ptr<IAPPackage> GetDetail() override;

  int GroupId();
  float EffectiveValue();
  int Quantity() const { return quantity; }
  bool Active() const { return active; }
  int PurchaseCount() const { return purchaseCount; }
  engine::DateTime PromotionEndTime() const { return promotionEndTime; }
  const std::string& OriginProductId() const { return originProductId; }
  bool Available() const { return active && quantity != 0; }
  bool OutStock() const { return quantity == 0; }
  bool InPromotion() const;
  // Negative once the promotion has ended.
  double PromotionLastSeconds() const;
  // The promotion's product while the promotion lasts.
  std::string AvailableProductId();
  // The player's group of this package, looked up once; null when the player has none.
  std::shared_ptr<InStorePackageGroup> Group();
  // Built from the rolled rewards when there are any, else the first of the group's bundles; kept until the
  // rewards are rolled again. Null when the package has no bundle at all.
  std::shared_ptr<orvix::RewardDetail> RewardDetail();

  // True when it made the package active: the promotion starts and the rewards are rolled.
  bool Activate();
  void OnLoadProductId();
  // One grant: counted, and one off a limited stock.
  void UpdateBuy();
  // With several bundles: one drawn, its rewards copied into `rewards`.
  void UpdateMultiRewards();
  // Random item rewards become the item of one draw of their table.
  void RandomItemOnActive();
  // Rolls the rewards again from scratch, marks the part dirty and tells the package's scope.
  void RefreshRewards();

  bool active = false;
  engine::DateTime promotionEndTime;
  std::int32_t quantity = -1;
  std::int32_t purchaseCount = 0;
  std::vector<std::shared_ptr<BaseReward>> rewards;

 private:
  SavedRewards SavedRewardList() const { return {rewards}; }
  void SetSavedRewardList(SavedRewards saved) { rewards = std::move(saved.list); }

  std::string originProductId;
  std::shared_ptr<InStorePackageGroup> group_;
  std::shared_ptr<orvix::RewardDetail> bundle_;
};

}  // namespace orvix
