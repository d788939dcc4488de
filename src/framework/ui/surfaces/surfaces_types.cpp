/*
 * Gives each surface component, the toast's item included, a name in the engine's type registry.
 * The names are literals, so renaming a class does not change its registered name.
 */
#include "framework/ui/surfaces/surfaces_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/surfaces/base_drawer.h"
#include "framework/ui/surfaces/base_toast.h"
#include "framework/ui/surfaces/base_tooltip.h"
#include "framework/ui/surfaces/base_view.h"

namespace orvix {

void RegisterSurfacesTypes() {
  engine::types::Register<BaseDrawer>("BaseDrawer");
  engine::types::Register<UIToastContent>("UIToastContent");
  engine::types::Register<BaseToast>("BaseToast");
  engine::types::Register<BaseTooltip>("BaseTooltip");
  engine::types::Register<BaseView>("BaseView");
}

}  // namespace orvix
