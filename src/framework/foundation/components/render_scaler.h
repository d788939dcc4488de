#pragma once

#include "engine/scene/component.h"
#include "framework/foundation/values/range.h"

namespace orvix {

// Draws the 3D scene at a lower resolution on screens wider than the design, where the extra pixels cost more
// than they show. Acts once, when it starts.
class RenderScaler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<RenderScaler>& type);

  // From 1 on screens up to the design width down to 0.88 at 1250 pixels and more (at the default width).
  static float CalculateRenderScale(float designWidth, float screenWidth);

  // Throws std::runtime_error when there is no scene camera to scale.
  void Start() override;

  Size designSize{750, 1334};
};

}  // namespace orvix
