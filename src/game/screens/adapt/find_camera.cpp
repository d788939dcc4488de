/*
 * Looks up a camera by name in Update and keeps it in worldCamera. The search needs a canvas on
 * the same object and ends once worldCamera is set, so a camera assigned beforehand is kept.
 */
#include "game/screens/adapt/find_camera.h"

#include "engine/core/log.h"
#include "game/screens/adapt/screen_ratio_adapter.h"

namespace game {

void FindCamera::Reflect(engine::TypeInfo<FindCamera>& type) {
  type.Base<engine::Component>()
      .Field("cameraName", &FindCamera::cameraName)
      .Field("worldCamera", &FindCamera::worldCamera);
}

engine::Canvas* FindCamera::GetCanvas() {
  // Fetched on first use, so callers of GetCanvas need not wait for an Update.
  if (!canvas_) canvas_ = engine::Handle<engine::Canvas>(GetComponent<engine::Canvas>());
  return canvas_.Get();
}

void FindCamera::Update() {
  if (!GetCanvas() || worldCamera) return;
  worldCamera = engine::Handle<engine::SceneCamera>(ScreenRatioAdapter::FindCameraNamed(cameraName));
  engine::LogInfo("Find Camera");
}

}  // namespace game
