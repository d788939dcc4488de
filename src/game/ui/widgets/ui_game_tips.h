#pragma once

#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// One game tip at a time, never the same one twice running.
class UIGameTips : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIGameTips>& type);

  void OnEnable() override;

  void RandomTip();
  // Shows exactly the current tip; none when no tip was left to pick.
  void ShowTip();

  std::vector<engine::Handle<engine::SceneObject>> lsTips;

 private:
  engine::Handle<engine::SceneObject> preTip;
  engine::Handle<engine::SceneObject> curTip;
};

}  // namespace game
