/*
 * Keeps two objects in opposition: the reward badge is on while the quest group has something to
 * claim, the clock while it has not. While enabled it listens to two scopes of the player's
 * quests, the popup's notice and the group's own id, and both lead to SetStatus.
 */
#include "game/meta/login/ui_daily_login_status.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/player/quests/user_quest.h"
#include "game/meta/login/daily_login_popup.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

}  // namespace

void UIDailyLoginStatus::Reflect(engine::TypeInfo<UIDailyLoginStatus>& type) {
  type.Base<engine::Component>()
      .Field("questGroupId", &UIDailyLoginStatus::questGroupId)
      .Field("canRewardImage", &UIDailyLoginStatus::canRewardImage)
      .Field("timeNode", &UIDailyLoginStatus::timeNode);
}

// The group's own scope too: a new day that makes a reward claimable while home is on screen shows at once.
void UIDailyLoginStatus::OnEnable() {
  std::shared_ptr<orvix::UserQuest> quests = orvix::UserQuest::Ins();
  if (!quests) return;
  quests->Subscribe(DailyLoginPopup::kSetDailyLoginStatus, Handler::Bind(*this, &UIDailyLoginStatus::SetStatus), true);
  quests->Subscribe(questGroupId.ToString(), Handler::Bind(*this, &UIDailyLoginStatus::SetStatus), false);
}

void UIDailyLoginStatus::OnDisable() {
  std::shared_ptr<orvix::UserQuest> quests = orvix::UserQuest::Ins();
  if (!quests) return;
  // The handler is built anew from the same object and method as in OnEnable. The scope below
  // comes from questGroupId, so the id must stay the same between enabling and disabling.
  quests->Unsubscribe(DailyLoginPopup::kSetDailyLoginStatus, Handler::Bind(*this, &UIDailyLoginStatus::SetStatus));
  quests->Unsubscribe(questGroupId.ToString(), Handler::Bind(*this, &UIDailyLoginStatus::SetStatus));
}

bool UIDailyLoginStatus::CanClaim() const {
  std::shared_ptr<orvix::UserQuest> quests = orvix::UserQuest::Ins();
  // A group that is not found, or quests that do not exist yet, count as nothing to claim, which
  // shows the clock.
  return quests && quests->FindGroup(questGroupId) && quests->HaveReward(questGroupId);
}

void UIDailyLoginStatus::SetStatus(orvix::BaseUserData&) {
  const bool canClaim = CanClaim();
  if (canRewardImage) canRewardImage->SetActive(canClaim);
  if (timeNode) timeNode->SetActive(!canClaim);
}

}  // namespace game
