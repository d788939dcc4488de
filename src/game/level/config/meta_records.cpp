/*
 * Registers the fields of the meta features' records under fixed string names, which are separate
 * from the C++ members they point at. The designer records chain to BaseData, while CarRaceData
 * stands alone. Lists are vectors of shared pointers, so an outer record such as ShopConfig names
 * the list and the element type registers its own fields.
 */
#include "game/level/config/meta_records.h"

namespace game {

void FortunePathConfig::Reflect(engine::TypeInfo<FortunePathConfig>& type) {
  type.Base<orvix::BaseData>()
      .Field("fortuneId", &FortunePathConfig::fortuneId)
      .Field("baseReward", &FortunePathConfig::baseReward)
      .Field("firstReward", &FortunePathConfig::firstReward);
}

void AvatarElement::Reflect(engine::TypeInfo<AvatarElement>& type) {
  type.Base<orvix::BaseData>().Field("avatarSprite", &AvatarElement::avatarSprite);
}

void AvatarConfig::Reflect(engine::TypeInfo<AvatarConfig>& type) {
  type.Base<orvix::BaseData>().Field("elements", &AvatarConfig::elements);
}

void BonusConfig::Reflect(engine::TypeInfo<BonusConfig>& type) {
  type.Base<orvix::BaseData>().Field("rewardDetail", &BonusConfig::rewardDetail);
}

// Both bounds belong to the tier, so one ending at 5 is followed by one starting at 6;
// registration checks neither order nor overlap.
void GemsCollectionElement::Reflect(engine::TypeInfo<GemsCollectionElement>& type) {
  type.Base<orvix::BaseData>()
      .Field("icon", &GemsCollectionElement::icon)
      .Field("frame", &GemsCollectionElement::frame)
      .Field("startLevel", &GemsCollectionElement::startLevel)
      .Field("endLevel", &GemsCollectionElement::endLevel);
}

void GemsCollectionConfig::Reflect(engine::TypeInfo<GemsCollectionConfig>& type) {
  type.Base<orvix::BaseData>().Field("gemsCollections", &GemsCollectionConfig::gemsCollections);
}

void ShopElement::Reflect(engine::TypeInfo<ShopElement>& type) {
  type.Base<orvix::BaseData>().Field("packageId", &ShopElement::packageId);
}

// The day key that names a set is not among the fields registered here, only its list is.
void ShopConfig::Reflect(engine::TypeInfo<ShopConfig>& type) {
  type.Base<orvix::BaseData>().Field("shopElements", &ShopConfig::shopElements);
}

void ChestConfig::Reflect(engine::TypeInfo<ChestConfig>& type) {
  type.Base<orvix::BaseData>()
      .Field("randomChestType", &ChestConfig::randomChestType)
      .Field("amount", &ChestConfig::amount)
      .Field("isRandom", &ChestConfig::isRandom)
      .Field("rewardDetail", &ChestConfig::rewardDetail);
}

// The stage number is not a field: stage 3 is matched through the record id, 2.
void CarRaceStageConfig::Reflect(engine::TypeInfo<CarRaceStageConfig>& type) {
  type.Base<orvix::BaseData>()
      .Field("retryCost", &CarRaceStageConfig::retryCost)
      .Field("botCompleteDurationRange", &CarRaceStageConfig::botCompleteDurationRange)
      .Field("top1RewardDetail", &CarRaceStageConfig::top1RewardDetail)
      .Field("top2RewardDetail", &CarRaceStageConfig::top2RewardDetail)
      .Field("top3RewardDetail", &CarRaceStageConfig::top3RewardDetail);
}

// There is no Base call because the struct derives from nothing. All seven members are registered,
// and a new one needs its own line here to be part of the type's description.
void CarRaceData::Reflect(engine::TypeInfo<CarRaceData>& type) {
  type.Field("index", &CarRaceData::index)
      .Field("name", &CarRaceData::name)
      .Field("avatarId", &CarRaceData::avatarId)
      .Field("levelPlayDuration", &CarRaceData::levelPlayDuration)
      .Field("isBot", &CarRaceData::isBot)
      .Field("lastRaceTrackPoint", &CarRaceData::lastRaceTrackPoint)
      .Field("currentRaceTrackPoint", &CarRaceData::currentRaceTrackPoint);
}

}  // namespace game
