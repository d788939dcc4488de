#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "engine/canvas/canvas_geometry.h"
#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Moves a content rectangle (a child of the viewport) inside a viewport by drags, the wheel and code. Elastic
// bounds let the content be pulled past its ends and spring back; clamped bounds stop it there. After a drag it
// glides on and slows down (inertia). The scroll position runs from 0 to 1 along each axis: 0 at the left and
// the bottom. A drag across the only axis it scrolls is handed to the nearest ancestor that takes drags, so a
// horizontal list can sit in a vertical one. Clipping is the viewport's own: give it a RectMask or a Mask.
class ScrollView : public Component, public PotentialDragHandler, public DragHandler, public ScrollHandler {
 public:
  static void Reflect(TypeInfo<ScrollView>& type);

  Handle<RectTransform> content;
  // The visible window; this object's own rectangle when not set.
  Handle<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the content takes to spring back inside its bounds.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of its speed a glide keeps after one second.
  float decelerationRate = 0.135f;
  // Canvas units per wheel line.
  float scrollSensitivity = 40;
  bool handOffCrossAxisDrags = true;
  // The new scroll position, whenever the content moves.
  WiredEvent<glm::vec2> onValueChanged;

  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  void SetHorizontalPosition(float position);
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position);

  glm::vec2 Velocity() const { return velocity_; }
  void StopMovement();
  bool IsDragging() const { return dragging_; }
  bool IsGliding() const { return glideSeconds_ > 0; }

  // Moves the content to an anchored position, brought inside the bounds: at once, or over seconds of real
  // time with the default ease. A smooth move hands onProgress its share done (0 to 1) after each step, 1 last;
  // a move that replaces or stops it ends its reports.
  void ScrollContentTo(glm::vec2 anchoredPosition, float seconds = 0, std::function<void(float)> onProgress = {});
  glm::vec2 ClampedContentPosition(glm::vec2 anchoredPosition) const;

  RectTransform* ViewRect() const;
  // Both in the viewport's own space.
  CanvasRect ViewBounds() const;
  CanvasRect ContentBounds() const;

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  // After the content moved, by any means.
  virtual void OnContentMoved() {}
  void SetContentPosition(glm::vec2 anchoredPosition);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

 private:
  // How far the content, moved by delta, would have to move back to be inside its bounds.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  CanvasRect PaddedContentBounds() const;
  void StepGlide(float seconds);
  void StepFreeMovement(float seconds);

  glm::vec2 velocity_{0, 0};
  bool dragging_ = false;
  glm::vec2 pointerStart_{0, 0};
  glm::vec2 contentStart_{0, 0};
  glm::vec2 previousPosition_{0, 0};
  glm::vec2 glideFrom_{0, 0};
  glm::vec2 glideTo_{0, 0};
  float glideSeconds_ = 0;
  float glideElapsed_ = 0;
  std::function<void(float)> glideProgress_;
};

}  // namespace engine
