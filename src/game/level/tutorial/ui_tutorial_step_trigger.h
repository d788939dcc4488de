#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

// Shows an object only for the later steps of the picking lesson, as the tutorial controller tells.
class UITutorialStepTrigger : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITutorialStepTrigger>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnActiveTutorialTrigger(bool active);

  engine::Handle<engine::SceneObject> activeNode;
};

}  // namespace game
