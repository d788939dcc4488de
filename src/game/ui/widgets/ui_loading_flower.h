#pragma once

#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A flower along the loading bar: a random tile picture that fades in when the loading has come that far.
class UILoadingFlower : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILoadingFlower>& type);

  void OnCreate() override;

  // witdh: the loading popup's own width.
  void SetFlower(float witdh);

  engine::Handle<engine::Image> image;
  float xRatioPos = 0;
};

}  // namespace game
