#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/features/achievement_asset.h"
#include "framework/data/save/data_object.h"
#include "framework/data/save/group_object.h"

namespace orvix {

class IObserver;

// One achievement of the player: claimable while its user stat meets the requirement, paid once. Its scope, the
// definition id in decimal, lives on the quest part beside the quest and group ids.
class Achievement : public DataObject<AchievementDetail> {
 public:
  static void Reflect(engine::TypeInfo<Achievement>& type);

  Achievement() = default;
  explicit Achievement(const AchievementDetail& detail) : DataObject(detail) {}

  const StatRequireDetail& Require();
  int GroupId();
  // The required stat's current value.
  std::int32_t GetProgress();
  // The stat meets the requirement; says nothing of the claim.
  bool CanClaim();
  bool Active() const { return active; }
  void SetActive(bool value);
  bool Hide() const { return hide; }
  bool Claimed() const { return claimed; }
  void SetClaimed(bool value);

  void Notify();
  void Subscibe(IObserver& observer);
  void Unsubcribe(IObserver& observer);

  std::shared_ptr<AchievementDetail> GetDetail() override;

  bool active = true;
  bool hide = false;
  bool claimed = false;
};

class AchievementGroup : public GroupObject<AchievementGroupDetail> {
 public:
  static void Reflect(engine::TypeInfo<AchievementGroup>& type);

  AchievementGroup() = default;
  explicit AchievementGroup(const AchievementGroupDetail& detail) : GroupObject(detail) {}

  std::shared_ptr<AchievementGroupDetail> GetDetail() override;
};

}  // namespace orvix
