/*
 * Answers for one achievement from three sources: its definition, looked up by id in the
 * achievement asset, the player's stat that the definition names, and the saved flags. Each setter
 * stores its flag first and then notifies, so observers read the new value. Observers are kept by
 * the quest part under the definition id; without that part, notifying and subscribing do nothing.
 */
#include "framework/player/achievements/achievement.h"

#include <string>

#include "framework/player/profile/user_data.h"
#include "framework/player/quests/user_quest.h"

namespace orvix {
namespace {

// Lets Require hand out a reference even when the definition is not found, so that its callers
// need no null check.
const StatRequireDetail kNoRequirement;

}  // namespace

void Achievement::Reflect(engine::TypeInfo<Achievement>& type) {
  type.Base<DataObject<AchievementDetail>>()
      .Field("active", &Achievement::active)
      .Field("hide", &Achievement::hide)
      .Field("claimed", &Achievement::claimed);
}

std::shared_ptr<AchievementDetail> Achievement::GetDetail() { return AchievementAsset::Ins()->Find(detailId); }

const StatRequireDetail& Achievement::Require() { return Detail() ? Detail()->require : kNoRequirement; }

// -1 means that the id has no definition.
int Achievement::GroupId() { return Detail() ? Detail()->groupId : -1; }

// An integer stat: a float one is refused with the stat value's cast error.
std::int32_t Achievement::GetProgress() { return static_cast<std::int32_t>(UserData::Stat(Require().statId)); }

bool Achievement::CanClaim() { return Require().Satify(GetProgress()); }

void Achievement::SetActive(bool value) {
  active = value;
  Notify();
}

void Achievement::SetClaimed(bool value) {
  claimed = value;
  Notify();
}

void Achievement::Notify() {
  if (std::shared_ptr<UserQuest> quests = UserQuest::Ins()) quests->Notify({std::to_string(detailId)});
}

void Achievement::Subscibe(IObserver& observer) {
  if (std::shared_ptr<UserQuest> quests = UserQuest::Ins()) quests->Subscribe(observer, {std::to_string(detailId)});
}

void Achievement::Unsubcribe(IObserver& observer) {
  if (std::shared_ptr<UserQuest> quests = UserQuest::Ins()) quests->Unsubscribe(observer);
}

void AchievementGroup::Reflect(engine::TypeInfo<AchievementGroup>& type) {
  type.Base<GroupObject<AchievementGroupDetail>>();
}

std::shared_ptr<AchievementGroupDetail> AchievementGroup::GetDetail() { return AchievementAsset::Ins()->FindGroup(id); }

}  // namespace orvix
