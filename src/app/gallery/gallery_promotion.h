#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace app {

// The gallery's promotion page is the promotion's host: each showing starts a fetch of the promoted games, and the
// status line says while the list loads and when the game service gave none to show.
class GalleryPromotion : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryPromotion>& type);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Text> status;

 private:
  void ShowStatus();
};

void RegisterGalleryPromotionTypes();

}  // namespace app
