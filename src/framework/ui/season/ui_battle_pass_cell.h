#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "framework/data/features/arena_records.h"
#include "framework/ui/season/ui_battle_pass_reward.h"

namespace orvix {

// What a season-pass list asks of each of its cells, whichever kind.
class IBattlePassCell {
 public:
  virtual ~IBattlePassCell() = default;
  virtual void SetData(std::shared_ptr<BattlePassLevel> level) = 0;
  virtual void PlayShowAnimation() = 0;
};

// Restarts each animation from its beginning.
void PlayShowAnimations(const std::vector<engine::Handle<engine::TweenAnimation>>& animations);
// The row a season-pass list of that many levels opens on: the player's level, or the final row past the last
// level; the first row before the first season.
int PassFocusIndex(int levelCount);
// The height of a cell to copy, also while it waits inactive and has never been laid out.
float PassCellHeight(const engine::Component* cell);

// One level of the season pass: its number, whether the player has passed it (and passed it last), and its free and
// premium rewards, claimable once passed while the pass lists them. Everything shown is read from the player's pass
// at each refresh; the cell keeps only its level.
class UIBattlePassCell : public engine::Component, public IBattlePassCell {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassCell>& type);

  void SetData(std::shared_ptr<BattlePassLevel> level) override;
  virtual void OnClaimedReward();
  virtual void OnClaimedPremiumReward();
  void PlayShowAnimation() override;

  const std::shared_ptr<BattlePassLevel>& GetBattlePassLevel() const { return level_; }
  void SetBattlePassLevel(std::shared_ptr<BattlePassLevel> level) { level_ = std::move(level); }
  engine::RectTransform* Rect();

  void Start() override;
  void OnDestroy() override;

  engine::Handle<engine::Text> levelText;
  engine::Handle<UIBattlePassReward> reward;
  engine::Handle<UIBattlePassReward> premiumReward;
  engine::Handle<engine::SceneObject> unlockNode;
  engine::Handle<engine::SceneObject> lastestUnlockNode;
  std::vector<engine::Handle<engine::TweenAnimation>> showAnimations;

 protected:
  // Draws the stored level from the player's pass.
  void Show();

 private:
  void ShowReward(UIBattlePassReward& node, bool premium, bool unlocked);
  void Claim(bool premium);

  std::shared_ptr<BattlePassLevel> level_;
  engine::Handle<engine::RectTransform> rect_;
};

}  // namespace orvix
