#include "framework/data/unlock/unlock_content_asset.h"

#include <stdexcept>
#include <string>

#include "framework/data/progress/stat_progress_asset.h"

namespace orvix {
namespace {

bool Lists(const ProgressDetail& level, int contentId) {
  return std::ranges::find(level.unlockContentIds, contentId) != level.unlockContentIds.end();
}

void Detach(const ProgressList& levels, int contentId) {
  for (const auto& level : levels) {
    if (!level || !Lists(*level, contentId)) continue;
    std::erase(level->unlockContentIds, contentId);
    level->ClearUnlockContents();
  }
}

void Attach(ProgressDetail& level, int contentId) {
  level.unlockContentIds.push_back(contentId);
  level.ClearUnlockContents();
}

// The milestone of the linked track at the points of the track's level whose number is the required value.
std::shared_ptr<ProgressDetail> MilestoneLevel(const StatProgressGroupDetail& track,
                                               const StatProgressGroupDetail& linked,
                                               const UnlockConditionDetail& condition) {
  std::shared_ptr<ProgressDetail> level = track.FindByStatValue(condition.requireValue);
  if (!level) return nullptr;
  for (const auto& milestone : linked.progresses) {
    if (milestone && milestone->requireValue == level->requireValue) return milestone;
  }
  return nullptr;
}

std::shared_ptr<ProgressDetail> FirstAtRequire(const StatProgressGroupDetail& track, int requireValue) {
  for (const auto& level : track.progresses) {
    if (level && level->requireValue == requireValue) return level;
  }
  return nullptr;
}

}  // namespace

void UnlockContentAsset::Reflect(engine::TypeInfo<UnlockContentAsset>& type) {
  ReflectGroups(type);
  type.Field("unlockContents", &UnlockContentAsset::unlockContents);
}

void UnlockContentAsset::Init() {
  BaseGroupAsset::Init();
  unlockContentMap.clear();
  for (const auto& content : unlockContents) {
    if (content) unlockContentMap[content->id] = content;
  }
}

std::vector<int> UnlockContentAsset::StatIds() const {
  std::vector<int> ids;
  ids.reserve(groupMap.size());
  for (const auto& [groupId, list] : groupMap) ids.push_back(groupId);
  return ids;
}

std::shared_ptr<UnlockContentDetail> UnlockContentAsset::FindContent(int unlockContentId) const {
  auto found = unlockContentMap.find(unlockContentId);
  return found == unlockContentMap.end() ? nullptr : found->second;
}

void UnlockContentAsset::AddContent(std::shared_ptr<UnlockContentDetail> content) {
  if (!content) throw std::invalid_argument("no unlock content to add");
  if (unlockContentMap.contains(content->id)) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                std::to_string(content->id));
  }
  unlockContentMap[content->id] = content;
  unlockContents.push_back(std::move(content));
}

void UnlockContentAsset::RemoveContent(int unlockContentId) {
  if (std::shared_ptr<UnlockContentDetail> content = FindContent(unlockContentId)) RemoveFirst(unlockContents, content);
  unlockContentMap.erase(unlockContentId);
}

void UnlockContentAsset::UpdateLinkedProgress(const UnlockContentDetail& content) {
  StatProgressAsset* progress = StatProgressAsset::Ins();
  if (!progress) return;
  if (content.conditionId == -1) {
    for (const auto& track : progress->groups) {
      if (track) Detach(track->progresses, content.id);
    }
    return;
  }
  std::shared_ptr<UnlockConditionDetail> condition = FindCondition(content.conditionId);
  // A condition id naming no condition leaves the levels as they are.
  if (!condition) return;
  for (const auto& track : progress->groups) {
    if (!track || track->statId != condition->statId) continue;
    std::shared_ptr<StatProgressGroupDetail> linked = track->LinkedGroup();
    Detach(linked ? linked->progresses : track->progresses, content.id);
    std::shared_ptr<ProgressDetail> target =
        linked ? MilestoneLevel(*track, *linked, *condition) : FirstAtRequire(*track, condition->requireValue);
    if (target) Attach(*target, content.id);
  }
}

}  // namespace orvix
