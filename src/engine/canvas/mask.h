#pragma once

#include "engine/scene/component.h"

namespace engine {

// Clips the object's children, for drawing and for taps, to the shape of the object's Image (its sprite's
// alpha when drawn; its rectangle for taps). Without an Image it clips to the rectangle.
class Mask : public Component {
 public:
  static void Reflect(TypeInfo<Mask>& type);

  // Whether the Image that gives the shape is drawn as well.
  bool showMaskGraphic = true;
};

// Clips the object's children, for drawing and for taps, to the object's rectangle (its axis-aligned box on the
// canvas). Cheaper than a Mask: no stencil.
class RectMask : public Component {
 public:
  static void Reflect(TypeInfo<RectMask>& type);
};

}  // namespace engine
