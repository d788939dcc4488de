#pragma once

#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/ui/rewards/ui_achievement.h"

namespace orvix {

// A panel of one UIAchievement per achievement of a group, built once when the
// panel is created: the widgets under it are used in order, the first copied
// for more, the surplus destroyed.
class UIAchievementGroup : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIAchievementGroup>& type);

  void OnCreate() override;

  const std::vector<engine::Handle<UIAchievement>>& UIAchievements() const { return uiAchievements_; }

  AchievementGroupId groupId;

 private:
  std::vector<engine::Handle<UIAchievement>> uiAchievements_;
};

}  // namespace orvix
