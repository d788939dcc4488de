/*
 * Measures the screen's shape once, in Start, and passes it to the subclass through
 * OnRatioChanged. The named camera is only a condition for adapting: the ratio itself comes from
 * the canvas system's screen size.
 */
#include "game/screens/adapt/screen_ratio_adapter.h"

#include "engine/canvas/canvas_system.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/scene_render/scene_camera.h"

namespace game {

void ScreenRatioAdapter::Reflect(engine::TypeInfo<ScreenRatioAdapter>& type) {
  type.Base<engine::Component>().Field("cameraName", &ScreenRatioAdapter::cameraName);
}

void ScreenRatioAdapter::Start() {
  if (!FindCameraNamed(cameraName)) {
    engine::LogWarning("No camera named \"{}\" to adapt {} to", cameraName, Owner().Path());
    return;
  }
  // A 1080 by 2340 screen gives about 0.4615, the same as a 9 by 19.5 row.
  float aspect = ScreenAspect();
  engine::LogInfo("ratio : {}", FloatText(aspect));
  OnRatioChanged(aspect);
}

void ScreenRatioAdapter::OnRatioChanged(float) {}

engine::SceneCamera* ScreenRatioAdapter::FindCameraNamed(const std::string& name) {
  for (engine::SceneCamera* camera : engine::World::Get().FindComponents<engine::SceneCamera>()) {
    if (camera->Enabled() && camera->Owner().Name() == name) return camera;
  }
  return nullptr;
}

float ScreenRatioAdapter::ScreenAspect() {
  glm::vec2 screen = engine::CanvasSystem::Get().ScreenSize();
  // A screen without height counts as square, which avoids dividing by zero.
  return screen.y > 0 ? screen.x / screen.y : 1;
}

}  // namespace game
