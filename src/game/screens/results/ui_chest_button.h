#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/screens/results/chest_reward_type.h"

namespace game {

// A chest on the home screen with its progress toward opening: the bar, the count, a ready mark and a wobble
// while it can be opened. Each kind says how far it is and what opening books.
class UIChestButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIChestButton>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateUI();
  // Only a ready chest opens: a second tap after opening finds it not ready.
  void OpenChest();

  engine::Handle<engine::Button> button;
  engine::Handle<engine::RectTransform> barMask;
  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::SceneObject> claimNote;
  engine::Handle<engine::SceneObject> chest;
  engine::Tween chestTween;

 protected:
  virtual std::string ProgressText() const = 0;
  virtual float Fraction() const = 0;
  virtual bool Ready() const = 0;
  virtual ChestRewardType Kind() const = 0;
  // What opening the chest moves on.
  virtual void BookOpening() = 0;

 private:
  void Wobble();
  void StopWobble();
};

}  // namespace game
