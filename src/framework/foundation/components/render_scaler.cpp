#include "framework/foundation/components/render_scaler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/canvas_system.h"
#include "engine/scene_render/scene_camera.h"

namespace orvix {

void RenderScaler::Reflect(engine::TypeInfo<RenderScaler>& type) {
  type.Field("designSize", &RenderScaler::designSize);
}

float RenderScaler::CalculateRenderScale(float designWidth, float screenWidth) {
  const float s = std::max(designWidth / screenWidth, 0.6f);
  return 0.7f + 0.3f * std::min(s, 1.f);
}

void RenderScaler::Start() {
  engine::SceneCamera* camera = engine::SceneCamera::Main();
  if (!camera) throw std::runtime_error("RenderScaler: no scene camera to scale");
  camera->renderScale = CalculateRenderScale(designSize.width, engine::CanvasSystem::Get().ScreenSize().x);
}

}  // namespace orvix
