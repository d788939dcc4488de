/*
 * Computes the scale, size and origin that map between screen pixels and canvas units. Fit
 * refreshes all three from the canvas system, and the two conversions use its latest result.
 */
#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

void Canvas::Reflect(TypeInfo<Canvas>& type) {
  type.Base<Component>()
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("match", &Canvas::match)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const { return (screenPoint - origin_) / scaleFactor_; }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor_ + origin_; }

void Canvas::OnEnable() {
  // Fitted before joining, so the system never receives a canvas with stale measurements.
  Fit();
  CanvasSystem::Get().Join(*this);
}

void Canvas::OnDisable() { CanvasSystem::Get().Leave(*this); }

void Canvas::Fit() {
  const CanvasSystem& system = CanvasSystem::Get();
  glm::vec2 screen = system.ScreenSize();
  origin_ = system.ScreenOrigin();
  // An empty screen or reference would break the logarithms and the division, so the scale falls
  // back to 1.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
    scaleFactor_ = 1;
    size_ = referenceResolution;
  } else {
    float widthLog = std::log2(screen.x / referenceResolution.x);
    float heightLog = std::log2(screen.y / referenceResolution.y);
    float blend = std::clamp(match, 0.f, 1.f);
    // For a 1500x1334 screen, a 750x1334 reference and match 0.5, the logs are 1 and 0, so the
    // factor is 2^0.5, about 1.41.
    scaleFactor_ = std::exp2(widthLog + (heightLog - widthLog) * blend);
    size_ = screen / scaleFactor_;
  }
  auto* rect = GetComponent<RectTransform>();
  if (!rect || Owner().Parent()) return;
  rect->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, size_ * 0.5f, size_);
  // Written only when different, which spares needless transform changes on each fit.
  if (Owner().LocalScale() != glm::vec3(1)) Owner().SetLocalScale(glm::vec3(1));
  if (Owner().LocalRotation() != glm::quat(1, 0, 0, 0)) Owner().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace engine
