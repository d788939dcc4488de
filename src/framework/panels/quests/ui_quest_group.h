#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/sound_emitter.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"
#include "framework/panels/quests/ui_quest.h"
#include "framework/panels/quests/ui_quest_point_progress.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/lists/ui_list_container.h"

namespace orvix {

class QuestGroup;
class TickInterval;

// A quest group's panel: one row a quest of the group, optionally sorted by status, the time to the group's next
// refresh, the points track, and point icons flying from a claimed row to the points counter. While enabled it
// owns the group's point notice, so a later panel of the same group takes it over.
class UIQuestGroup : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIQuestGroup>& type);

  void OnEnable() override;
  void OnDisable() override;

  virtual void OnGroupRefeshed(BaseUserData& data);
  virtual void OnGroupUpdated(BaseUserData& data);
  virtual void OnQuestClaimed(UIQuest& row);
  virtual void OnPointUpdated(int lastPoint, int currentPoint);

  const std::shared_ptr<orvix::QuestGroup>& GetQuestGroup() const { return questGroup_; }
  // The ticker on the panel's object, added when missing.
  TickInterval& GetTickInterval();

  QuestGroupId groupId{-1};
  engine::Handle<engine::SceneObject> questContainer;
  engine::Handle<UICountDownTime> refeshTimeText;
  bool statusSorting = false;
  bool autoConsumeReward = true;
  engine::Handle<UIQuestPointProgress> pointProgress;
  // The points counter's icon: copies of it fly from the claimed row to it.
  engine::Handle<engine::Image> pointImage;
  engine::Handle<engine::SoundEmitter> pointSfx;
  bool destroyRedundant = false;
  // The row claimed last, where the next point flight starts.
  engine::Handle<UIQuest> questClaimed;
  UIListContainer<std::shared_ptr<Quest>, UIQuest> listContainer;
  std::function<void(UIQuest&)> onQuestClaimed = [](UIQuest&) {};

 private:
  void SortByStatus();
  void FlyPoint(int index, glm::vec3 from, glm::vec3 to);

  std::shared_ptr<orvix::QuestGroup> questGroup_;
  engine::Handle<TickInterval> tickInterval_;
};

}  // namespace orvix
