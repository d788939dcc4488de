/*
 * Fills the reflection registry with the engine's classes, some directly by name and others
 * through the register function of their own module. The scene loader finds component classes in
 * that registry, so this has to run before content that names them is loaded.
 */
#include "engine/runtime/engine_types.h"

#include "engine/animation/register_animation_types.h"
#include "engine/behaviours/pointer_highlight.h"
#include "engine/behaviours/spawner.h"
#include "engine/canvas/canvas_alpha.h"
#include "engine/canvas/canvas_types.h"
#include "engine/particles/register_particle_types.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/physics_gravity.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/scene_render/pile_shade.h"
#include "engine/scene_render/scene_camera.h"
#include "engine/scene_render/scene_light.h"
#include "engine/surfaces/register_surface_types.h"
#include "engine/tween/register_tween_types.h"

namespace engine {

void RegisterEngineTypes() {
  // These strings are what content files write as a component's "type" and at the end of an
  // override key. Changing one here makes the loader reject the files that still use the old name.
  types::Register<Component>("Component");
  types::Register<Collider>("Collider");
  types::Register<BoxCollider>("BoxCollider");
  types::Register<SphereCollider>("SphereCollider");
  types::Register<PhysicsGravity>("PhysicsGravity");
  types::Register<Rigidbody>("Rigidbody");
  types::Register<SceneCamera>("SceneCamera");
  types::Register<SceneLight>("SceneLight");
  types::Register<MeshRenderer>("MeshRenderer");
  types::Register<MeshOutline>("MeshOutline");
  types::Register<PileShade>("PileShade");
  types::Register<Spawner>("Spawner");
  types::Register<PointerHighlight>("PointerHighlight");
  RegisterTweenTypes();
  RegisterAnimationTypes();
  RegisterCanvasTypes();
  RegisterParticleTypes();
  InstallCanvasAlphaAccess();
  RegisterSurfaceTypes();
}

}  // namespace engine
