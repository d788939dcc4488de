/*
 * Enters the lucky box classes in the engine's type registry: the box, its grid, the bubble, the
 * popup and the daily check. Each string matches its class name, so a rename has to touch both.
 */
#include "game/meta/lucky/lucky_types.h"

#include "engine/core/reflection.h"
#include "game/meta/lucky/check_lucky_box.h"
#include "game/meta/lucky/lucky_box_popup.h"
#include "game/meta/lucky/ui_bubble_animation.h"
#include "game/meta/lucky/ui_custom_lucky_box_controller.h"
#include "game/meta/lucky/ui_lucky_box_ext.h"

namespace game {

void RegisterLuckyTypes() {
  using engine::types::Register;
  Register<UILuckyBoxExt>("UILuckyBoxExt");
  Register<UICustomLuckyBoxController>("UICustomLuckyBoxController");
  Register<UIBubbleAnimation>("UIBubbleAnimation");
  Register<LuckyBoxPopup>("LuckyBoxPopup");
  Register<CheckLuckyBox>("CheckLuckyBox");
}

}  // namespace game
