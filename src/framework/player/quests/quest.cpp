/*
 * Joins a quest's saved progress with its definition to tell what it needs, how far it is and what
 * it pays. While the definition is missing, the requirement getters answer from one shared empty
 * definition. The progress setters change numbers silently and leave it to the caller to call
 * Notify, which uses the definition id in decimal as the scope; SetClaimed notifies by itself.
 */
#include "framework/player/quests/quest.h"

#include <string>

#include "framework/player/quests/quest_group.h"
#include "framework/player/quests/user_quest.h"

namespace orvix {
namespace {

// A function static, so a reference into it stays valid after the getter returns.
const QuestDetail& EmptyDetail() {
  static const QuestDetail detail;
  return detail;
}

}  // namespace

void Progress::Reflect(engine::TypeInfo<Progress>& type) {
  type.Field("value", &Progress::value).Field("lastValue", &Progress::lastValue);
}

// The cached group and reward are left out; both are looked up again on demand.
void Quest::Reflect(engine::TypeInfo<Quest>& type) {
  type.Base<DataObject<QuestDetail>>().Field("progress", &Quest::progress).Field("claimed", &Quest::claimed);
}

std::shared_ptr<QuestDetail> Quest::GetDetail() { return QuestAsset::Ins()->Find(detailId); }

int Quest::GroupId() {
  std::shared_ptr<QuestDetail> detail = Detail();
  return detail ? detail->groupId : -1;
}

const ActionRequire& Quest::GetActionRequire() { return Detail() ? Detail()->require : EmptyDetail().require; }

bool Quest::IsUseMultiRequires() { return Detail() && Detail()->useMultiActions; }

const ActionRequires& Quest::GetActionRequires() { return Detail() ? Detail()->requires_ : EmptyDetail().requires_; }

const StatRequireDetail& Quest::StatRequire() { return Detail() ? Detail()->statRequire : EmptyDetail().statRequire; }

// A multi requirement wins even when a stat is set: with a multi count of 5 and a stat value of
// 100, the target is 5.
std::int64_t Quest::RequireValue() {
  if (IsUseMultiRequires()) return GetActionRequires().count;
  if (StatRequire().statId != -1) return StatRequire().value;
  return GetActionRequire().count;
}

std::shared_ptr<QuestGroup> Quest::GetQuestGroup() {
  if (!_group) {
    std::shared_ptr<UserQuest> part = UserQuest::Ins();
    if (part) _group = part->FindGroup(GroupId());
  }
  return _group;
}

// Once found, the reward is kept, so a later change of the group's layer does not reach this
// object.
std::shared_ptr<RewardDetail> Quest::Reward() {
  if (!_reward) {
    std::shared_ptr<QuestGroup> group = GetQuestGroup();
    _reward = group ? group->GetReward(*this) : (Detail() ? Detail()->reward : nullptr);
  }
  return _reward;
}

bool Quest::CanClaim() { return progress.value >= RequireValue(); }

void Quest::SetClaimed(bool value) {
  claimed = value;
  Notify();
}

bool Quest::ContainsAction(int actionId) {
  if (!IsUseMultiRequires()) return GetActionRequire().action.id == actionId;
  for (const ActionDetail& action : GetActionRequires().actions) {
    if (action.id == actionId) return true;
  }
  return false;
}

bool Quest::Counts(const ActionData& action) {
  return IsUseMultiRequires() ? GetActionRequires().Satify(action) : GetActionRequire().Satify(action);
}

void Quest::AddProgress(std::int64_t v) {
  progress.lastValue = progress.value;
  progress.value += v;
}

// An equal or lower amount leaves lastValue alone too: at 5, a 3 changes nothing, while an 8 gives
// lastValue 5 and value 8.
void Quest::UpdateProgress(std::int64_t v) {
  if (v <= progress.value) return;
  progress.lastValue = progress.value;
  progress.value = v;
}

// Both are set, so the jump does not read as a gain.
void Quest::SetProgress(std::int64_t v) {
  progress.value = v;
  progress.lastValue = v;
}

void Quest::Notify() {
  if (std::shared_ptr<UserQuest> part = UserQuest::Ins()) part->Notify({std::to_string(detailId)});
}

void Quest::Subscibe(IObserver& observer) {
  if (std::shared_ptr<UserQuest> part = UserQuest::Ins()) part->Subscribe(observer, {std::to_string(detailId)});
}

void Quest::Unsubcribe(IObserver& observer) {
  if (std::shared_ptr<UserQuest> part = UserQuest::Ins()) part->Unsubscribe(observer);
}

}  // namespace orvix
