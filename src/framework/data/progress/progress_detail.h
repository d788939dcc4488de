#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/scene/template_name.h"
#include "framework/data/base_data.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/unlock/unlock_condition_detail.h"
#include "framework/data/unlock/unlock_content_detail.h"

namespace orvix {

class StatProgressGroupDetail;

// One level of a stat progress track, with its normal and premium rewards and the contents it shows.
class ProgressDetail : public BaseData {
 public:
  static constexpr const char* kNoCondition = "No Condition";

  static void Reflect(engine::TypeInfo<ProgressDetail>& type);

  ProgressDetail() = default;
  explicit ProgressDetail(std::string name) : BaseData(std::move(name)) {}

  // "(statValue,requireValue)"
  std::string ToString() const override;

  // The owning track, looked up by groupId until found.
  std::shared_ptr<StatProgressGroupDetail> Group() const;
  // The following level of the track, without wrapping; a last level is found to be last once.
  std::shared_ptr<ProgressDetail> Next() const;
  float StepToNext() const;

  std::shared_ptr<UnlockConditionDetail> UnlockCondition() const;
  // Takes the condition's id, or -1 for none.
  void SetUnlockCondition(std::shared_ptr<UnlockConditionDetail> condition);
  std::string UnlockConditionName() const;

  // One entry per id of unlockContentIds, null for an unknown id; built once until ClearUnlockContents.
  const std::vector<std::shared_ptr<UnlockContentDetail>>& UnlockContents() const;
  void SetUnlockContents(std::vector<std::shared_ptr<UnlockContentDetail>> contents);
  void ClearUnlockContents() { _unlockContents.reset(); }

  std::string displayName;
  engine::SpriteName icon;
  std::int32_t groupId = 0;
  std::int32_t statValue = 0;
  bool downgradable = true;
  std::int32_t requireValue = 0;
  engine::TemplateName customTemplate;
  std::int32_t unlockConditionId = -1;
  std::vector<std::int32_t> unlockContentIds;
  std::shared_ptr<RewardDetail> reward = NewRewardDetail();
  std::shared_ptr<RewardDetail> premiumReward = NewRewardDetail();

 private:
  mutable std::optional<std::vector<std::shared_ptr<UnlockContentDetail>>> _unlockContents;
  // Weak: the track holds its levels.
  mutable std::weak_ptr<StatProgressGroupDetail> _group;
  mutable std::shared_ptr<ProgressDetail> _next;
  mutable bool _isLast = false;
  mutable std::shared_ptr<UnlockConditionDetail> _unlockCondition;
};

}  // namespace orvix
