#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orvix {
class UITutorialInstruction;
}

namespace game {

// Takes an instruction box away by itself a while after each time it shows.
class TutorialIntructionAutoHide : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<TutorialIntructionAutoHide>& type);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<orvix::UITutorialInstruction> uITutorialInstruction;
  // Real seconds.
  float delay = 0;

 private:
  engine::Tween hide_;
};

}  // namespace game
