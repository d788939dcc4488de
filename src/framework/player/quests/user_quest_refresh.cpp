/*
 * Draws, renews and activates quest groups, and runs the quest side of the login. A draw empties
 * the group, picks definitions by the group's refresh rules and adds a new quest for each pick. A
 * timed group then gets its next deadline in a separate step that may wait, so listeners hear of
 * the new quests before the deadline is known. Activation and refresh both end in a group event,
 * through which the cloud mirror follows.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/data/actions/action_definition.h"
#include "framework/data/layers/layer_detail.h"
#include "framework/player/quests/user_quest.h"

namespace orvix {
namespace {

using DetailList = std::vector<std::shared_ptr<QuestDetail>>;

// Takes the pick out of the caller's list, so repeated calls draw without repeats. The list must
// not be empty, since there would be no index to pick.
std::shared_ptr<QuestDetail> TakeRandom(DetailList& candidates) {
  int at = engine::random::Range(0, static_cast<int>(candidates.size()));
  std::shared_ptr<QuestDetail> taken = candidates[static_cast<std::size_t>(at)];
  candidates.erase(candidates.begin() + at);
  return taken;
}

// One definition drawn per slot, the slots in the order they first appear.
DetailList DrawBySlot(const DetailList& candidates) {
  std::vector<int> order;
  std::map<int, DetailList> bySlot;
  for (const std::shared_ptr<QuestDetail>& detail : candidates) {
    // Checked before the next line, whose operator[] creates the slot's list. Candidates with
    // slots 2, 1, 2 give the order 2, 1 and so two quests.
    if (!bySlot.contains(detail->slot)) order.push_back(detail->slot);
    bySlot[detail->slot].push_back(detail);
  }
  DetailList drawn;
  for (int slot : order) drawn.push_back(TakeRandom(bySlot[slot]));
  return drawn;
}

// Every always-shown definition, then random others while the group has fewer than `maxQuest`.
DetailList DrawUpTo(DetailList candidates, int maxQuest) {
  DetailList drawn;
  // The always-shown definitions leave the candidates here, so the random draw cannot pick them a
  // second time. They may exceed the limit: with maxQuest 3, two of them leave room for one random
  // pick, while four all stay and nothing random is added.
  std::erase_if(candidates, [&drawn](const std::shared_ptr<QuestDetail>& detail) {
    if (detail->showAlways) drawn.push_back(detail);
    return detail->showAlways;
  });
  while (static_cast<int>(drawn.size()) < maxQuest && !candidates.empty()) drawn.push_back(TakeRandom(candidates));
  return drawn;
}

}  // namespace

// The old quests go before the draw, because the draw may pick a definition the group already had.
// A layerId of -1 records that no layer was active.
void UserQuest::UpdateNewGroup(const std::shared_ptr<QuestGroup>& group) {
  std::shared_ptr<LayerDetail> layer = QuestAsset::Ins()->GetActiveLayer();
  group->Reset();
  group->layerId = layer ? layer->id : -1;
  RemoveQuestsOfGroup(group->Id());
  CreateQuestsInGroup(group);
}

void UserQuest::CreateQuestsInGroup(const std::shared_ptr<QuestGroup>& group) {
  std::shared_ptr<QuestGroupDetail> groupDetail = group->Detail();
  if (!groupDetail) return;
  const QuestRefreshConfig& config = groupDetail->refreshConfig;
  DetailList candidates = FindDetailsByGroup(group->Id());
  DetailList drawn;
  // With refreshing off, or for a list without a positive limit, nothing is random: each
  // definition that passes CanCreateData becomes a quest.
  if (!config.Enabled() || (groupDetail->type == QuestGroupType::List && config.maxQuest <= 0)) {
    for (const std::shared_ptr<QuestDetail>& detail : candidates) {
      if (CanCreateData(detail, group)) drawn.push_back(detail);
    }
  } else if (groupDetail->type == QuestGroupType::Slot) {
    drawn = DrawBySlot(candidates);
  } else {
    drawn = DrawUpTo(candidates, config.maxQuest);
  }
  for (const std::shared_ptr<QuestDetail>& detail : drawn) Add(CreateNew(detail));
}

void UserQuest::DirtyAndNotifyRefreshGroup(const std::shared_ptr<QuestGroup>& group) {
  std::string id = std::to_string(group->Id());
  // Group 7 notifies the scopes "7" and "Refresh7". The event that follows makes the mirror
  // replace the group's whole entry.
  DirtyAndNotify({id, "Refresh" + id});
  onGroupRefreshed.Raise(group);
}

// The group is taken by value, so the coroutine's own reference keeps it alive across the wait.
engine::Task<> UserQuest::UpdateRefreshTimeAndNotify(std::shared_ptr<QuestGroup> group) {
  DirtyAndNotifyRefreshGroup(group);
  std::shared_ptr<QuestGroupDetail> groupDetail = group->Detail();
  // Kept in this frame: the timer reads the period after its own waits.
  PeriodConfig period = groupDetail ? groupDetail->refreshConfig.period : PeriodConfig();
  co_await group->refreshTime.UpdateTime(UserId(), &period);
  // Marked again after the wait, because the new deadline arrived after the first notification and
  // still has to be stored.
  dirty = true;
  WriteRefreshTime(group);
  group->Notify();
}

engine::Task<> UserQuest::RefreshGroupByTime(std::shared_ptr<QuestGroup> group) {
  if (group->removed) co_return;
  engine::DateTime deadline = co_await group->refreshTime.GetTime(UserId());
  // A deadline equal to the current time already counts as passed. The caller does not wait here
  // for the next deadline to be settled.
  if (deadline <= engine::time::Now()) {
    UpdateNewGroup(group);
    UpdateRefreshTimeAndNotify(group);
  } else {
    group->Notify();
  }
}

// Each quest joins the group of its own definition, which may differ from the given group; the
// given one only names the refresh scope. An id of -1 stands for no quest and is passed over
// silently.
QuestList UserQuest::ActiveQuestInGroup(const std::shared_ptr<QuestGroup>& group,
                                        const std::vector<std::int32_t>& ids) {
  QuestList added;
  for (std::int32_t id : ids) {
    if (id == -1) continue;
    std::shared_ptr<QuestDetail> detail = FindDetail(id);
    // One quest per definition: one already held keeps its progress.
    if (!detail || Contains(id)) continue;
    if (!FindGroup(detail->groupId)) {
      engine::LogWarning("Quest {} is not activated: the player has no group {}", id, detail->groupId);
      continue;
    }
    std::shared_ptr<Quest> quest = CreateNew(detail);
    added.push_back(quest);
    Add(quest);
  }
  if (!added.empty()) Notify({"Refresh" + std::to_string(group->Id())});
  return added;
}

std::shared_ptr<QuestGroup> UserQuest::ActivateGroup(const std::shared_ptr<QuestGroupDetail>& groupDetail) {
  std::shared_ptr<QuestGroup> group = CreateNewGroup(groupDetail);
  groups[groupDetail->id] = group;
  UpdateNewGroup(group);
  // Raised last, so the mirror copies a group that already holds its quests.
  onGroupActived.Raise(group);
  return group;
}

QuestList UserQuest::LoginDayQuests(int groupId) {
  QuestList found;
  for (const std::shared_ptr<Quest>& quest : *FindByGroup(groupId)) {
    if (quest->GetActionRequire().action.id == ActionDefinition::kLoginDay) found.push_back(quest);
  }
  return found;
}

engine::Task<> UserQuest::ActiveNewGroups(std::vector<std::int32_t> ids) {
  if (ids.empty()) co_return;
  QuestList collected;
  for (std::int32_t id : ids) {
    std::shared_ptr<QuestGroupDetail> groupDetail = FindGroupDetail(id);
    if (!groupDetail) {
      engine::LogError("Can not active quest group id {} because group id not exists!", id);
      continue;
    }
    if (FindGroup(id)) {
      engine::LogError("Can not active quest group id {} because group already active!", id);
      continue;
    }
    std::shared_ptr<QuestGroup> group = ActivateGroup(groupDetail);
    if (group->IsRefreshOnTime()) co_await RefreshGroupByTime(group);
    // Read after the wait, because the refresh may have replaced the quests drawn at activation.
    QuestList loginDay = LoginDayQuests(id);
    collected.insert(collected.end(), loginDay.begin(), loginDay.end());
  }
  DoAction(ActionDefinition::LoginDayAction(), 1, &collected);
}

void UserQuest::UpdateLogin() {
  QuestList collected;
  for (const std::shared_ptr<QuestGroupDetail>& groupDetail : GroupDetails()) {
    if (groupDetail->refreshConfig.type != QuestRefeshType::OnTime) continue;
    if (std::shared_ptr<QuestGroup> group = FindGroup(groupDetail->id)) {
      // Only warms the server timer's cache; a same-day login refreshes nothing.
      group->refreshTime.GetTime(UserId());
    } else if (groupDetail->activeOnLoad) {
      group = ActivateGroup(groupDetail);
      UpdateRefreshTimeAndNotify(group);
      QuestList loginDay = LoginDayQuests(groupDetail->id);
      collected.insert(collected.end(), loginDay.begin(), loginDay.end());
    }
  }
  // The list is passed even when empty: a null list would advance every unclaimed login-day quest,
  // not just those of the groups activated here.
  DoAction(ActionDefinition::LoginDayAction(), 1, &collected);
}

engine::Task<> UserQuest::UpdateNewDayLogin(std::function<void()> onCompleted) {
  for (const std::shared_ptr<QuestGroupDetail>& groupDetail : GroupDetails()) {
    if (groupDetail->refreshConfig.type != QuestRefeshType::OnTime) continue;
    // A group that does not start on load is renewed only if the player already holds it, so the
    // login never opens it early.
    if (!groupDetail->activeOnLoad && !FindGroup(groupDetail->id)) continue;
    co_await RefreshGroupByTime(GetOrCreateGroup(groupDetail));
  }
  if (onCompleted) onCompleted();
}

}  // namespace orvix
