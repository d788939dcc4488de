#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class UILockBooster;

// The clock booster's button: a selection mark that nothing in the level reads yet.
class UIClockButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIClockButton>& type);

  void ClockButtonBtnClick();

  void Start() override;
  void OnEnable() override;

  engine::Handle<engine::Button> clockButton;
  engine::Handle<engine::SceneObject> check;
  engine::Handle<UILockBooster> lockMask;
};

}  // namespace game
