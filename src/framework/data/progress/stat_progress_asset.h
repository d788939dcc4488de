#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/data/progress/stat_progress_group_detail.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// Every stat progress track, one per stat.
class StatProgressAsset : public SingletonAsset<StatProgressAsset> {
 public:
  static constexpr const char* kGroupMissing = "Group by stat id does not exists!";

  static void Reflect(engine::TypeInfo<StatProgressAsset>& type);

  std::vector<int> StatIds() const;
  std::shared_ptr<StatProgressGroupDetail> FindGroup(int groupId) const;
  std::shared_ptr<StatProgressGroupDetail> FindGroupByStat(int statId) const;
  std::shared_ptr<StatProgressGroupDetail> FindGroupByProgress(int progressId) const;

  // These throw std::invalid_argument with kGroupMissing when no track watches statId.
  Range GetRange(int statId, int statValue) const;
  std::shared_ptr<ProgressDetail> Find(int statId, int statValue) const;
  std::shared_ptr<ProgressDetail> FindByRequire(int statId, int requireValue) const;

  // Designer edits. CreateGroup gives the stat's existing track, or appends a new one and tells onGroupChanged.
  std::shared_ptr<StatProgressGroupDetail> CreateGroup(const StatDefinition* stat);
  // Tells onGroupChanged even when the stat had no track.
  void DeleteGroup(const StatDefinition& stat);
  void UpdateProgressType(const StatDefinition& stat);

  std::vector<std::shared_ptr<StatProgressGroupDetail>> groups;
  // Not saved.
  std::function<void()> onGroupChanged;

 private:
  const StatProgressGroupDetail& GroupByStatOrThrow(int statId) const;
};

}  // namespace orvix
