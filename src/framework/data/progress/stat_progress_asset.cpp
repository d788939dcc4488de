/*
 * Searches the stat progress tracks and keeps their list in step with the stat definitions.
 * Lookups are linear over the list and the first match wins. Value queries go through one helper
 * that throws when the stat has no track, then hand over to the track. Creating and deleting
 * tracks reports through onGroupChanged, if one is set.
 */
#include "framework/data/progress/stat_progress_asset.h"

#include <stdexcept>

#include "framework/data/assets/group_map.h"

namespace orvix {
namespace {

// The key picks the compared member, so the three lookups share one null check and one order.
template <typename Key>
std::shared_ptr<StatProgressGroupDetail> FirstBy(const std::vector<std::shared_ptr<StatProgressGroupDetail>>& groups,
                                                 int value, Key key) {
  for (const auto& group : groups) {
    if (group && key(*group) == value) return group;
  }
  return nullptr;
}

}  // namespace

void StatProgressAsset::Reflect(engine::TypeInfo<StatProgressAsset>& type) {
  type.Field("groups", &StatProgressAsset::groups);
}

// Null entries are skipped, so positions here need not match those in groups.
std::vector<int> StatProgressAsset::StatIds() const {
  std::vector<int> ids;
  ids.reserve(groups.size());
  for (const auto& group : groups) {
    if (group) ids.push_back(group->statId);
  }
  return ids;
}

std::shared_ptr<StatProgressGroupDetail> StatProgressAsset::FindGroup(int groupId) const {
  return FirstBy(groups, groupId, [](const StatProgressGroupDetail& group) { return group.id; });
}

std::shared_ptr<StatProgressGroupDetail> StatProgressAsset::FindGroupByStat(int statId) const {
  return FirstBy(groups, statId, [](const StatProgressGroupDetail& group) { return group.statId; });
}

std::shared_ptr<StatProgressGroupDetail> StatProgressAsset::FindGroupByProgress(int progressId) const {
  return FirstBy(groups, progressId, [](const StatProgressGroupDetail& group) { return group.progressId; });
}

// The local pointer ends with the call, so the reference is good only while groups, or another
// owner, holds the track.
const StatProgressGroupDetail& StatProgressAsset::GroupByStatOrThrow(int statId) const {
  std::shared_ptr<StatProgressGroupDetail> group = FindGroupByStat(statId);
  if (!group) throw std::invalid_argument(kGroupMissing);
  return *group;
}

Range StatProgressAsset::GetRange(int statId, int statValue) const {
  return GroupByStatOrThrow(statId).GetRange(statValue);
}

std::shared_ptr<ProgressDetail> StatProgressAsset::Find(int statId, int statValue) const {
  return GroupByStatOrThrow(statId).FindByStatValue(statValue);
}

// A missing track throws, while a value below every level's requirement returns null; callers have
// to handle both.
std::shared_ptr<ProgressDetail> StatProgressAsset::FindByRequire(int statId, int requireValue) const {
  return GroupByStatOrThrow(statId).FindByRequireValue(requireValue);
}

std::shared_ptr<StatProgressGroupDetail> StatProgressAsset::CreateGroup(const StatDefinition* stat) {
  if (!stat) return nullptr;
  // Returning the existing track keeps one track per stat, which the first-match lookups depend
  // on, and the callback stays silent because nothing was added.
  if (std::shared_ptr<StatProgressGroupDetail> existing = FindGroupByStat(stat->id)) return existing;
  auto group = std::make_shared<StatProgressGroupDetail>(*stat);
  groups.push_back(group);
  if (onGroupChanged) onGroupChanged();
  return group;
}

// The list is changed before the callback runs, so listeners see the new state. The callback also
// runs when the stat had no track.
void StatProgressAsset::DeleteGroup(const StatDefinition& stat) {
  if (std::shared_ptr<StatProgressGroupDetail> group = FindGroupByStat(stat.id)) RemoveFirst(groups, group);
  if (onGroupChanged) onGroupChanged();
}

void StatProgressAsset::UpdateProgressType(const StatDefinition& stat) {
  std::shared_ptr<StatProgressGroupDetail> group = FindGroupByStat(stat.id);
  // SetType is called only on a real change; a stat without a track is ignored.
  if (group && group->type != stat.progressType) group->SetType(stat.progressType);
}

}  // namespace orvix
