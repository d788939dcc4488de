#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/reflection.h"
#include "framework/data/base_data.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/foundation/values/range.h"

// The designer records of the meta features that the tuning asset and the save record carry. Their behaviour
// lives with the features themselves.
namespace game {

// A fortune-path chest; fortuneId equals the record's position in its list.
class FortunePathConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<FortunePathConfig>& type);

  int fortuneId = 0;
  // Made without a record id drawn from the game's generator: loading the chests must not change the levels.
  std::shared_ptr<orvix::RewardDetail> baseReward = std::make_shared<orvix::RewardDetail>();
  std::shared_ptr<orvix::RewardDetail> firstReward = std::make_shared<orvix::RewardDetail>();
};

class AvatarElement : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<AvatarElement>& type);

  engine::SpriteName avatarSprite;
};

// One avatar set.
class AvatarConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<AvatarConfig>& type);

  std::vector<std::shared_ptr<AvatarElement>> elements;
};

// The lower-case member name is the name of the bonus bundle it selects.
enum class RewardBonusType : std::int32_t { rating = 0, firstrename = 1, vip = 2 };

// A named bonus bundle.
class BonusConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<BonusConfig>& type);

  std::shared_ptr<orvix::RewardDetail> rewardDetail = orvix::NewRewardDetail();
};

// One tier of the gems track: an inclusive range of CurGemsLevel.
class GemsCollectionElement : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<GemsCollectionElement>& type);

  engine::SpriteName icon;
  engine::SpriteName frame;
  int startLevel = 0;
  int endLevel = 0;
};

class GemsCollectionConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<GemsCollectionConfig>& type);

  std::vector<std::shared_ptr<GemsCollectionElement>> gemsCollections;
};

class ShopElement : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<ShopElement>& type);

  std::shared_ptr<orvix::IAPPackageId> packageId;
};

// A weekly-shop set, named by its day key.
class ShopConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<ShopConfig>& type);

  std::vector<std::shared_ptr<ShopElement>> shopElements;
};

enum class RandomChestType : std::int32_t { None = 0, Booster = 1, Coin = 2 };

class ChestConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<ChestConfig>& type);

  RandomChestType randomChestType = RandomChestType::None;
  orvix::Range amount;
  bool isRandom = false;
  std::shared_ptr<orvix::RewardDetail> rewardDetail = orvix::NewRewardDetail();
};

// Stage n of the car race uses the record whose id is n - 1.
class CarRaceStageConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<CarRaceStageConfig>& type);

  int retryCost = 0;
  // Seconds per track point for a bot.
  orvix::Range botCompleteDurationRange;
  std::shared_ptr<orvix::RewardDetail> top1RewardDetail = orvix::NewRewardDetail();
  std::shared_ptr<orvix::RewardDetail> top2RewardDetail = orvix::NewRewardDetail();
  std::shared_ptr<orvix::RewardDetail> top3RewardDetail = orvix::NewRewardDetail();
};

// One car of the running race, saved with the game's save record.
struct CarRaceData {
  static void Reflect(engine::TypeInfo<CarRaceData>& type);

  int index = 0;
  std::string name;
  int avatarId = 0;
  // 0 for the player.
  float levelPlayDuration = 0;
  bool isBot = false;
  int lastRaceTrackPoint = 0;
  int currentRaceTrackPoint = 0;
};

}  // namespace game
