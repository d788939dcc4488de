#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/quests/quest_detail.h"
#include "framework/data/save/data_object.h"

namespace orvix {

class IObserver;
class QuestGroup;

// A counted amount and what it was before its last change.
struct Progress {
  static void Reflect(engine::TypeInfo<Progress>& type);

  std::int64_t value = 0;
  std::int64_t lastValue = 0;
};

// One live quest of the player: its progress toward the definition's target and whether its reward was taken.
class Quest : public DataObject<QuestDetail> {
 public:
  static void Reflect(engine::TypeInfo<Quest>& type);

  Quest() = default;
  explicit Quest(const QuestDetail& detail) : DataObject(detail) {}

  int GroupId();
  const Progress& GetProgress() const { return progress; }
  const ActionRequire& GetActionRequire();
  bool IsUseMultiRequires();
  const ActionRequires& GetActionRequires();
  const StatRequireDetail& StatRequire();
  // The target: the multi requirement's count, else the stat's value, else the single requirement's count.
  std::int64_t RequireValue();
  // The part's group of this quest, kept once found.
  std::shared_ptr<QuestGroup> GetQuestGroup();
  // What the group pays for this quest, looked up again while it has none.
  std::shared_ptr<RewardDetail> Reward();
  // The target is reached; says nothing of the claim.
  bool CanClaim();
  bool Claimed() const { return claimed; }
  void SetClaimed(bool value);

  // Whether the quest listens to actions of that id at all; the arguments are matched by Counts.
  bool ContainsAction(int actionId);
  bool Counts(const ActionData& action);
  void AddProgress(std::int64_t v);
  // Progress never falls.
  void UpdateProgress(std::int64_t v);
  void SetProgress(std::int64_t v);

  void Notify();
  void Subscibe(IObserver& observer);
  void Unsubcribe(IObserver& observer);

  std::shared_ptr<QuestDetail> GetDetail() override;

  Progress progress;
  bool claimed = false;

 private:
  std::shared_ptr<QuestGroup> _group;
  std::shared_ptr<RewardDetail> _reward;
};

}  // namespace orvix
