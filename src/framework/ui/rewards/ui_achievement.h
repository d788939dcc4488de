#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "framework/player/achievements/achievement.h"
#include "framework/ui/progress/ui_progress.h"

namespace orvix {

// One achievement of the player: title, description, icon, progress toward the
// requirement, its rewards, and a claim button that works while the requirement
// is met and the reward not yet taken. What the button does is wired in the
// scene. It follows its achievement while enabled.
class UIAchievement : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIAchievement>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // A widget bound while out of sight was never disabled, so it leaves its achievement here.
  void OnDestroy() override;
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;

  // Binds the achievement for the widget's life and shows it at once.
  void SetData(std::shared_ptr<orvix::Achievement> achievement);

  const std::shared_ptr<orvix::Achievement>& GetAchievement() const { return achievement_; }

  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::Text> claimedText;
  engine::Handle<engine::Image> icon;
  engine::Handle<UIProgress> progress;
  engine::Handle<UIRewardDetail> rewardContainer;
  engine::Handle<engine::Button> claimButton;

 private:
  std::shared_ptr<orvix::Achievement> achievement_;
  bool hasClaimButton_ = false;
};

}  // namespace orvix
