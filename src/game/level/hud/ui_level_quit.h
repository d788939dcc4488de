#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class LevelEndPopup;

// The quit panel of the level-end popup: home leaves the level, back closes the popup.
class UILevelQuit : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILevelQuit>& type);

  void SetData(LevelEndPopup& popup);
  void OnBackClick();

 private:
  engine::Handle<LevelEndPopup> levelEndPopup;
};

}  // namespace game
