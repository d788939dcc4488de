#include "framework/foundation/components/register_component_types.h"

#include "engine/core/reflection.h"
#include "framework/foundation/components/fps_display.h"
#include "framework/foundation/components/game_event_trigger.h"
#include "framework/foundation/components/render_scaler.h"

namespace orvix {

void RegisterComponentTypes() {
  engine::types::Register<RenderScaler>("RenderScaler");
  engine::types::Register<FPSDisplay>("FPSDisplay");
  engine::types::Register<GameEventTrigger>("GameEventTrigger");
}

}  // namespace orvix
