/*
 * Implements the levels of a stat progress track and the track that owns them. A level finds its
 * track through the asset singleton, and from there its successor; a track searches its levels by
 * id, stat value or required value and derives ranges from neighbouring levels. Lookups are kept
 * in mutable members on first success, so const getters write to the object and later edits of the
 * ids or lists may not show. Several searches rely on the levels standing in ascending order of
 * requireValue.
 */
#include "framework/data/progress/progress_detail.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/data/progress/stat_progress_group_detail.h"
#include "framework/data/unlock/unlock_content_asset.h"

namespace orvix {

void ProgressDetail::Reflect(engine::TypeInfo<ProgressDetail>& type) {
  type.Base<BaseData>()
      .Field("displayName", &ProgressDetail::displayName)
      .Field("icon", &ProgressDetail::icon)
      .Field("groupId", &ProgressDetail::groupId)
      .Field("statValue", &ProgressDetail::statValue)
      .Field("downgradable", &ProgressDetail::downgradable)
      .Field("requireValue", &ProgressDetail::requireValue)
      .Field("customTemplate", &ProgressDetail::customTemplate)
      .Field("unlockConditionId", &ProgressDetail::unlockConditionId)
      .Field("unlockContentIds", &ProgressDetail::unlockContentIds)
      .Field("reward", &ProgressDetail::reward)
      .Field("premiumReward", &ProgressDetail::premiumReward);
}

std::string ProgressDetail::ToString() const {
  return "(" + std::to_string(statValue) + "," + std::to_string(requireValue) + ")";
}

// The weak reference is tried first, and the asset is searched again once the track is gone. While
// the old track lives, a changed groupId is not noticed.
std::shared_ptr<StatProgressGroupDetail> ProgressDetail::Group() const {
  if (std::shared_ptr<StatProgressGroupDetail> kept = _group.lock()) return kept;
  StatProgressAsset* asset = StatProgressAsset::Ins();
  std::shared_ptr<StatProgressGroupDetail> group = asset ? asset->FindGroup(groupId) : nullptr;
  _group = group;
  return group;
}

std::shared_ptr<ProgressDetail> ProgressDetail::Next() const {
  if (_next || _isLast) return _next;
  std::shared_ptr<StatProgressGroupDetail> group = Group();
  // Neither _next nor _isLast is set here, so the search is repeated once the track can be found.
  if (!group) return nullptr;
  const ProgressList& levels = group->progresses;
  // Matches by address, not by id: a copy of a level is not found in the list and is taken for a
  // last level.
  auto self = std::ranges::find_if(levels, [this](const auto& level) { return level.get() == this; });
  if (self != levels.end() && std::next(self) != levels.end()) {
    _next = *std::next(self);
  } else {
    _isLast = true;
  }
  return _next;
}

// Levels requiring 100 and 250 give 150; a last level, or one without a track, gives 0. Converting
// before subtracting keeps the difference clear of integer overflow.
float ProgressDetail::StepToNext() const {
  std::shared_ptr<ProgressDetail> next = Next();
  return next ? static_cast<float>(next->requireValue) - static_cast<float>(requireValue) : 0.0f;
}

std::shared_ptr<UnlockConditionDetail> ProgressDetail::UnlockCondition() const {
  if (!_unlockCondition && unlockConditionId != -1) {
    if (UnlockContentAsset* asset = UnlockContentAsset::Ins())
      _unlockCondition = asset->FindCondition(unlockConditionId);
  }
  return _unlockCondition;
}

// The id is read before the pointer is moved from. Setting both together keeps UnlockCondition()
// from returning a condition that differs from the stored id.
void ProgressDetail::SetUnlockCondition(std::shared_ptr<UnlockConditionDetail> condition) {
  unlockConditionId = condition ? condition->id : -1;
  _unlockCondition = std::move(condition);
}

std::string ProgressDetail::UnlockConditionName() const {
  std::shared_ptr<UnlockConditionDetail> condition = UnlockCondition();
  return condition ? condition->name : kNoCondition;
}

// The list keeps the order and length of unlockContentIds, so indexes match. If the asset does not
// exist yet, a list of nulls is built and kept until it is cleared or replaced. The returned
// reference is into that list.
const std::vector<std::shared_ptr<UnlockContentDetail>>& ProgressDetail::UnlockContents() const {
  if (!_unlockContents) {
    UnlockContentAsset* asset = UnlockContentAsset::Ins();
    std::vector<std::shared_ptr<UnlockContentDetail>> contents;
    contents.reserve(unlockContentIds.size());
    for (int contentId : unlockContentIds) contents.push_back(asset ? asset->FindContent(contentId) : nullptr);
    _unlockContents = std::move(contents);
  }
  return *_unlockContents;
}

void ProgressDetail::SetUnlockContents(std::vector<std::shared_ptr<UnlockContentDetail>> contents) {
  _unlockContents = std::move(contents);
}

void StatProgressGroupDetail::Reflect(engine::TypeInfo<StatProgressGroupDetail>& type) {
  type.Base<BaseData>()
      .Field("type", &StatProgressGroupDetail::type)
      .Field("stepValue", &StatProgressGroupDetail::stepValue)
      .Field("statId", &StatProgressGroupDetail::statId)
      .Field("bufferedStatId", &StatProgressGroupDetail::bufferedStatId)
      .Field("progressId", &StatProgressGroupDetail::progressId)
      .Field("bufferedProgressId", &StatProgressGroupDetail::bufferedProgressId)
      .Field("accumulatable", &StatProgressGroupDetail::accumulatable)
      .Field("premiumReward", &StatProgressGroupDetail::premiumReward)
      .Field("premiumStatId", &StatProgressGroupDetail::premiumStatId)
      .Field("linkedProgress", &StatProgressGroupDetail::linkedProgress)
      .Field("linkedStatId", &StatProgressGroupDetail::linkedStatId)
      .Field("progresses", &StatProgressGroupDetail::progresses);
}

// The track takes the stat's id as its own, so a search by group id and one by stat id both lead
// to it.
StatProgressGroupDetail::StatProgressGroupDetail(const StatDefinition& stat)
    : type(stat.progressType), statId(stat.id) {
  id = stat.id;
  name = stat.name;
}

std::shared_ptr<ProgressDetail> StatProgressGroupDetail::Find(int levelId) const {
  for (const auto& level : progresses) {
    if (level && level->id == levelId) return level;
  }
  return nullptr;
}

std::shared_ptr<ProgressDetail> StatProgressGroupDetail::FindByStatValue(int value) const {
  for (const auto& level : progresses) {
    if (level && level->statValue == value) return level;
  }
  return nullptr;
}

// Keeps the last level in list order whose requirement is met. With requirements 0, 100 and 250, a
// value of 120 gives the level at 100; a value below every requirement gives null.
std::shared_ptr<ProgressDetail> StatProgressGroupDetail::FindByRequireValue(int value) const {
  std::shared_ptr<ProgressDetail> reached;
  for (const auto& level : progresses) {
    if (level && level->requireValue <= value) reached = level;
  }
  return reached;
}

std::shared_ptr<StatProgressGroupDetail> StatProgressGroupDetail::LinkedGroup() const {
  // The flag is checked before the kept reference, so switching linkedProgress off takes effect at
  // once.
  if (!linkedProgress) return nullptr;
  if (std::shared_ptr<StatProgressGroupDetail> kept = _linkedGroup.lock()) return kept;
  StatProgressAsset* asset = StatProgressAsset::Ins();
  std::shared_ptr<StatProgressGroupDetail> linked = asset ? asset->FindGroupByStat(progressId) : nullptr;
  _linkedGroup = linked;
  return linked;
}

Range StatProgressGroupDetail::GetRange(int statValue) const {
  std::shared_ptr<ProgressDetail> current = FindByStatValue(statValue);
  if (!current) return Range::By(0, 0);
  // Starting from the current level makes a last level's upper bound its own requirement.
  std::shared_ptr<ProgressDetail> next = current;
  for (const auto& level : progresses) {
    if (level && level->requireValue > current->requireValue) {
      next = level;
      break;
    }
  }
  // With requirements 0, 100 and 250, the level at 100 gives 100 to 250 on a passive accumulatable
  // track and 0 to 250 on others.
  bool fromOwnRequire = type == StatProgressType::Passive && accumulatable;
  float lower = fromOwnRequire ? static_cast<float>(current->requireValue) : 0.0f;
  return Range::By(lower, static_cast<float>(next->requireValue));
}

// No value means the question does not apply: the track is not passive, the level is unknown or no
// track is linked. An empty list means that no linked level falls inside.
std::optional<ProgressList> StatProgressGroupDetail::FindLinkedProgresses(int statValue) const {
  if (type != StatProgressType::Passive) return std::nullopt;
  std::shared_ptr<ProgressDetail> from = FindByStatValue(statValue);
  std::shared_ptr<StatProgressGroupDetail> linked = LinkedGroup();
  if (!from || !linked) return std::nullopt;
  int min = from->requireValue;
  // The level came from this same list, so self is never the end and std::next(self) is defined.
  auto self = std::ranges::find(progresses, from);
  std::optional<int> max;
  if (std::next(self) != progresses.end() && *std::next(self)) max = (*std::next(self))->requireValue;
  ProgressList inside;
  for (const auto& level : linked->progresses) {
    // The upper bound is exclusive, so a linked level belongs to one step only: for a step from
    // 100 to 250, linked requirements 100, 180 and 250 yield the first two. A last level has no
    // upper bound.
    if (level && level->requireValue >= min && (!max || level->requireValue < *max)) inside.push_back(level);
  }
  return inside;
}

}  // namespace orvix
