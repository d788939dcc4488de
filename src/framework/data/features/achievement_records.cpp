/*
 * Registers achievements, their groups and the asset that holds both for reflection. An
 * achievement names its group by groupId, which the asset's GetGroupId hands to the shared group
 * code.
 */
#include "framework/data/features/achievement_asset.h"

namespace orvix {

void AchievementDetail::Reflect(engine::TypeInfo<AchievementDetail>& type) {
  type.Base<BaseData>()
      .Field("groupId", &AchievementDetail::groupId)
      .Field("priority", &AchievementDetail::priority)
      .Field("description", &AchievementDetail::description)
      .Field("icon", &AchievementDetail::icon)
      .Field("removeOnClaimed", &AchievementDetail::removeOnClaimed)
      .Field("reward", &AchievementDetail::reward)
      .Field("require", &AchievementDetail::require);
}

// Unlike an achievement, which starts with a reward object, a group starts with a null reward, so
// code reading this field has to allow for null.
void AchievementGroupDetail::Reflect(engine::TypeInfo<AchievementGroupDetail>& type) {
  type.Base<BaseData>()
      .Field("priority", &AchievementGroupDetail::priority)
      .Field("description", &AchievementGroupDetail::description)
      .Field("icon", &AchievementGroupDetail::icon)
      .Field("removeOnClaimed", &AchievementGroupDetail::removeOnClaimed)
      .Field("reward", &AchievementGroupDetail::reward);
}

void AchievementAsset::Reflect(engine::TypeInfo<AchievementAsset>& type) { ReflectGroups(type); }

}  // namespace orvix
