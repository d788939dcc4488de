/*
 * Enters the fortune path's component and popup classes in the engine's type registry, each under
 * a text name.
 */
#include "game/meta/fortune/fortune_types.h"

#include "engine/core/reflection.h"
#include "game/meta/fortune/fortune_handler.h"
#include "game/meta/fortune/fortune_path_popup.h"
#include "game/meta/fortune/ui_fortune_path_progress_bar.h"
#include "game/meta/fortune/ui_fortune_reward.h"
#include "game/meta/fortune/ui_fortune_time.h"

namespace game {

void RegisterFortuneTypes() {
  using engine::types::Register;
  // The name is a literal of its own, so renaming the class in code leaves the registered name as
  // it was.
  Register<UIFortuneReward>("UIFortuneReward");
  Register<UIFortunePathProgressBar>("UIFortunePathProgressBar");
  Register<FortuneHandler>("FortuneHandler");
  Register<UIFortuneTime>("UIFortuneTime");
  Register<FortunePathPopup>("FortunePathPopup");
}

}  // namespace game
