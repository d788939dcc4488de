#pragma once

#include "engine/canvas/image.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A full-screen image that swallows every touch while a collect or unlock sequence runs.
class MaskRaycastHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<MaskRaycastHandler>& type);
  // The first one created.
  static MaskRaycastHandler* Ins();
  static void SetMask(bool show);

  void OnCreate() override;
  void OnDestroy() override;

  engine::Handle<engine::Image> maskRaycastImg;
};

}  // namespace game
