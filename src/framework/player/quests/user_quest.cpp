/*
 * Moves quests from progress to claim and decides what follows for their group. Game actions come
 * in through DoAction and stat changes through the watchers; both raise progress and notify the
 * scopes of the quest and its group. Claim then marks the quest, opens follow-up quests, pays, and
 * lets UpdateGroupCompleted refresh or remove a finished group. Each stat quest has one watcher in
 * statHandlers, which has to be dropped together with the quest.
 */
#include "framework/player/quests/user_quest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/data/actions/action_definition.h"
#include "framework/data/save/local_data.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/quests/quest_stat_watcher.h"
#include "framework/player/rewards/reward_consumer.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

void AppendOnce(std::vector<int>& ids, int id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

std::vector<std::string> ScopesOf(const std::vector<int>& ids) {
  std::vector<std::string> scopes;
  for (int id : ids) scopes.push_back(std::to_string(id));
  return scopes;
}

}  // namespace

void UserQuest::Reflect(engine::TypeInfo<UserQuest>& type) { type.Base<UserQuestBase>(); }

std::shared_ptr<UserQuest> UserQuest::Ins() { return LocalData::Get<UserQuest>(); }

UserQuest::UserQuest() = default;

UserQuest::~UserQuest() = default;

// A list given by the caller is used as it is; without one, the quests are looked up by action id
// and claimed ones are dropped.
void UserQuest::DoAction(ActionData action, std::int64_t value, const QuestList* listQuest) {
  std::shared_ptr<UserQuest> part = Ins();
  if (!part) return;
  if (listQuest) {
    part->AdvanceQuests(action, value, *listQuest);
    return;
  }
  QuestList open = part->FindByAction(action.id);
  std::erase_if(open, [](const std::shared_ptr<Quest>& quest) { return quest->claimed; });
  part->AdvanceQuests(action, value, open);
}

// Progress is added before the target is tested, so the action that reaches the target can also
// claim: at 2 of 3, a value of 1 gives 3 and passes CanClaim. Such an automatic claim adds the
// quest's points but grants no reward and does not check the group for completion.
void UserQuest::AdvanceQuests(const ActionData& action, std::int64_t value, const QuestList& quests) {
  QuestList updated;
  std::vector<int> groupIds;
  std::vector<std::shared_ptr<QuestGroup>> autoClaimed;
  for (const std::shared_ptr<Quest>& quest : quests) {
    if (quest->Counts(action)) {
      quest->AddProgress(value);
      std::shared_ptr<QuestGroup> group = quest->GetQuestGroup();
      std::shared_ptr<QuestGroupDetail> groupDetail = group ? group->Detail() : nullptr;
      std::shared_ptr<QuestDetail> detail = quest->Detail();
      if (groupDetail && groupDetail->pointAutoClaimed && detail && detail->pointEnabled && quest->CanClaim() &&
          !quest->claimed) {
        quest->SetClaimed(true);
        group->AddPoint(detail->point);
        if (std::ranges::find(autoClaimed, group) == autoClaimed.end()) autoClaimed.push_back(group);
      }
      quest->Notify();
      updated.push_back(quest);
      AppendOnce(groupIds, quest->GroupId());
    }
    dirty = true;
  }
  std::vector<std::string> scopes = ScopesOf(groupIds);
  Notify(Scopes(scopes));
  // Raised after the loop, so listeners see every quest of the list already advanced, and a group
  // with several automatic claims is told once.
  for (const std::shared_ptr<QuestGroup>& group : autoClaimed) onGroupUpdated.Raise(group);
  if (!updated.empty()) onQuestUpdated.Raise(updated);
}

void UserQuest::DoClaim(const std::shared_ptr<Quest>& quest, int rewardMultiply) {
  std::shared_ptr<UserQuest> part = Ins();
  if (part && quest) part->Claim(quest, rewardMultiply);
}

