#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "framework/data/base_data.h"
#include "framework/data/definitions/price_config.h"
#include "framework/data/quests/quest_group_detail.h"
#include "framework/data/rewards/reward_detail.h"

namespace orvix {

// Authored for the designer tools; the draws always go by weight.
enum class GatchaDrawMethod : std::int32_t { Table = 0, Reward = 1 };

// One slice of a wheel or one box of a set, drawn with a chance proportional to its weight.
class BaseGatchaItemDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<BaseGatchaItemDetail>& type);

  BaseGatchaItemDetail() = default;
  explicit BaseGatchaItemDetail(std::string name) : BaseData(std::move(name)) {}

  engine::SpriteName icon;
  std::int32_t weight = 1000;
  // Authored only.
  float probability = 1;
  std::shared_ptr<RewardDetail> reward = NewRewardDetail();
  // Drawing it plays the big-win effect.
  bool isBigReward = false;
};

class LuckyBoxConfig : public BaseGatchaItemDetail {
 public:
  static void Reflect(engine::TypeInfo<LuckyBoxConfig>& type);
  using BaseGatchaItemDetail::BaseGatchaItemDetail;
};

class SpinItemConfig : public BaseGatchaItemDetail {
 public:
  static void Reflect(engine::TypeInfo<SpinItemConfig>& type);
  using BaseGatchaItemDetail::BaseGatchaItemDetail;
};

// A set of nine boxes, in display order, and the price of opening one.
class LuckyBoxesDetail : public BaseData {
 public:
  static constexpr std::size_t kBoxCount = 9;

  static void Reflect(engine::TypeInfo<LuckyBoxesDetail>& type);

  LuckyBoxesDetail();
  // The boxes are named "Box 1" to "Box 9".
  explicit LuckyBoxesDetail(std::string name);

  PriceConfig cost;
  std::vector<std::shared_ptr<LuckyBoxConfig>> boxes;
  GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;
};

// A spin wheel: its price, its slices in wheel order and its points track.
class SpinDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<SpinDetail>& type);

  SpinDetail() = default;
  explicit SpinDetail(std::string name) : BaseData(std::move(name)) {}

  std::shared_ptr<SpinItemConfig> FindSpinItem(int id) const;

  bool freePerDay = true;
  // Spins bought together, at cost * multiSpin * multiSpinDiscount.
  std::int32_t multiSpin = 5;
  float multiSpinDiscount = 0.8f;
  PriceConfig cost;
  std::vector<std::shared_ptr<SpinItemConfig>> spinItems;
  bool pointEnabled = false;
  engine::SpriteName pointIcon;
  std::vector<std::shared_ptr<PointReward>> pointRewards;
  GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;
};

}  // namespace orvix
