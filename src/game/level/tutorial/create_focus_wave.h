#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

// A ripple under the tutorial's hand, and the call by which a step sends the step-focus markers after their buttons
// again (once a layout has moved them).
class CreateFocusWave : public engine::Component {
 public:
  static constexpr const char* kWaveTrigger = "Trigger";

  static void Reflect(engine::TypeInfo<CreateFocusWave>& type);

  void CreateWave();
  void UpdateHandPos();

  engine::Handle<engine::SceneObject> _focusWaveTemplate;
  glm::vec3 _handLocation{0};
  // Kept for the scenes that name it; nothing reads it.
  engine::Handle<engine::SceneObject> _anchor;
};

}  // namespace game
