#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "framework/data/singleton_component.h"

namespace game {

class UIBaseFeatureButton;

// Plays, one at a time, the unlock animations of the home feature buttons whose features were just reached; each
// waits until the player has closed the popup the one before opened.
class FeatureUnlockAnimation : public orvix::SingletonComponent<FeatureUnlockAnimation> {
 public:
  static void Reflect(engine::TypeInfo<FeatureUnlockAnimation>& type);

  // Starts the first queued button; nothing on an empty queue.
  void PlayUnlockFeatureAnimation();

  // Every feature button that has started.
  std::vector<engine::Handle<UIBaseFeatureButton>> uiBaseFeatureButtons;
  // Buttons waiting for their unlock animation, oldest first.
  std::vector<engine::Handle<UIBaseFeatureButton>> animButtonSequences;

 private:
  void OnUnlockComplete(engine::Handle<UIBaseFeatureButton> current);
  void ChainAfterPopup();
};

}  // namespace game
