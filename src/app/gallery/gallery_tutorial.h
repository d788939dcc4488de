#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace app {

// The gallery's tutorial page: the coin button the tour points at, the tour's progress as the player's saved
// tutorial part has it, and a way to take the tour again from its start.
class GalleryTutorial : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryTutorial>& type);

  void CollectCoins();
  // Forgets that the tour was played and where it stopped.
  void ReplayTour();

  void Update() override;

  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::Text> statusText;
  int tutorialId = -1;
  int coins = 100;
};

void RegisterGalleryTutorialTypes();

}  // namespace app
