/*
 * Scales a sheet down to fit its parent after the frame's other updates.
 */
#include "app/gallery/gallery_controls.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace app {

void GalleryFitSheet::Reflect(engine::TypeInfo<GalleryFitSheet>& type) { type.Base<engine::Component>(); }

void GalleryFitSheet::LateUpdate() {
  auto* sheet = GetComponent<engine::RectTransform>();
  engine::RectTransform* room = sheet ? sheet->ParentRect() : nullptr;
  // A side of zero would make the division below meaningless.
  if (!room || sheet->Size().x <= 0 || sheet->Size().y <= 0) return;
  glm::vec2 fit = room->Size() / sheet->Size();
  // A 500x800 sheet in a 540x600 room gives 1.08 and 0.75, so both axes take 0.75.
  float scale = std::min({1.f, fit.x, fit.y});
  glm::vec3 current = Owner().LocalScale();
  if (current.x != scale || current.y != scale) Owner().SetLocalScale({scale, scale, 1});
}

void RegisterGalleryControlsTypes() { engine::types::Register<GalleryFitSheet>("GalleryFitSheet"); }

}  // namespace app
