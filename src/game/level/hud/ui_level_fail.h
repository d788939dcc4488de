#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class LevelEndPopup;

// The plain fail panel of the level-end popup: back, and the continue buttons one after another.
class UILevelFail : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILevelFail>& type);

  void SetData(LevelEndPopup& popup);

 private:
  engine::Handle<LevelEndPopup> levelEndPopup;
};

}  // namespace game
