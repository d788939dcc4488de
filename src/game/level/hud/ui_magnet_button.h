#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class UILockBooster;

// The magnet booster's button: a selection mark that nothing in the level reads yet.
class UIMagnetButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIMagnetButton>& type);

  void MagnetBtnClick();

  void Start() override;
  void OnEnable() override;

  engine::Handle<engine::Button> magnetButton;
  engine::Handle<engine::SceneObject> check;
  engine::Handle<UILockBooster> lockMask;
};

}  // namespace game
