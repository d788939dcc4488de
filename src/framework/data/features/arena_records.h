#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/base_data.h"
#include "framework/data/progress/progress_detail.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/schema/cloneable.h"

namespace orvix {

// A league and the reward its players may claim at the end of a season.
struct LeagueDetail : public Cloneable {
  static void Reflect(engine::TypeInfo<LeagueDetail>& type);

  LeagueDetail() = default;
  // Takes the level's name, display name and stat value.
  explicit LeagueDetail(const ProgressDetail& progress);

  // Leagues are never copied: this gives null.
  std::shared_ptr<Cloneable> Clone() const override { return nullptr; }

  std::string name;
  std::string displayName;
  std::int32_t league = 0;
  // The league stat's value that means this league.
  std::int32_t statValue = 0;
  std::shared_ptr<RewardDetail> reward;
};

// One level of the season pass: the experience it needs and its normal and premium rewards.
struct BattlePassLevel {
  static void Reflect(engine::TypeInfo<BattlePassLevel>& type);

  BattlePassLevel() : BattlePassLevel(0) {}
  explicit BattlePassLevel(std::int32_t level);

  // The same numbers, with copies of both bundles under new ids.
  std::shared_ptr<BattlePassLevel> Clone() const;
  // "Level 3"
  std::string ToString() const;

  std::int32_t level = 0;
  std::int32_t requireValue = 0;
  std::shared_ptr<RewardDetail> reward;
  std::shared_ptr<RewardDetail> premiumReward;
};

using BattlePassLevels = std::vector<std::shared_ptr<BattlePassLevel>>;

// The first level of that number; the final level is not among them.
std::shared_ptr<BattlePassLevel> FindPassLevel(const BattlePassLevels& levels, int level);

// A season pass bundled on its own; the running game reads the pass of the arena asset.
class BattlePassSeason : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<BattlePassSeason>& type);

  BattlePassSeason() = default;
  explicit BattlePassSeason(std::string name) : BaseData(std::move(name)) {}

  std::int32_t MaxLevel() const { return finalLevel ? finalLevel->level : 0; }
  std::shared_ptr<BattlePassLevel> FindLevel(int level) const { return FindPassLevel(levels, level); }

  std::int32_t requireStatId = -1;
  std::int32_t premiumStatId = -1;
  std::string requireDescription;
  BattlePassLevels levels;
  std::shared_ptr<BattlePassLevel> finalLevel = std::make_shared<BattlePassLevel>(-1);
};

}  // namespace orvix
