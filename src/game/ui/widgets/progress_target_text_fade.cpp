/*
 * Writes the followed progress value into the alpha of a text, leaving its other colour channels
 * alone. The text is looked up at creation when none was set.
 */
#include "game/ui/widgets/progress_target_text_fade.h"

namespace game {

void ProgressTargetTextFade::Reflect(engine::TypeInfo<ProgressTargetTextFade>& type) {
  type.Base<engine::ProgressTarget>().Field("textTarget", &ProgressTargetTextFade::textTarget);
}

void ProgressTargetTextFade::OnCreate() {
  if (!textTarget) textTarget = GetComponent<engine::Text>();
}

void ProgressTargetTextFade::UpdateTarget(const engine::ProgressBar& bar) {
  if (textTarget) textTarget->color.a = Followed(bar);
}

}  // namespace game
