#pragma once

#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

// Starts a tutorial one frame after it is asked to (or after it is enabled, with activeOnStart), when the tutorial
// has not been played and its condition holds.
class UITutorialTrigger : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITutorialTrigger>& type);

  void TriggerUpdate();
  // True when the tutorial has no definition, depends on none, or the one it depends on has been played.
  virtual bool CheckCondition();

  void OnEnable() override;
  void OnDisable() override;

  bool activeOnStart = false;
  TutorialId tutorialId;

 private:
  engine::Routine CheckNextFrame();
};

}  // namespace orvix
