/*
 * Moves a light's shade band to follow the top of a pile, easing toward the height PileTop
 * measures each frame.
 */
#include "engine/scene_render/pile_shade.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene_render/scene_light.h"

namespace engine {

void PileShade::Reflect(TypeInfo<PileShade>& type) {
  type.Base<Component>()
      .Field("light", &PileShade::light)
      .Field("pile", &PileShade::pile)
      .Field("topOffset", &PileShade::topOffset)
      .Field("depth", &PileShade::depth)
      .Field("ceiling", &PileShade::ceiling)
      .Field("lowestTop", &PileShade::lowestTop)
      .Field("glideSeconds", &PileShade::glideSeconds);
}

float PileShade::PileTop() const {
  float top = lowestTop;
  if (!pile) return top;
  for (int i = 0; i < pile->ChildCount(); ++i) {
    const SceneObject& child = pile->Child(i);
    if (!child.ActiveInHierarchy()) continue;
    const float y = child.Position().y;
    // With the default offset, a child at y 1.0 gives a top of 1.35.
    if (y <= ceiling) top = std::max(top, y + topOffset);
  }
  return top;
}

// Starts at the measured top, so the band does not glide up from 0.
void PileShade::Start() { top_ = PileTop(); }

void PileShade::LateUpdate() {
  if (!light) return;
  const float target = PileTop();
  // At 0.1 s a frame and a 0.4 s glide, a quarter of the gap closes; the cap at 1 prevents
  // overshoot on long frames.
  const float share = glideSeconds > 0 ? std::min(1.f, time::Delta() / glideSeconds) : 1.f;
  top_ += (target - top_) * share;
  light->shadeTop = top_;
  light->shadeBottom = top_ - depth;
}

}  // namespace engine
