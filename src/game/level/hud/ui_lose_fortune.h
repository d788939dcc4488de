#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class LevelEndPopup;

// The lose-fortune panel of the level-end popup: warns that giving up loses the win streak, and leads on to the plain
// fail or quit panel.
class UILoseFortune : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILoseFortune>& type);

  void SetData(LevelEndPopup& popup);
  void OnHomeClick();
  void OnBackClick();

 private:
  engine::Handle<LevelEndPopup> levelEndPopup;
};

}  // namespace game
