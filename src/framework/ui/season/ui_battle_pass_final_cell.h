#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "framework/data/features/arena_records.h"
#include "framework/data/save/base_user_data.h"
#include "framework/ui/season/ui_battle_pass_cell.h"
#include "framework/ui/season/ui_battle_pass_reward.h"

namespace orvix {

class UserData;

// Hears the profile where the season pass's points change, for a widget that lights up while the final reward can
// be claimed. A handler rather than an observer: a scope's handlers run after its observers, in the order they
// came, so the pass, which hears the points from its load on, has counted them by the time the widget is told.
class FinalRewardWatch {
 public:
  // Tells the handler at once.
  void Start(const BaseUserData::Handler& handler);
  void Stop();
  // The pass is at its last level with the points the final level needs.
  static bool CanClaim();

 private:
  std::weak_ptr<UserData> profile_;
  std::optional<BaseUserData::Handler> handler_;
  std::vector<std::string> scopes_;
};

// The final reward of the season pass as a reward node that claims it: locked until it can be claimed, then lit
// with its claim button.
class UIBattlePassFinalReward : public UIBattlePassReward {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassFinalReward>& type);

  void OnClaimClicked() override;
  void OnNotify(BaseUserData& profile);
  bool CanClaimed() const { return canClaimed_; }
  engine::RectTransform* GetRectTransform();

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::SceneObject> highlightNode;

 private:
  void Refresh();

  FinalRewardWatch watch_;
  engine::Handle<engine::RectTransform> rect_;
  bool canClaimed_ = false;
};

// The cell below the last level of a season-pass list: the final reward, highlighted while it can be claimed.
class UIBattlePassFinalCell : public engine::Component, public IBattlePassCell {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassFinalCell>& type);

  void OnNotify(BaseUserData& profile);
  // Needs `reward`.
  void SetData(std::shared_ptr<BattlePassLevel> level) override;
  void PlayShowAnimation() override;

  bool CanClaimed() const { return canClaimed_; }
  const std::shared_ptr<BattlePassLevel>& GetBattlePassLevel() const { return level_; }
  void SetBattlePassLevel(std::shared_ptr<BattlePassLevel> level) { level_ = std::move(level); }
  engine::RectTransform* Rect();

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<UIBattlePassReward> reward;
  engine::Handle<engine::SceneObject> highlightNode;
  std::vector<engine::Handle<engine::TweenAnimation>> showAnimations;

 private:
  void Refresh();

  FinalRewardWatch watch_;
  std::shared_ptr<BattlePassLevel> level_;
  engine::Handle<engine::RectTransform> rect_;
  bool canClaimed_ = false;
};

}  // namespace orvix
