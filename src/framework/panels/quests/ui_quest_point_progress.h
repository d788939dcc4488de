#pragma once

#include <cstdint>
#include <memory>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/panels/quests/ui_quest_point_reward.h"
#include "framework/ui/lists/ui_list_container.h"

namespace orvix {

class QuestGroup;

// A quest group's points track: a bar from 0 to the largest step, and one step widget placed along the track at
// each point reward of the group, claimable once reached.
class UIQuestPointProgress : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIQuestPointProgress>& type);

  // A group without point rewards leaves the track unbound.
  void SetQuestGroup(std::shared_ptr<orvix::QuestGroup> group);
  void SetValue(int point);
  virtual void OnRewardClicked(UIQuestPointReward& widget);
  void DoClaimReward(UIQuestPointReward& widget, int multiply);

  const std::shared_ptr<orvix::QuestGroup>& GetQuestGroup() const { return questGroup_; }
  int MaxRequired() const { return maxRequired_; }

  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::ProgressBar> progressMeter;
  // Spans the track; the step widgets are its children.
  engine::Handle<engine::SceneObject> rewardContainer;
  UIListContainer<std::shared_ptr<PointReward>, UIQuestPointReward> listContainer;

 private:
  void Place(UIQuestPointReward& widget) const;

  std::shared_ptr<orvix::QuestGroup> questGroup_;
  int maxRequired_ = 0;
};

}  // namespace orvix
