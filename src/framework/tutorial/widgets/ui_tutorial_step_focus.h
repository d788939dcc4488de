#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"

namespace engine {
class Button;
}

namespace orvix {

// Marks a real UI element as what some tutorial steps point at. While enabled the tutorial knows it; its button's
// click is what such a step waits for.
class UITutorialStepFocus : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITutorialStepFocus>& type);

  // The step id of each entry, in order; read once.
  const std::vector<int>& StepIds();

  // Without a button set, the first button at or below the object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  engine::Handle<engine::Button> button;
  // The hole's size for an element without a rectangle.
  glm::vec2 size{0, 0};
  std::vector<TutorialStepId> tutorialStepIds;
  engine::Event<UITutorialStepFocus*> OnDestroyed;

 private:
  std::optional<std::vector<int>> stepIds_;
};

}  // namespace orvix
