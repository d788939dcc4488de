/*
 * Binds the fields of quests, groups, refresh settings and points steps to named keys, and copies
 * a points step. The keys are strings separate from the C++ members, so renaming a member keeps
 * its key, while editing the string changes which key is bound. Records with a base class bind the
 * base's fields before their own.
 */
#include "framework/data/quests/quest_detail.h"
#include "framework/data/quests/quest_group_detail.h"

namespace orvix {

// The key "requires" belongs to requires_, whose trailing underscore is needed because requires is
// a C++20 keyword.
void QuestDetail::Reflect(engine::TypeInfo<QuestDetail>& type) {
  type.Base<BaseData>()
      .Field("groupId", &QuestDetail::groupId)
      .Field("displayName", &QuestDetail::displayName)
      .Field("description", &QuestDetail::description)
      .Field("icon", &QuestDetail::icon)
      .Field("activeOnLoad", &QuestDetail::activeOnLoad)
      .Field("removeOnClaimed", &QuestDetail::removeOnClaimed)
      .Field("showAlways", &QuestDetail::showAlways)
      .Field("serverId", &QuestDetail::serverId)
      .Field("require", &QuestDetail::require)
      .Field("requires", &QuestDetail::requires_)
      .Field("useMultiActions", &QuestDetail::useMultiActions)
      .Field("statRequire", &QuestDetail::statRequire)
      .Field("reward", &QuestDetail::reward)
      .Field("activeOnCompleteds", &QuestDetail::activeOnCompleteds)
      .Field("slot", &QuestDetail::slot)
      .Field("point", &QuestDetail::point)
      .Field("pointEnabled", &QuestDetail::pointEnabled)
      .Field("silent", &QuestDetail::silent)
      .Field("isNavigation", &QuestDetail::isNavigation)
      .Field("navigationId", &QuestDetail::navigationId);
}

// This "type" says when a group renews. It sits inside the group's refreshConfig, so it does not
// clash with the group's own "type".
void QuestRefreshConfig::Reflect(engine::TypeInfo<QuestRefreshConfig>& type) {
  type.Field("type", &QuestRefreshConfig::type)
      .Field("period", &QuestRefreshConfig::period)
      .Field("maxQuest", &QuestRefreshConfig::maxQuest);
}

void PointReward::Reflect(engine::TypeInfo<PointReward>& type) {
  type.Base<Cloneable>().Field("point", &PointReward::point).Field("reward", &PointReward::reward);
}

std::shared_ptr<Cloneable> PointReward::Clone() const {
  auto copy = std::make_shared<PointReward>();
  copy->point = point;
  // The bundle is cloned, not shared, so replacing entries in the copy's lists leaves this step's
  // lists alone. A null bundle stays null, although a new step starts with an empty one. The
  // static cast relies on the clone of a RewardDetail being a RewardDetail.
  copy->reward = reward ? std::static_pointer_cast<RewardDetail>(reward->Clone()) : nullptr;
  return copy;
}

void QuestGroupDetail::Reflect(engine::TypeInfo<QuestGroupDetail>& type) {
  type.Base<BaseData>()
      .Field("refreshConfig", &QuestGroupDetail::refreshConfig)
      .Field("activeOnLoad", &QuestGroupDetail::activeOnLoad)
      .Field("removeOnCompleted", &QuestGroupDetail::removeOnCompleted)
      .Field("layerEnabled", &QuestGroupDetail::layerEnabled)
      .Field("serverId", &QuestGroupDetail::serverId)
      .Field("type", &QuestGroupDetail::type)
      .Field("pointIcon", &QuestGroupDetail::pointIcon)
      .Field("pointEnabled", &QuestGroupDetail::pointEnabled)
      .Field("pointRewardOnly", &QuestGroupDetail::pointRewardOnly)
      .Field("pointAutoClaimed", &QuestGroupDetail::pointAutoClaimed)
      .Field("pointRewards", &QuestGroupDetail::pointRewards)
      .Field("activeOnCompleteds", &QuestGroupDetail::activeOnCompleteds)
      .Field("drawMethod", &QuestGroupDetail::drawMethod)
      .Field("silent", &QuestGroupDetail::silent);
}

// The period here is a plain integer, -1 by default, unlike the PeriodConfig in a group's refresh
// settings.
void QuestGroupDefinition::Reflect(engine::TypeInfo<QuestGroupDefinition>& type) {
  type.Base<BaseDefinition>().Field("period", &QuestGroupDefinition::period);
}

}  // namespace orvix
