#pragma once

#include "engine/canvas/graphic.h"

namespace engine {

class RectTransform;

// Dims its rectangle except for a hole over another object, to point at that one thing; taps in the hole pass
// through to it, taps elsewhere on the dimmed part are caught.
class CutoutOverlay : public Graphic {
 public:
  static void Reflect(TypeInfo<CutoutOverlay>& type);

  Handle<RectTransform> hole;
  // Grows the hole beyond the object's box on every side, in canvas units.
  float holePadding = 0;

  void Draw(CanvasDrawContext& context) const override;
  bool ContainsPoint(glm::vec2 canvasPoint) const override;

 private:
  std::optional<CanvasRect> HoleRect() const;
};

}  // namespace engine
