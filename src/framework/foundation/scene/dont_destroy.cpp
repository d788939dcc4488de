#include "framework/foundation/scene/dont_destroy.h"

#include "engine/scene/world.h"

namespace orvix {

void DontDestroy::Reflect(engine::TypeInfo<DontDestroy>& type) { type.Base<engine::Component>(); }

void DontDestroy::OnCreate() { engine::World::Get().KeepAcrossLoads(Owner()); }

}  // namespace orvix
