/*
 * Polls the screen's safe area on every update and turns it into anchors for the panel found in
 * OnCreate. The device's report is held once for the process, so one SetScreenSafeArea call
 * reaches the components at their next Update. Refresh skips an area it has already fitted, while
 * ForceRefresh fits it again; both go through ApplySafeArea before they raise onApplied.
 */
#include "framework/startup/safe_area/safe_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/scene/scene_object.h"

namespace orvix {
namespace {

std::optional<engine::CanvasRect>& ReportedArea() {
  static engine::ProcessState<std::optional<engine::CanvasRect>> area;
  return area.Get();
}

bool HasNaN(const engine::CanvasRect& area) {
  return std::isnan(area.min.x) || std::isnan(area.min.y) || std::isnan(area.size.x) || std::isnan(area.size.y);
}

// Equal but for the rounding that float arithmetic brings.
bool Approximately(float a, float b) {
  float scale = std::max(std::abs(a), std::abs(b));
  // The fixed floor matters near zero, where a relative tolerance shrinks away: 0 and 1e-7 differ
  // by less than 8 epsilons (about 9.5e-7) and count as equal.
  return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace

void SafeArea::Reflect(engine::TypeInfo<SafeArea>& type) {
  type.Base<engine::Component>()
      .Field("conformX", &SafeArea::conformX)
      .Field("conformY", &SafeArea::conformY)
      .Field("applyTop", &SafeArea::applyTop)
      .Field("applyBottom", &SafeArea::applyBottom)
      .Field("onApplied", &SafeArea::onApplied)
      .Method("ForceRefresh", &SafeArea::ForceRefresh);
}

engine::CanvasRect SafeArea::GetSafeArea() {
  if (const std::optional<engine::CanvasRect>& reported = ReportedArea()) return *reported;
  return {{0, 0}, engine::CanvasSystem::Get().ScreenSize()};
}

engine::RectTransform* SafeArea::Panel() const { return panel_.Get(); }

void SafeArea::SetScreenSafeArea(std::optional<engine::CanvasRect> area) { ReportedArea() = area; }

void SafeArea::OnCreate() {
  panel_ = GetComponent<engine::RectTransform>();
  if (!panel_) {
    engine::LogError("SafeArea needs a RectTransform on {}", Owner().Name());
    Owner().Destroy();
    return;
  }
  Refresh();
}

void SafeArea::Update() { Refresh(); }

void SafeArea::Refresh() {
  engine::CanvasRect area = GetSafeArea();
  // An area with NaN in it is dropped before it can reach the anchors, and the last good fit
  // stays.
  if (area == lastSafeArea || HasNaN(area)) return;
  ApplySafeArea(area);
  onApplied.Raise();
}

void SafeArea::ForceRefresh() {
  engine::CanvasRect area = GetSafeArea();
  if (!HasNaN(area)) ApplySafeArea(area);
  onApplied.Raise();
}

void SafeArea::ApplySafeArea(engine::CanvasRect area) {
  // Stored before the conform switches change the local copy, because Refresh compares it with the
  // unmodified area; storing the changed one could cause a new fit on every update.
  lastSafeArea = area;
  engine::RectTransform* panel = panel_.Get();
  if (!panel) return;
  glm::vec2 screen = engine::CanvasSystem::Get().ScreenSize();
  if (!conformX) {
    area.min.x = 0;
    area.size.x = screen.x;
  }
  if (!conformY) {
    area.min.y = 0;
    area.size.y = screen.y;
  }
  // On a 2400-pixel-high screen an area from y 0 to 2300 ends at 0.958, so the flag is set; with
  // conformY off the span is 0 to 1 and it is cleared.
  applyingSafeArea_ = !(Approximately(area.min.y / screen.y, 0) && Approximately(area.Max().y / screen.y, 1));
  glm::vec2 anchorMin = applyBottom ? area.min / screen : glm::vec2(0);
  glm::vec2 anchorMax = applyTop ? area.Max() / screen : glm::vec2(1);
  panel->SetAnchors(anchorMin, anchorMax);
}

}  // namespace orvix
