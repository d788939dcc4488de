#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/localized_text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "framework/data/progress/progress_detail.h"
#include "framework/player/progress/stat_progress_group.h"
#include "framework/ui/progress/ui_progress_reward.h"
#include "framework/ui/progress/ui_unlock_contents.h"

namespace orvix {

// One step of a progress track in the track's list: its name, its requirement, what it unlocks and its free and
// premium rewards, locked until the player's stat passes the step, claimable while the track lists it.
class UIStatProgress : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIStatProgress>& type);

  void SetData(std::shared_ptr<StatProgressGroup> group, std::shared_ptr<ProgressDetail> detail);
  // Both must be set first.
  virtual void UpdateUI();
  virtual void SetUnlockContents(const std::vector<std::shared_ptr<UnlockContentDetail>>& contents);
  virtual void PlayShowAnimation();

  const std::shared_ptr<ProgressDetail>& Detail() const { return detail_; }
  const std::shared_ptr<StatProgressGroup>& Group() const { return group_; }
  int RequireValue() const { return detail_ ? detail_->requireValue : 0; }
  engine::RectTransform* Rect();

  void Start() override;
  void OnDestroy() override;

  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> requireValueText;
  engine::Handle<UIUnlockContents> unlockContents;
  engine::Handle<UIProgressReward> reward;
  engine::Handle<UIProgressReward> premiumReward;
  std::vector<engine::Handle<engine::TweenAnimation>> showAnimations;

 private:
  void ShowStep(bool passed, bool paid);
  void Claim(bool premium);
  engine::LocalizedText* NameTerm();

  std::shared_ptr<StatProgressGroup> group_;
  std::shared_ptr<ProgressDetail> detail_;
  engine::Handle<engine::RectTransform> rect_;
  engine::Handle<engine::LocalizedText> nameTerm_;
  bool nameTermLooked_ = false;
};

}  // namespace orvix
