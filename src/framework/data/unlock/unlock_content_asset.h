#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/data/assets/base_group_asset.h"
#include "framework/data/unlock/unlock_condition_detail.h"
#include "framework/data/unlock/unlock_content_detail.h"

namespace orvix {

// The unlock conditions, grouped by the stat they watch, and the contents that open under them.
class UnlockContentAsset : public BaseGroupAsset<UnlockContentAsset, UnlockConditionDetail, UnlockConditionGroup> {
 public:
  static void Reflect(engine::TypeInfo<UnlockContentAsset>& type);

  // Builds the content map after the condition maps; a later content with a repeated id wins.
  void Init() override;
  int GetGroupId(const UnlockConditionDetail& data) const override { return data.groupId; }

  // The stats that have a group entry, in id order.
  std::vector<int> StatIds() const;
  std::shared_ptr<UnlockConditionDetail> FindCondition(int unlockConditionId) const { return Find(unlockConditionId); }
  // A copy; asking for a stat without conditions leaves an empty entry, so StatIds lists it from then on.
  std::vector<std::shared_ptr<UnlockConditionDetail>> FindConditions(int statId) { return FindByGroup(statId); }
  std::shared_ptr<UnlockContentDetail> FindContent(int unlockContentId) const;

  // Refuses an id already in the map with std::invalid_argument, changing nothing.
  void AddContent(std::shared_ptr<UnlockContentDetail> content);
  void RemoveContent(int unlockContentId);
  // Lists the content's id at the progress level where its condition is met, and nowhere else.
  void UpdateLinkedProgress(const UnlockContentDetail& content);

  std::vector<std::shared_ptr<UnlockContentDetail>> unlockContents;
  // Not saved: built by Init.
  std::map<int, std::shared_ptr<UnlockContentDetail>> unlockContentMap;
};

}  // namespace orvix
