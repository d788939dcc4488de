#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/scene/template_name.h"
#include "framework/data/base_data.h"
#include "framework/data/rewards/reward_detail.h"

namespace orvix {

// How the store sells a product.
enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A bundle of rewards the player can take in the shop screens and in offers.
class IAPPackage : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<IAPPackage>& type);

  IAPPackage() = default;
  IAPPackage(std::string name, std::int32_t groupId)
      : BaseData(std::move(name)), groupId(groupId), rewards{NewRewardDetail()} {}

  // "Starter - starter_pack"
  std::string ToString() const override { return name + " - " + productId; }
  // The common product id, or the platform's own when the app settings do not unify them.
  const std::string& ProductId() const;

  std::int32_t groupId = 0;
  std::string productId;
  std::string androidProductId;
  std::string iosProductId;
  float effectiveValue = 0;
  engine::SpriteName icon;
  std::string displayName;
  std::string description;
  // Shows this package in place of its group's usual widget.
  engine::TemplateName customTemplate;
  ProductType type = ProductType::Consumable;
  // How often the player may take it; -1 is unlimited.
  std::int32_t quantity = -1;
  bool activeOnLoad = true;
  bool free = false;
  bool promotedOnActive = false;
  // Activation rolls the random item rewards once.
  bool randomOnActive = false;
  // Always offered by a group with a limited selection.
  bool showAlways = false;
  std::string promotionProductId;
  std::string promotionTitle;
  std::string promotionDescription;
  engine::SpriteName promotionIcon;
  // Minutes.
  std::int32_t promotionDuration = 300;
  engine::SpriteName decorBackground;
  // An empty text hides the badge.
  std::string decorContent;
  // Percent; shown when above 0.
  std::int32_t saleOff = 0;
  // `rewards` holds alternatives, one drawn at activation; otherwise the first applies.
  bool useMultiRewards = false;
  // Read records start with an empty bundle of id 0, so that loading draws no ids from the game's random source.
  std::vector<std::shared_ptr<RewardDetail>> rewards{std::make_shared<RewardDetail>()};
  std::string trackingId;
};

}  // namespace orvix

// A package's "type" member is its product type, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::IAPPackage>> : orvix::PlainSharedRecordCodec<orvix::IAPPackage> {};
