#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace game {

class GameManager;

// Focuses the tutorial on one button of the screen, its own rectangle unless the scene names another.
class TutorialButtonHand : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<TutorialButtonHand>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void HandToButton(GameManager& gameManager);

  engine::Handle<engine::RectTransform> buttonRect;
};

}  // namespace game
