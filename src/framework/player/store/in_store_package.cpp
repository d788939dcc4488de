#include "framework/player/store/in_store_package.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/items/random_detail.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/player/store/in_store_package_group.h"
#include "framework/player/store/user_store.h"

namespace orvix {
namespace {

std::shared_ptr<BaseReward> Copy(const BaseReward& reward) {
  return std::dynamic_pointer_cast<BaseReward>(reward.Clone());
}

// A random item reward becomes the item one draw of its table gives; a missing table or an empty draw leaves it
// random, to be drawn when it is granted.
void Roll(BaseReward& reward, int packageId) {
  auto* item = dynamic_cast<ItemReward*>(&reward);
  if (!item || item->type != ItemRewardType::Random) return;
  ItemAsset* items = ItemAsset::Ins();
  std::shared_ptr<RandomDetail> table = items ? items->FindRandomDetail(item->contentId) : nullptr;
  if (!table) {
    engine::LogWarning("Package {}: no random table {}", packageId, item->contentId);
    return;
  }
  std::shared_ptr<RandomContentDetail> drawn = table->DoRandom();
  if (!drawn) {
    engine::LogWarning("Package {}: random table {} gave nothing", packageId, item->contentId);
    return;
  }
  item->type = ItemRewardType::Specific;
  item->contentId = drawn->contentId;
}

}  // namespace

void InStorePackage::Reflect(engine::TypeInfo<InStorePackage>& type) {
  type.Base<DataObject<IAPPackage>>()
      .Field("active", &InStorePackage::active)
      .Field("promotionEndTime", &InStorePackage::promotionEndTime)
      .Field("quantity", &InStorePackage::quantity)
      .Field("purchaseCount", &InStorePackage::purchaseCount)
      .Field("rewards", &InStorePackage::rewards);
}

InStorePackage::InStorePackage(const IAPPackage& detail, std::shared_ptr<InStorePackageGroup> group)
    : DataObject(detail),
      promotionEndTime(engine::time::Now().Date().AddDays(-1)),
      quantity(detail.quantity),
      group_(std::move(group)) {
  if (detail.activeOnLoad) Activate();
}

std::shared_ptr<IAPPackage> InStorePackage::GetDetail() {
  IAPPackageAsset* asset = IAPPackageAsset::Ins();
  return asset ? asset->Find(detailId) : nullptr;
}

int InStorePackage::GroupId() {
  std::shared_ptr<IAPPackage> detail = Detail();
  return detail ? detail->groupId : -1;
}

float InStorePackage::EffectiveValue() {
  std::shared_ptr<IAPPackage> detail = Detail();
  return detail ? detail->effectiveValue : 0;
}

bool InStorePackage::InPromotion() const { return promotionEndTime > engine::time::Now(); }

double InStorePackage::PromotionLastSeconds() const { return promotionEndTime.SecondsSince(engine::time::Now()); }

std::string InStorePackage::AvailableProductId() {
  std::shared_ptr<IAPPackage> detail = Detail();
  if (detail && InPromotion()) return detail->promotionProductId;
  return originProductId;
}

std::shared_ptr<InStorePackageGroup> InStorePackage::Group() {
  if (group_) return group_;
  std::shared_ptr<UserStore> part = UserStore::Ins();
  if (part) group_ = part->FindGroup(GroupId());
  return group_;
}

std::shared_ptr<orvix::RewardDetail> InStorePackage::RewardDetail() {
  if (bundle_) return bundle_;
  if (!rewards.empty()) {
    bundle_ = std::make_shared<orvix::RewardDetail>(rewards);
    return bundle_;
  }
  std::shared_ptr<IAPPackage> detail = Detail();
  if (!detail) return nullptr;
  std::shared_ptr<InStorePackageGroup> group = Group();
  const auto& bundles = group ? group->GetRewards(*detail) : detail->rewards;
  if (bundles.empty()) return nullptr;
  bundle_ = bundles.front();
  return bundle_;
}

bool InStorePackage::Activate() {
  if (active) return false;
  std::shared_ptr<IAPPackage> detail = Detail();
  if (!detail) return false;
  active = true;
  originProductId = detail->ProductId();
  if (detail->promotedOnActive) {
    promotionEndTime = engine::time::Now().AddSeconds(static_cast<double>(detail->promotionDuration) * 60);
  }
  UpdateMultiRewards();
  RandomItemOnActive();
  return true;
}

void InStorePackage::OnLoadProductId() {
  std::shared_ptr<IAPPackage> detail = Detail();
  originProductId = detail ? detail->ProductId() : std::string();
}

void InStorePackage::UpdateBuy() {
  purchaseCount += 1;
  if (quantity > 0) quantity -= 1;
}

void InStorePackage::UpdateMultiRewards() {
  std::shared_ptr<IAPPackage> detail = Detail();
  if (!detail || !detail->useMultiRewards) return;
  std::shared_ptr<InStorePackageGroup> group = Group();
  const auto& bundles = group ? group->GetRewards(*detail) : detail->rewards;
  if (bundles.empty()) {
    engine::LogWarning("Package {}: no reward bundle to draw from", detailId);
    return;
  }
  const std::shared_ptr<orvix::RewardDetail>& bundle =
      bundles[engine::random::Range(0, static_cast<int>(bundles.size()))];
  rewards.clear();
  bundle_.reset();
  if (!bundle) return;
  for (const RewardObject& reward : bundle->Rewards()) {
    if (std::shared_ptr<BaseReward> origin = reward.OriginReward()) {
      if (std::shared_ptr<BaseReward> copy = Copy(*origin)) rewards.push_back(copy);
    }
  }
}

void InStorePackage::RandomItemOnActive() {
  std::shared_ptr<IAPPackage> detail = Detail();
  if (!detail || !detail->randomOnActive) return;
  std::shared_ptr<orvix::RewardDetail> bundle = RewardDetail();
  if (!bundle) return;
  if (detail->useMultiRewards) {
    // The bundle holds the rewards themselves: they are rolled where they are kept.
    for (const RewardObject& reward : bundle->Rewards()) {
      if (std::shared_ptr<BaseReward> origin = reward.OriginReward()) Roll(*origin, detailId);
    }
    return;
  }
  std::vector<std::shared_ptr<BaseReward>> rolled;
  for (const RewardObject& reward : bundle->Rewards()) {
    std::shared_ptr<BaseReward> origin = reward.OriginReward();
    std::shared_ptr<BaseReward> copy = origin ? Copy(*origin) : nullptr;
    if (!copy) continue;
    Roll(*copy, detailId);
    rolled.push_back(copy);
  }
  rewards.insert(rewards.end(), rolled.begin(), rolled.end());
  // The group's bundle was read to roll from; what is shown and granted from now on is the rolled copy.
  bundle_.reset();
}

void InStorePackage::RefreshRewards() {
  bundle_.reset();
  // Rolled afresh, not added to what an earlier roll left.
  rewards.clear();
  UpdateMultiRewards();
  RandomItemOnActive();
  if (std::shared_ptr<UserStore> part = UserStore::Ins()) part->DirtyAndNotify({std::to_string(detailId)});
}

}  // namespace orvix
