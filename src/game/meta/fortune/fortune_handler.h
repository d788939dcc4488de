#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "framework/data/rewards/reward_detail.h"
#include "game/level/config/meta_records.h"
#include "game/meta/fortune/ui_fortune_path_progress_bar.h"
#include "game/meta/fortune/ui_fortune_reward.h"

namespace game {

// The fortune path's rules and its view: which chest the streak opens next and what it pays, the bar toward it and
// the nodes along the bar. customIndex picks the path: 0 the three-node path toward the next chest, 3 the six-node
// path of the day; any other value shows an empty bar.
class FortuneHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<FortuneHandler>& type);

  // The next chest of the cycle, marked as used (and saved); a cycle that has used every chest starts again at the
  // first. Null without chest records.
  static std::shared_ptr<FortunePathConfig> GetFortuneConfig();
  // The id the next GetFortuneConfig gives, used or saved nothing (a used-up cycle is cleared, though).
  static int GetFortuneIndex();
  // A copy of the chest's pay: its first-time reward once a day, its base reward after that.
  static std::shared_ptr<orvix::RewardDetail> GetFortuneReward(const FortunePathConfig& config);
  // The chest has paid its first-time reward today (saved).
  static void UpdateFortuneReward(const FortunePathConfig& config);
  // The first-time amount of the first four chests, from the remote keys; 0 for any later chest.
  static int GetFirstRewardValue(int fortuneId, int rewardIndex);

  // The streak has reached its target: the next chest is chosen and marked, the reward popup presents it (holding
  // ss while open), and the target moves 3 further on. Returns the bundle it grants, null without chest records.
  std::shared_ptr<orvix::RewardDetail> CheckFortuneReward(engine::Sequence ss);
  // Whether the chest is presented with the reward popup's second animation: the bar stands above 0.6.
  bool UseSecondFortuneTrigger() const;
  // Refreshes the nodes' checks, the last node first, 2 seconds from now.
  void SetRewardStatus();
  void SetProgress();
  void SetLastProgress();
  void SetFortuneRewards();
  void SetRewardDetail();

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;

  std::vector<engine::Handle<UIFortuneReward>> rewards;
  engine::Handle<UIFortunePathProgressBar> uIProgressBar;
  float progressDuration = 0.3f;
  int customIndex = 0;
  bool showProgress = false;

 private:
  void RefreshChecks();
  static void ShowFirstReward(UIFortuneReward& node, const std::shared_ptr<orvix::RewardDetail>& reward);

  engine::Tween rewardStatus_;
};

}  // namespace game
