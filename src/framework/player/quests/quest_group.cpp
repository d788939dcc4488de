/*
 * Keeps a group's points, paid steps and reward layer, and reads its rules from the quest asset. A
 * change is stored here first and then told through onPointUpdated or through the quest part;
 * without a part, a claimed step is still recorded. Reset tells nobody, so announcing it falls to
 * the caller.
 */
#include "framework/player/quests/quest_group.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/player/quests/quest.h"
#include "framework/player/quests/user_quest.h"

namespace orvix {

void QuestGroup::Reflect(engine::TypeInfo<QuestGroup>& type) {
  type.Base<GroupObject<QuestGroupDetail>>()
      .Field("layerId", &QuestGroup::layerId)
      .Field("refreshTime", &QuestGroup::refreshTime)
      .Field("point", &QuestGroup::point)
      .Field("completed", &QuestGroup::completed)
      .Field("removed", &QuestGroup::removed)
      .Field("pointClaimeds", &QuestGroup::pointClaimeds)
      .Field("removedQuests", &QuestGroup::removedQuests);
}

std::shared_ptr<QuestGroupDetail> QuestGroup::GetDetail() { return QuestAsset::Ins()->FindGroup(id); }

bool QuestGroup::RemoveOnCompleted() { return Detail() && Detail()->removeOnCompleted; }

bool QuestGroup::IsRefreshOnCompleted() {
  return Detail() && Detail()->refreshConfig.type == QuestRefeshType::OnCompleted;
}

bool QuestGroup::IsRefreshOnTime() { return Detail() && Detail()->refreshConfig.type == QuestRefeshType::OnTime; }

// The layer is loaded on first use, since only its id is saved. A quest listed in the layer gets
// that entry's reward even when it is null; the definition's reward serves when there is no layer
// or no entry.
std::shared_ptr<RewardDetail> QuestGroup::GetReward(Quest& quest) {
  std::shared_ptr<QuestDetail> detail = quest.Detail();
  if (layerId != -1) {
    if (!groupLayer) groupLayer = QuestAsset::Ins()->GetQuestGroupLayer(layerId, id);
    if (groupLayer) {
      if (std::shared_ptr<QuestLayer> entry = groupLayer->FindQuest(quest.DetailId())) return entry->reward;
    }
  }
  return detail ? detail->reward : nullptr;
}

// From 10 points, adding -15 stores 0 and raises (10, 0). The event is raised even when the count
// did not change.
void QuestGroup::AddPoint(std::int32_t n) {
  std::int32_t last = point;
  // Widened, so that a designer's large step cannot wrap the count.
  point = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{point} + n, 0, std::numeric_limits<std::int32_t>::max()));
  onPointUpdated.Raise(last, point);
}

bool QuestGroup::CanClaim(std::int32_t threshold) const {
  return std::ranges::find(pointClaimeds, threshold) == pointClaimeds.end();
}

// A step already recorded returns early, so a repeat adds no duplicate and raises no event.
void QuestGroup::DoClaim(std::int32_t threshold) {
  if (!CanClaim(threshold)) return;
  pointClaimeds.push_back(threshold);
  std::shared_ptr<UserQuest> part = UserQuest::Ins();
  if (!part) return;
  part->DirtyAndNotify({std::to_string(id)});
  // The event takes a shared pointer, so the group is fetched by id from the part.
  if (std::shared_ptr<QuestGroup> self = part->FindGroup(id)) part->onGroupUpdated.Raise(self);
}

// The loaded layer must go with its id: GetReward loads one only while none is kept, so a leftover
// would go on supplying the old rewards. The refresh deadline is not touched.
void QuestGroup::Reset() {
  groupLayer.reset();
  layerId = -1;
  point = 0;
  completed = false;
  pointClaimeds.clear();
}

void QuestGroup::Notify() {
  if (std::shared_ptr<UserQuest> part = UserQuest::Ins()) part->Notify({std::to_string(id)});
}

}  // namespace orvix
