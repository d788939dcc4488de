#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "framework/data/base_data.h"
#include "framework/data/rewards/reward_records.h"

namespace orvix {

// What opening a chest gives: every currency reward, then every item reward under its own probability.
struct ChestContent {
  static void Reflect(engine::TypeInfo<ChestContent>& type);

  // Copies of every reward, in order.
  std::shared_ptr<ChestContent> Clone() const;

  std::vector<std::shared_ptr<CurrencyReward>> currencies;
  std::vector<std::shared_ptr<ItemReward>> items;
};

class ChestDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<ChestDetail>& type);

  ChestDetail() = default;
  // Also shown under that name, with an empty content.
  explicit ChestDetail(std::string name);

  std::string displayName;
  engine::SpriteName icon;
  // Shown for key rewards and keys in the inventory.
  engine::SpriteName keyIcon;
  std::shared_ptr<ChestContent> content = std::make_shared<ChestContent>();
  // The active layer may replace this chest's content.
  bool layerEnabled = false;
  // Analytics only.
  std::string trackingId;
};

}  // namespace orvix
