#include "engine/runtime/engine_types.h"

#include "engine/physics/components/collider.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/component.h"

namespace engine {

void RegisterEngineTypes() {
  types::Register<Component>("Component");
  types::Register<Collider>("Collider");
  types::Register<BoxCollider>("BoxCollider");
  types::Register<SphereCollider>("SphereCollider");
  types::Register<Rigidbody>("Rigidbody");
}

}  // namespace engine