// Does nothing unless the target is reached, the quest is unclaimed, and its group and both
// definitions are found.
void UserQuest::Claim(const std::shared_ptr<Quest>& quest, int rewardMultiply) {
  if (!quest->CanClaim() || quest->claimed) return;
  std::shared_ptr<QuestGroup> group = FindGroup(quest->GroupId());
  std::shared_ptr<QuestGroupDetail> groupDetail = group ? group->Detail() : nullptr;
  std::shared_ptr<QuestDetail> detail = quest->Detail();
  if (!groupDetail || !detail) return;

  // Marked before the action is raised, so a second claim made in response stops at the check
  // above.
  quest->SetClaimed(true);
  CoreHandler::DoAction(ActionDefinition::CompleteQuestAction(group->Id()), 1);
  QuestList newQuests;
  // Follow-up quests are opened before the completion check below; otherwise claiming the last
  // open quest would complete the group too early.
  if (!detail->activeOnCompleteds.empty()) newQuests = ActiveQuestInGroup(group, detail->activeOnCompleteds);
  if (detail->removeOnClaimed) {
    // The id is recorded so that CanCreateData does not bring the quest back; Reset keeps this
    // list.
    group->removedQuests.push_back(detail->id);
    RemoveQuest(quest);
    Notify({"Refresh" + std::to_string(group->Id())});
  }
  onQuestUpdated.Raise(QuestList{quest});
  if (groupDetail->pointEnabled) group->AddPoint(detail->point);
  // Fetched before UpdateGroupCompleted, which may refresh the group and with it the layer the
  // reward comes from.
  std::shared_ptr<RewardDetail> reward = quest->Reward();
  // A multiplier of 0 claims without granting, and so does a group that pays through its points
  // only.
  if (rewardMultiply > 0 && reward && !(groupDetail->pointEnabled && groupDetail->pointRewardOnly)) {
    RewardConsumer::ConsumeReward(*reward, rewardMultiply);
  }
  if (UpdateGroupCompleted(group) && !groupDetail->activeOnCompleteds.empty()) {
    ActiveNewGroups(groupDetail->activeOnCompleteds);
  }
  dirty = true;
  // A removed group was already announced by onGroupRemoved, so the remaining events are skipped.
  if (group->removed) return;
  if (!newQuests.empty()) onGroupActiveNewQuests.Raise(group, newQuests);
  if (groupDetail->pointEnabled || detail->removeOnClaimed) onGroupUpdated.Raise(group);
  if (detail->removeOnClaimed) onQuestRemoved.Raise(quest);
}

// A group with no quests left counts as completed, as happens when its last quest is removed on
// claim. Refreshing wins over removing when the definition asks for both.
bool UserQuest::UpdateGroupCompleted(const std::shared_ptr<QuestGroup>& group) {
  std::shared_ptr<DataList> quests = FindByGroup(group->Id());
  group->completed = std::ranges::none_of(*quests, [](const std::shared_ptr<Quest>& quest) { return !quest->claimed; });
  if (group->completed) {
    onGroupUpdated.Raise(group);
    group->Notify();
    if (group->IsRefreshOnCompleted()) {
      UpdateNewGroup(group);
      DirtyAndNotifyRefreshGroup(group);
    } else if (group->RemoveOnCompleted()) {
      group->removed = true;
      group->pointClaimeds.clear();
      RemoveQuestsOfGroup(group->Id());
      onGroupRemoved.Raise(group);
    }
    dirty = true;
  }
  group->Notify();
  return group->completed;
}

bool UserQuest::HaveReward(int groupId) {
  std::shared_ptr<DataList> quests = FindByGroup(groupId);
  return std::ranges::any_of(*quests,
                             [](const std::shared_ptr<Quest>& quest) { return quest->CanClaim() && !quest->claimed; });
}

// With 50 points and steps at 20, 50 and 100, of which 20 is paid, the 50 step gives true; once
// that is paid too, 100 is out of reach and the answer is false.
bool UserQuest::HavePointReward(int groupId) {
  std::shared_ptr<QuestGroup> group = FindGroup(groupId);
  std::shared_ptr<QuestGroupDetail> detail = group ? group->Detail() : nullptr;
  if (!detail || !detail->pointEnabled) return false;
  return std::ranges::any_of(detail->pointRewards, [&group](const std::shared_ptr<PointReward>& step) {
    return step && step->point <= group->point && group->CanClaim(step->point);
  });
}

// Matches by action id alone and includes claimed quests; arguments are checked later by Counts.
QuestList UserQuest::FindByAction(int actionId) {
  QuestList found;
  for (const auto& [detailId, quest] : datas) {
    if (quest->ContainsAction(actionId)) found.push_back(quest);
  }
  return found;
}

// A quest that already has a watcher keeps it. The new watcher is stored before Start, which may
// call back into UpdateQuestByStat at once.
void UserQuest::RegisterStatHandler(const std::shared_ptr<Quest>& quest, int statId) {
  if (!quest || statHandlers.contains(quest->Id())) return;
  auto& watcher = statHandlers[quest->Id()];
  watcher = std::make_unique<QuestStatWatcher>(*this, quest, statId);
  watcher->Start();
}

