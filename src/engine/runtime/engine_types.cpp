#include "engine/runtime/engine_types.h"

#include "engine/animation/register_animation_types.h"
#include "engine/canvas/canvas_alpha.h"
#include "engine/canvas/canvas_types.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/surfaces/register_surface_types.h"
#include "engine/tween/register_tween_types.h"

namespace engine {

void RegisterEngineTypes() {
  types::Register<Component>("Component");
  types::Register<Collider>("Collider");
  types::Register<BoxCollider>("BoxCollider");
  types::Register<SphereCollider>("SphereCollider");
  types::Register<Rigidbody>("Rigidbody");
  RegisterTweenTypes();
  RegisterAnimationTypes();
  RegisterCanvasTypes();
  InstallCanvasAlphaAccess();
  RegisterSurfaceTypes();
}

}  // namespace engine
