#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

// One month chest: closed with its threshold, wobbling once it can be claimed, open once claimed.
class UIDailyPuzzleRewardSlot : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIDailyPuzzleRewardSlot>& type);

  void OnEnable() override;
  void OnDisable() override;

  void NotReach();
  void HaveClaimed();
  void CanClaim();
  // Stops the wobble and sets the chest upright.
  void ResetChest();

  engine::Handle<engine::Button> closeChest;
  engine::Handle<engine::SceneObject> openChest;
  engine::Handle<engine::Image> dayNote;
  // The finished days of a month the chest needs.
  int numDay = 0;

 private:
  void Show(bool closed, bool tappable, bool note);

  engine::Tween wobble_;
};

}  // namespace game
