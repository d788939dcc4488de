#include "framework/framework_types.h"

#include "framework/foundation/device/register_device_types.h"
#include "framework/foundation/scene/register_scene_types.h"

namespace orvix {

void RegisterFrameworkTypes() {
  RegisterFoundationSceneTypes();
  RegisterFoundationDeviceTypes();
}

}  // namespace orvix
