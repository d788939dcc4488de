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
}  // namespace orvix

template <>
struct engine::FieldCodec<orvix::SavedRewards> {
  static void Read(const Value& value, orvix::SavedRewards& out, LoadContext& context) {
    out.list.clear();
    if (value.IsNull()) return;
    if (!value.IsArray()) context.Fail("expected a list of rewards");
    for (const Value& entry : value.AsArray()) {
      const Value* kind = entry.IsObject() ? entry.Find("kind") : nullptr;
      const Value* reward = entry.IsObject() ? entry.Find("reward") : nullptr;
      if (!kind || !kind->IsString() || !reward) context.Fail("expected a reward with its kind");
      out.list.push_back(ReadReward(kind->AsString(), *reward, context));
    }
  }
  static Value Write(const orvix::SavedRewards& in, SaveContext& context) {
    Value list = Value::MakeArray();
    for (const auto& reward : in.list) {
      if (!reward) continue;
      Value entry;
      if (auto* chest = dynamic_cast<const orvix::ChestReward*>(reward.get())) {
        entry["kind"] = "Chest";
        entry["reward"] = FieldCodec<orvix::ChestReward>::Write(*chest, context);
      } else if (auto* currency = dynamic_cast<const orvix::CurrencyReward*>(reward.get())) {
        entry["kind"] = "Currency";
        entry["reward"] = FieldCodec<orvix::CurrencyReward>::Write(*currency, context);
      } else if (auto* item = dynamic_cast<const orvix::ItemReward*>(reward.get())) {
        entry["kind"] = "Item";
        entry["reward"] = FieldCodec<orvix::ItemReward>::Write(*item, context);
      } else if (auto* stat = dynamic_cast<const orvix::StatReward*>(reward.get())) {
        entry["kind"] = "Stat";
        entry["reward"] = FieldCodec<orvix::StatReward>::Write(*stat, context);
      } else {
        continue;
      }
      list.Append(std::move(entry));
    }
    return list;
  }

 private:
  template <typename R>
  static std::shared_ptr<orvix::BaseReward> Make(const Value& value, LoadContext& context) {
    auto reward = std::make_shared<R>();
    FieldCodec<R>::Read(value, *reward, context);
    return reward;
  }
  static std::shared_ptr<orvix::BaseReward> ReadReward(const std::string& kind, const Value& value,
                                                       LoadContext& context) {
    if (kind == "Chest") return Make<orvix::ChestReward>(value, context);
    if (kind == "Currency") return Make<orvix::CurrencyReward>(value, context);
    if (kind == "Item") return Make<orvix::ItemReward>(value, context);
    if (kind == "Stat") return Make<orvix::StatReward>(value, context);
    context.Fail("unknown reward kind \"" + kind + "\"");
  }
};

namespace orvix {

void InStorePackage::Reflect(engine::TypeInfo<InStorePackage>& type) {
  type.Base<DataObject<IAPPackage>>()
      .Field("active", &InStorePackage::active)
      .Field("promotionEndTime", &InStorePackage::promotionEndTime)
      .Field("quantity", &InStorePackage::quantity)
      .Field("purchaseCount", &InStorePackage::purchaseCount)
      .Property("rewards", &InStorePackage::SavedRewardList, &InStorePackage::SetSavedRewardList);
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
  if (detail->useMultiRewards) {
    // The drawn bundle's copies are rolled where they are kept. A drawn bundle that was empty leaves nothing to
    // roll: the group's bundle the package then shows belongs to the definition and stays as the designer made it.
    for (const std::shared_ptr<BaseReward>& reward : rewards) {
      if (reward) Roll(*reward, detailId);
    }
    return;
  }
  std::shared_ptr<orvix::RewardDetail> bundle = RewardDetail();
  if (!bundle) return;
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
