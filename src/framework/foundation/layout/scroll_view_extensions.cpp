#include "framework/foundation/layout/scroll_view_extensions.h"

#include <glm/glm.hpp>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/linear_layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/tween/value_tweens.h"

namespace orvix::ScrollViewExtensions {
namespace {

// Low bound first; when the bounds cross, the low one wins, as it does for a content smaller than its viewport.
float ClampToBounds(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

// The viewport-space position that brings the target to the viewport's origin, before the content's ends.
glm::vec2 PositionBringing(const engine::RectTransform& viewport, const engine::RectTransform& content,
                           const engine::RectTransform& target) {
  glm::vec2 contentPoint = viewport.CanvasToLocal(glm::vec2(content.Owner().Position()));
  glm::vec2 targetPoint = viewport.CanvasToLocal(glm::vec2(target.Owner().Position()));
  glm::vec2 position = contentPoint - targetPoint;
  if (const auto* row = content.GetComponent<engine::HorizontalLayoutGroup>()) {
    position.x += static_cast<float>(row->padding.left);
  }
  if (const auto* column = content.GetComponent<engine::VerticalLayoutGroup>()) {
    position.y -= static_cast<float>(column->padding.top);
  }
  return position;
}

}  // namespace

void SmoothScrollTo(engine::ScrollView& scrollView, engine::RectTransform& target, float duration) {
  engine::CanvasSystem::Get().Update();
  engine::RectTransform& content = *scrollView.content;
  const engine::RectTransform* viewport = scrollView.ViewRect();
  if (!viewport) throw engine::DeadHandleError();
  glm::vec2 spare = content.Size() - viewport->Size();
  glm::vec2 pivot = content.Pivot();
  glm::vec2 position = PositionBringing(*viewport, content, target);
  position.x = ClampToBounds(position.x, spare.x * (pivot.x - 1), spare.x * pivot.x);
  position.y = ClampToBounds(position.y, spare.y * (pivot.y - 1), spare.y * pivot.y);

  // The rectangle writes the content's local position from its anchored one, so the move goes through that.
  glm::vec3 local = content.Owner().LocalPosition();
  content.Owner().SetLocalPosition({local.x, local.y, 0});
  glm::vec2 anchored = content.AnchoredPosition() + (position - glm::vec2(local));
  if (duration == 0) {
    content.SetAnchoredPosition(anchored);
    return;
  }
  engine::Handle<engine::RectTransform> moved(content);
  engine::tween::To<glm::vec2>(
      content, [moved] { return moved->AnchoredPosition(); },
      [moved](glm::vec2 value) { moved->SetAnchoredPosition(value); }, anchored, duration)
      .SetSnapping();
}

void SmoothScrollTo(engine::ScrollView& scrollView, std::string_view childName, float duration) {
  engine::SceneObject* child = scrollView.content->Owner().Find(childName);
  if (!child) return;
  if (auto* rect = child->GetComponent<engine::RectTransform>()) SmoothScrollTo(scrollView, *rect, duration);
}

}  // namespace orvix::ScrollViewExtensions
