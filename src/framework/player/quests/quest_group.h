#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/data/actions/action_requirements.h"
#include "framework/data/quests/quest_asset.h"
#include "framework/data/save/group_object.h"
#include "framework/online/timers/synchronizable_time.h"

namespace orvix {

class Quest;

// One live quest group of the player: the content layer its quests were drawn under, its refresh deadline, its
// points and which point steps were paid, and whether it is completed or was removed.
class QuestGroup : public GroupObject<QuestGroupDetail> {
 public:
  static void Reflect(engine::TypeInfo<QuestGroup>& type);

  // For the save reader.
  QuestGroup() = default;
  // Its deadline, filed under the group id, reads as due from the moment it is made.
  explicit QuestGroup(const QuestGroupDetail& detail) : GroupObject(detail), refreshTime(detail.id) {}

  std::vector<std::int32_t> ClaimedKeys() const { return pointClaimeds; }
  std::int32_t Point() const { return point; }
  bool Completed() const { return completed; }
  bool Removed() const { return removed; }
  bool RemoveOnCompleted();
  bool IsRefreshOnCompleted();
  bool IsRefreshOnTime();
  // Seconds to the stored deadline, negative once passed; asks no timer service.
  double LastSeconds() const { return refreshTime.DiffSeconds(); }

  // The quest's reward under the group's layer when the layer replaces it, else the definition's own.
  std::shared_ptr<RewardDetail> GetReward(Quest& quest);
  // Never below 0; tells onPointUpdated, but neither marks the part dirty nor notifies.
  void AddPoint(std::int32_t n);
  // Whether that step is still unpaid; the group's points are not compared.
  bool CanClaim(std::int32_t threshold) const;
  // Records the step as paid; granting its reward is the caller's.
  void DoClaim(std::int32_t threshold);
  // A fresh start for a new set of quests; what was removed stays removed.
  void Reset();
  void Notify();

  std::shared_ptr<QuestGroupDetail> GetDetail() override;

  std::int32_t layerId = -1;
  SynchronizableTime refreshTime;
  std::int32_t point = 0;
  bool completed = false;
  bool removed = false;
  std::vector<std::int32_t> pointClaimeds;
  std::vector<std::int32_t> removedQuests;
  std::shared_ptr<QuestGroupLayer> groupLayer;
  PointUpdateEvent onPointUpdated;
};

}  // namespace orvix
