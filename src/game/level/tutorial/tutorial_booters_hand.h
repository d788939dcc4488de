#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace game {

class GameManager;

// Lets a tutorial step point at one of the boosters: the level's "HandTo..." events focus the tutorial on that
// booster's button, whose click then goes on with the step.
class TutorialBootersHand : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<TutorialBootersHand>& type);

  void OnEnable() override;
  void OnDisable() override;

  void HandToFreeze(GameManager& gameManager);
  void HandToHint(GameManager& gameManager);
  void HandToShuffle(GameManager& gameManager);
  void HandToThrow(GameManager& gameManager);

  engine::Handle<engine::RectTransform> freezyRect;
  engine::Handle<engine::RectTransform> hintRect;
  engine::Handle<engine::RectTransform> shuffleRect;
  engine::Handle<engine::RectTransform> throwRect;
};

}  // namespace game
