/*
 * Holds one program-wide pair of alpha accessors and sends reads, writes and fades through it;
 * until a pair is installed, reads give nullopt and writes do nothing.
 */
#include "engine/tween/object_alpha.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"

namespace engine {
namespace {

AlphaAccess& Access() {
  // Built on first use, so it exists however early a caller arrives.
  static AlphaAccess access;
  return access;
}

}  // namespace

void SetAlphaAccess(AlphaAccess access) { Access() = std::move(access); }

bool HasAlphaAccess() { return Access().get && Access().set; }

std::optional<float> ObjectAlpha(SceneObject& object) { return Access().get ? Access().get(object) : std::nullopt; }

void SetObjectAlpha(SceneObject& object, float alpha) {
  if (Access().set) Access().set(object, alpha);
}

namespace tween {

Tween Fade(Handle<SceneObject> object, float to, float seconds) {
  if (!object) return {};
  // An object without a readable alpha fades from 1.
  return To<float>(
      *object, [object] { return ObjectAlpha(*object).value_or(1.f); },
      [object](float alpha) { SetObjectAlpha(*object, alpha); }, to, seconds);
}

}  // namespace tween
}  // namespace engine
