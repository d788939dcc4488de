/*
 * Registers the GeoCountry reply under its type name with the engine's type registry.
 */
#include "framework/online/helpers/helpers_types.h"

#include "engine/core/reflection.h"
#include "framework/online/helpers/application_helper.h"

namespace orvix {

void RegisterOnlineHelpersTypes() { engine::types::Register<GeoCountry>("GeoCountry"); }

}  // namespace orvix
