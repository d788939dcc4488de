#pragma once

#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {

class SceneObject;

// How tweens and animators reach the opacity of what is drawn for an object. The canvas module installs it once (its
// groups, images and labels know their alpha); an object it does not know answers none and ignores the writes.
struct AlphaAccess {
  std::function<std::optional<float>(SceneObject&)> get;
  std::function<void(SceneObject&, float)> set;
};

void SetAlphaAccess(AlphaAccess access);
bool HasAlphaAccess();
std::optional<float> ObjectAlpha(SceneObject& object);
void SetObjectAlpha(SceneObject& object, float alpha);

namespace tween {

// The object's opacity, through the installed access.
Tween Fade(Handle<SceneObject> object, float to, float seconds);

}  // namespace tween
}  // namespace engine