void UserQuest::UnregisterStatHandler(const std::shared_ptr<Quest>& quest, int) {
  if (quest) statHandlers.erase(quest->Id());
}

// The quest keeps its highest value: if the stat falls from 7 to 4, progress stays at 7. The group
// is notified only when the current stat value meets the requirement.
void UserQuest::UpdateQuestByStat(const std::shared_ptr<Quest>& quest, int statId) {
  std::int64_t value = UserData::Stat(statId).AsInt();
  quest->UpdateProgress(value);
  quest->Notify();
  if (quest->StatRequire().Satify(value)) Notify({std::to_string(quest->GroupId())});
}

// Erasing the watcher destroys it, which ends its subscription to the profile.
void UserQuest::RemoveQuest(const std::shared_ptr<Quest>& quest) {
  Remove(quest);
  UnregisterStatHandler(quest, quest->StatRequire().statId);
}

void UserQuest::RemoveQuestsOfGroup(int groupId) {
  // Copied, so that removing quests cannot change the list being walked.
  const DataList quests = *FindByGroup(groupId);
  for (const std::shared_ptr<Quest>& quest : quests) RemoveQuest(quest);
}

// Compares the object, not just the id: an old quest replaced by a new one with the same
// definition is no longer held.
bool UserQuest::Holds(const std::shared_ptr<Quest>& quest) const { return quest && Find(quest->DetailId()) == quest; }

void UserQuest::OnLoad() {
  UserQuestBase::OnLoad();
  // Quests read from the save do not pass through CreateNew, so their watchers are made here.
  for (const auto& [detailId, quest] : datas) {
    int statId = quest->StatRequire().statId;
    if (statId != -1) RegisterStatHandler(quest, statId);
  }
  GlobalConfig* config = GlobalConfig::Ins();
  if (config && config->StoreRemoteData()) AddRemoteWriters();
}

// Groups refreshed on time are refused here even when marked active on load.
bool UserQuest::AutoCreateNewGroup(const std::shared_ptr<QuestGroupDetail>& groupDetail) {
  return groupDetail->activeOnLoad && groupDetail->refreshConfig.type != QuestRefeshType::OnTime;
}

bool UserQuest::CanCreateData(const std::shared_ptr<QuestDetail>& detail, const std::shared_ptr<QuestGroup>& group) {
  return detail->activeOnLoad && std::ranges::find(group->removedQuests, detail->id) == group->removedQuests.end();
}

// Registering starts the watcher, so with a profile present a stat quest is returned with its
// progress already brought up to the stat.
std::shared_ptr<Quest> UserQuest::CreateNew(const std::shared_ptr<QuestDetail>& detail) {
  auto quest = std::make_shared<Quest>(*detail);
  if (detail->statRequire.statId != -1) RegisterStatHandler(quest, detail->statRequire.statId);
  return quest;
}

std::shared_ptr<QuestDetail> UserQuest::FindDetail(int detailId) { return QuestAsset::Ins()->Find(detailId); }

std::vector<std::shared_ptr<QuestDetail>> UserQuest::FindDetailsByGroup(int groupId) {
  return QuestAsset::Ins()->FindByGroup(groupId);
}

// A removed group stays in the data but is passed over by updates.
bool UserQuest::ShouldUpdateGroup(const std::shared_ptr<QuestGroup>& group) { return !group->removed; }

std::shared_ptr<QuestGroup> UserQuest::CreateNewGroup(const std::shared_ptr<QuestGroupDetail>& groupDetail) {
  return std::make_shared<QuestGroup>(*groupDetail);
}

std::shared_ptr<QuestGroupDetail> UserQuest::FindGroupDetail(int groupId) {
  return QuestAsset::Ins()->FindGroup(groupId);
}

std::shared_ptr<QuestGroupDetail> UserQuest::FindGroupDetail(const std::shared_ptr<QuestDetail>& detail) {
  return detail ? QuestAsset::Ins()->FindGroup(detail->groupId) : nullptr;
}

std::vector<std::shared_ptr<QuestGroupDetail>> UserQuest::GroupDetails() { return QuestAsset::Ins()->Groups(); }

std::string UserQuest::UserId() const { return UserData::UserId(); }

}  // namespace orvix
