#include "framework/foundation/foundation_types.h"

#include "framework/foundation/audio/register_audio_types.h"
#include "framework/foundation/components/register_component_types.h"
#include "framework/foundation/device/register_device_types.h"
#include "framework/foundation/scene/register_scene_types.h"
#include "framework/foundation/values/range.h"

namespace orvix {

void RegisterFoundationTypes() {
  RegisterValueTypes();
  RegisterComponentTypes();
  RegisterFoundationSceneTypes();
  RegisterFoundationDeviceTypes();
  RegisterFoundationAudioTypes();
}

}  // namespace orvix
