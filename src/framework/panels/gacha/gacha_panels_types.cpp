/*
 * Registers the component types of the wheel, the lucky boxes and the entry button with the
 * engine's type registry, in one call. Each is registered under a string spelled like its class,
 * so renaming a class leaves the registered name unchanged until the string is edited too.
 */
#include "framework/panels/gacha/gacha_panels_types.h"

#include "engine/core/reflection.h"
#include "framework/panels/gacha/ui_gatcha_button.h"
#include "framework/panels/gacha/ui_lucky_box.h"
#include "framework/panels/gacha/ui_lucky_boxes_controller.h"
#include "framework/panels/gacha/ui_spin.h"
#include "framework/panels/gacha/ui_spin_item.h"
#include "framework/panels/gacha/ui_spin_point_progress.h"
#include "framework/panels/gacha/ui_spin_point_reward.h"

namespace orvix {

void RegisterGachaPanelsTypes() {
  engine::types::Register<UISpinItem>("UISpinItem");
  engine::types::Register<UISpinPointReward>("UISpinPointReward");
  engine::types::Register<UISpinPointProgress>("UISpinPointProgress");
  engine::types::Register<UISpin>("UISpin");
  engine::types::Register<UILuckyBox>("UILuckyBox");
  engine::types::Register<UILuckyBoxesController>("UILuckyBoxesController");
  engine::types::Register<UIGatchaButton>("UIGatchaButton");
}

}  // namespace orvix
