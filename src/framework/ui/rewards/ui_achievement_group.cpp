/*
 * Matches the achievement widgets under a panel one to one with the achievements of its group.
 * OnCreate gathers the widgets, binds them in order, copies the first when they run out and
 * destroys those left over. With 2 widgets, 5 achievements lead to 3 copies; with 4 widgets, 1
 * achievement leads to 3 being destroyed.
 */
#include "framework/ui/rewards/ui_achievement_group.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/player/achievements/user_achievement.h"

namespace orvix {
namespace {

std::vector<std::shared_ptr<Achievement>> AchievementsOf(int groupId) {
  std::shared_ptr<UserAchievement> part = UserAchievement::Ins();
  if (!part) return {};
  // The result of FindByGroup is dereferenced below, so an unknown group is turned away first and
  // ends as an empty list.
  if (!part->FindGroup(groupId)) {
    engine::LogWarning("The player has no achievement group {}", groupId);
    return {};
  }
  return *part->FindByGroup(groupId);
}

}  // namespace

void UIAchievementGroup::Reflect(engine::TypeInfo<UIAchievementGroup>& type) {
  type.Base<engine::Component>().Field("groupId", &UIAchievementGroup::groupId);
}

void UIAchievementGroup::OnCreate() {
  std::vector<engine::Handle<UIAchievement>> gathered;
  for (UIAchievement* item : Owner().GetComponentsInChildren<UIAchievement>(false)) gathered.emplace_back(item);
  std::vector<std::shared_ptr<Achievement>> achievements = AchievementsOf(groupId.groupId);
  for (std::size_t i = 0; i < achievements.size(); ++i) {
    if (i >= gathered.size()) {
      if (gathered.empty() || !gathered.front()) {
        engine::LogError("The achievement group {} has no achievement widget to copy", Owner().Path());
        break;
      }
      engine::SceneObject& clone = engine::scene::Clone(gathered.front()->Owner(), &Owner());
      gathered.emplace_back(clone.GetComponent<UIAchievement>());
    }
    if (gathered[i]) gathered[i]->SetData(achievements[i]);
  }
  for (std::size_t i = achievements.size(); i < gathered.size(); ++i) {
    if (gathered[i]) gathered[i]->Owner().Destroy();
  }
  // Drops the handles of destroyed widgets. The smaller size is taken because a missing template
  // ends the loop early, and growing the list would add empty handles.
  gathered.resize(std::min(gathered.size(), achievements.size()));
  uiAchievements_ = std::move(gathered);
}

}  // namespace orvix
