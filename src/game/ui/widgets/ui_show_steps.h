#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace game {

// Reveals its steps one after another, each growing back to its own scale.
class UIShowSteps : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIShowSteps>& type);

  void OnEnable() override;
  // A reveal cut short leaves no step at scale 0 for the next one to remember.
  void OnDisable() override;

  std::vector<engine::Handle<engine::SceneObject>> steps;
  float delayTime = 0;
  float scaleDuration = 0.2f;
  float intervalDuration = 0.2f;

 private:
  engine::Routine Reveal();

  std::vector<glm::vec3> stepsOldScale;
  engine::Routine reveal_;
};

}  // namespace game
