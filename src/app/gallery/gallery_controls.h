#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace app {

// Keeps the controls page whole on short windows: the sheet it sits on, laid out for its own size, shrinks evenly
// until it fits its parent, and never grows beyond that size.
class GalleryFitSheet : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryFitSheet>& type);

  void LateUpdate() override;
};

void RegisterGalleryControlsTypes();

}  // namespace app
