#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {

class SceneLight;
class SceneObject;

// Keeps the light's height shade on the top of a pile: the highest child of `pile` (those above `ceiling` aside)
// is in full light and the shade deepens over `depth` below it, so a low pile is as bright on top as a high one
// and only what lies under other things is darker. The band follows a new top with a lag of about `glideSeconds`.
class PileShade : public Component {
 public:
  static void Reflect(TypeInfo<PileShade>& type);

  void Start() override;
  void LateUpdate() override;

  Handle<SceneLight> light;
  Handle<SceneObject> pile;
  // From a child's origin to the top of what it shows.
  float topOffset = 0.35f;
  float depth = 2.5f;
  // Children higher than this are on their way somewhere else and do not count.
  float ceiling = 10;
  // The top when the pile is empty or lower.
  float lowestTop = 0.7f;
  float glideSeconds = 0.4f;

 private:
  float PileTop() const;

  float top_ = 0;
};

}  // namespace engine
