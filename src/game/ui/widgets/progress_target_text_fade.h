#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/surfaces/progress_target.h"

namespace game {

// A text that fades in with a progress bar's value, or out with it when it follows the inverse.
class ProgressTargetTextFade : public engine::ProgressTarget {
 public:
  static void Reflect(engine::TypeInfo<ProgressTargetTextFade>& type);

  void OnCreate() override;
  void UpdateTarget(const engine::ProgressBar& bar) override;

  engine::ProgressSource TargetProgress() const { return source; }

  // The text on this object when unset.
  engine::Handle<engine::Text> textTarget;
};

}  // namespace game
