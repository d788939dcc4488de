/*
 * Enters the ease names and the Component and Animator types into the registries that files are
 * checked against.
 */
#include "engine/animation/register_animation_types.h"

#include "engine/animation/animator.h"
#include "engine/core/reflection.h"
#include "engine/tween/ease.h"

namespace engine {

void RegisterAnimationTypes() {
  RegisterEaseNames();
  types::Register<Component>("Component");
  types::Register<Animator>("Animator");
}

}  // namespace engine
