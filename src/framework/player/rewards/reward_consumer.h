#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "framework/data/rewards/consumed_rewards.h"

namespace orvix {

class ChestDetail;
class ChestReward;
class CurrencyReward;
class IAPPackage;
class InStorePackage;
class ItemReward;
class RewardDetail;
class StatReward;

// Grants designer reward bundles: chests, currencies, items and stats in that order, amounts drawn from their
// ranges and multiplied, the touched player parts saved at once. Every grant clears and refills one shared result,
// so a caller that keeps a result past the next grant copies it first.
class RewardConsumer {
 public:
  using OnDone = std::function<void()>;

  // Null when multiply is not positive; then nothing is granted and the previous result stays.
  static ConsumedRewards* ConsumeReward(const RewardDetail& reward, int multiply);
  // A bought package's bundle; multiply is 2 for a doubled first purchase. Defined beside InStorePackage, as the
  // bundle form below over the package's bundle and definition.
  static ConsumedRewards* ConsumeIAPPackage(const InStorePackage& package, int multiply);
  // Grants the bundle of a package (no multiplier check, no single-chest case) and tells onIAPPackageConsumed.
  static ConsumedRewards* ConsumeIAPPackage(const RewardDetail& bundle, const std::shared_ptr<IAPPackage>& package,
                                            int multiply);
  // Raises Open Chest, then grants the chest's actual content. onCompleted goes to the chest-opened handlers,
  // which call it when their presentation ends.
  static ConsumedRewards* OpenChest(const std::shared_ptr<ChestDetail>& chest, OnDone onCompleted);
  static ConsumedRewards* OpenChest(const std::shared_ptr<ChestDetail>& chest, int multiply, OnDone onCompleted);
  // Adds the currency and item entries of an earlier result again; the shared result is not touched.
  static void ConsumeReward(const ConsumedRewards& consumed);

  static void Apply(const ChestReward& reward, int multiply);
  static void Apply(const CurrencyReward& reward, int multiply);
  static void Apply(const ItemReward& reward, int multiply);
  static void Apply(const StatReward& reward, int multiply);

  // Clears the shared result and the four change flags.
  static void Reset();
  static void LogResult(std::string_view scope);

  static ConsumedRewards& rewardResult();
  static engine::Event<const ConsumedRewards&>& onRewardConsumed();
  static engine::Event<const std::shared_ptr<IAPPackage>&, const ConsumedRewards&>& onIAPPackageConsumed();
  static engine::Event<const std::shared_ptr<ChestDetail>&, const ConsumedRewards&, const OnDone&>& onChestOpened();

  static bool currencyChanged();
  static bool itemChanged();
  static bool statChanged();
  static bool chestKeyChanged();
};

}  // namespace orvix
