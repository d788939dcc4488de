#include "framework/foundation/device/register_device_types.h"

#include "engine/core/reflection.h"
#include "framework/foundation/device/haptic_source.h"
#include "framework/foundation/device/link_url.h"

namespace orvix {

void RegisterFoundationDeviceTypes() {
  engine::RegisterEnum<HapticType>({{"Selection", HapticType::Selection},
                                    {"Success", HapticType::Success},
                                    {"Warning", HapticType::Warning},
                                    {"Failure", HapticType::Failure},
                                    {"LightImpact", HapticType::LightImpact},
                                    {"MediumImpact", HapticType::MediumImpact},
                                    {"HeavyImpact", HapticType::HeavyImpact},
                                    {"None", HapticType::None}});
  engine::types::Register<HapticSource>("HapticSource");
  engine::types::Register<LinkUrl>("LinkUrl");
}

}  // namespace orvix
