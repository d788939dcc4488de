#include "framework/foundation/scene/register_scene_types.h"

#include "framework/foundation/scene/dont_destroy.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/foundation/scene/touch_handler.h"
#include "framework/foundation/scene/touch_plane.h"

namespace orvix {

void RegisterFoundationSceneTypes() {
  engine::types::Register<TickInterval>("TickInterval");
  engine::types::Register<TouchHandler>("TouchHandler");
  engine::types::Register<TouchPlane>("TouchPlane");
  engine::types::Register<DontDestroy>("DontDestroy");
}

}  // namespace orvix
