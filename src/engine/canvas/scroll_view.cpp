/*
 * Scrolls a content rectangle within a view by drag, wheel, timed glide, inertia and spring. A
 * potential drag stops running movement, OnBeginDrag records where pointer and content stood, and
 * OnDrag places the content from those two points. LateUpdate advances either a glide or the free
 * movement, and measures the velocity that carries on after a drag. CalculateOffset tells how far
 * a planned move would leave the bounds, and SetContentPosition makes each move, holds locked axes
 * still and reports the change.
 */
#include "engine/canvas/scroll_view.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Below this the content counts as inside its bounds.
constexpr float kBoundsTolerance = 0.01f;
// Below this speed (canvas units a second) a glide or a spring stops.
constexpr float kRestSpeed = 1;

// How far content pulled overStretch units past its bounds shows: less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but doesn't reach it: in a view of 100, a pull of 100 shows as
  // about 35.5.
  float pulled = std::abs(overStretch) * 0.55f / viewSize;
  return (1.f - 1.f / (pulled + 1.f)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring from current towards target that settles in about smoothTime seconds.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float seconds) {
  smoothTime = std::max(smoothTime, 1e-4f);
  float omega = 2.f / smoothTime;
  float x = omega * seconds;
  // Approximates exp(-x), which keeps the step stable for long frames. From 0 towards 100 at rest,
  // with smoothTime 0.1 and a step of 0.016, x is 0.32, decay about 0.726 and the next value about
  // 4.1.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float pull = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * pull) * decay;
  float next = target + (change + pull) * decay;
  // The step reached or passed the target, so it ends there instead of swinging back.
  if ((target > current) == (next > target)) {
    velocity = 0;
    return target;
  }
  return next;
}

}  // namespace

void ScrollView::Reflect(TypeInfo<ScrollView>& type) {
  type.Base<Component>()
      .Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movementType", &ScrollView::movementType)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
      .Field("handOffCrossAxisDrags", &ScrollView::handOffCrossAxisDrags)
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Method("SetHorizontalPosition", &ScrollView::SetHorizontalPosition)
      .Method("SetVerticalPosition", &ScrollView::SetVerticalPosition)
      .Method("StopMovement", &ScrollView::StopMovement);
}

RectTransform* ScrollView::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

CanvasRect ScrollView::ViewBounds() const {
  RectTransform* view = ViewRect();
  return view ? view->Rect() : CanvasRect{};
}

CanvasRect ScrollView::ContentBounds() const {
  RectTransform* view = ViewRect();
  RectTransform* moved = content.Get();
  if (!view || !moved) return {};
  CanvasCorners corners = moved->WorldCorners();
  // Taken through canvas space into the view's own space, so that scale or rotation of the content
  // counts and both boxes can be compared directly.
  for (glm::vec2& corner : corners) corner = view->CanvasToLocal(corner);
  return BoundsOf(corners);
}

CanvasRect ScrollView::PaddedContentBounds() const {
  CanvasRect bounds = ContentBounds();
  CanvasRect view = ViewBounds();
  RectTransform* moved = content.Get();
  glm::vec2 pivot = moved ? moved->Pivot() : glm::vec2(0.5f);
  glm::vec2 center = bounds.Center();
  glm::vec2 size = bounds.size;
  // Content smaller than the view sits where its pivot puts it.
  for (int axis = 0; axis < 2; ++axis) {
    float excess = view.size[axis] - size[axis];
    if (excess > 0) {
      // Grows the box to the view's size around the pivot. With a view of 300, content of 100 and
      // pivot 1, the centre moves down by 200 * 0.5 = 100 and the top edge stays where it was.
      center[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = view.size[axis];
    }
  }
  return {center - size * 0.5f, size};
}

// Returns the correction to add to a move of delta, zero on an axis that stays within bounds. The
// padded bounds are at least as large as the view, so at most one end of an axis can have a gap.
// With the view from 0 to 100, bounds from -20 to 180 and a delta of 50, the low end lands at 30
// and the correction is -30.
glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset{0, 0};
  if (movementType == MovementType::Unrestricted) return offset;
  CanvasRect view = ViewBounds();
  CanvasRect bounds = PaddedContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    float low = bounds.min[axis] + delta[axis];
    float high = bounds.Max()[axis] + delta[axis];
    if (low > view.min[axis] + kBoundsTolerance) {
      offset[axis] = view.min[axis] - low;
    } else if (high < view.Max()[axis] - kBoundsTolerance) {
      offset[axis] = view.Max()[axis] - high;
    }
  }
  return offset;
}

glm::vec2 ScrollView::NormalizedPosition() const {
  CanvasRect view = ViewBounds();
  CanvasRect bounds = ContentBounds();
  glm::vec2 position{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    float range = bounds.size[axis] - view.size[axis];
    // Content that fits has no range to divide by, so the position is just 0 or 1.
    if (range <= 0) {
      position[axis] = view.min[axis] > bounds.min[axis] ? 1.f : 0.f;
    } else {
      // 0 shows the left or bottom end and 1 the right or top: content of 500 in a view of 300,
      // with 50 hidden below, gives 0.25.
      position[axis] = (view.min[axis] - bounds.min[axis]) / range;
    }
  }
  return position;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  CanvasRect view = ViewBounds();
  CanvasRect bounds = ContentBounds();
  glm::vec2 anchored = moved->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    float range = bounds.size[axis] - view.size[axis];
    float wantedMin = view.min[axis] - position[axis] * range;
    anchored[axis] += wantedMin - bounds.min[axis];
  }
  // Otherwise a glide or leftover velocity would pull the content away from the new position.
  StopMovement();
  SetContentPosition(anchored);
}

void ScrollView::SetHorizontalPosition(float position) { SetNormalizedPosition({position, NormalizedPosition().y}); }

void ScrollView::SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }

// Ends a glide without a last progress call. A drag under way goes on, as dragging_ is left alone.
void ScrollView::StopMovement() {
  velocity_ = {0, 0};
  glideSeconds_ = 0;
  glideProgress_ = nullptr;
}

glm::vec2 ScrollView::ClampedContentPosition(glm::vec2 anchoredPosition) const {
  RectTransform* moved = content.Get();
  if (!moved) return anchoredPosition;
  return anchoredPosition + CalculateOffset(anchoredPosition - moved->AnchoredPosition());
}

void ScrollView::ScrollContentTo(glm::vec2 anchoredPosition, float seconds, std::function<void(float)> onProgress) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  glm::vec2 target = ClampedContentPosition(anchoredPosition);
  StopMovement();
  // An immediate move doesn't call onProgress.
  if (seconds <= 0) {
    SetContentPosition(target);
    return;
  }
  glideFrom_ = moved->AnchoredPosition();
  glideTo_ = target;
  glideSeconds_ = seconds;
  glideElapsed_ = 0;
  glideProgress_ = std::move(onProgress);
}

void ScrollView::SetContentPosition(glm::vec2 anchoredPosition) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  glm::vec2 current = moved->AnchoredPosition();
  if (!horizontal) anchoredPosition.x = current.x;
  if (!vertical) anchoredPosition.y = current.y;
  // An unchanged position raises no event, so a listener that sets the same position again doesn't
  // loop.
  if (anchoredPosition == current) return;
  moved->SetAnchoredPosition(anchoredPosition);
  // Runs before the event, so a subclass has caught up by the time listeners are called.
  OnContentMoved();
  onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnPotentialDrag(PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(PointerEvent& event) {
  glm::vec2 moved = event.position - event.pressPosition;
  // Applies only when a single axis scrolls. On a vertical view, a move of (30, 10) is handed on,
  // while an exact diagonal stays here. dragging_ is not set on that path.
  if (handOffCrossAxisDrags && horizontal != vertical) {
    bool acrossX = !horizontal && std::abs(moved.x) > std::abs(moved.y);
    bool acrossY = !vertical && std::abs(moved.y) > std::abs(moved.x);
    if (acrossX || acrossY) {
      event.HandDragToAncestor();
      return;
    }
  }
  RectTransform* view = ViewRect();
  if (!content || !view) return;
  dragging_ = true;
  // Taken where the drag begins, not at the press, so the content doesn't jump by the drag
  // threshold.
  pointerStart_ = view->ScreenToLocal(event.position);
  contentStart_ = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
  RectTransform* view = ViewRect();
  RectTransform* moved = content.Get();
  if (!dragging_ || !view || !moved) return;
  // Worked out from the start of the drag, not added up per event, so rubber banding doesn't build
  // up between events.
  glm::vec2 position = contentStart_ + (view->ScreenToLocal(event.position) - pointerStart_);
  glm::vec2 current = moved->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  glm::vec2 offset = CalculateOffset(position - current);
  position += offset;
  if (movementType == MovementType::Elastic) {
    glm::vec2 viewSize = ViewBounds().size;
    for (int axis = 0; axis < 2; ++axis) {
      // Adding the offset put the content on its bound; this gives part of the pull back. In a
      // view of 300, a pull of 100 past the bound shows as about 46.5.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEvent& event) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  glm::vec2 delta = event.scrollDelta;
  // A plain wheel turns a horizontal-only view too.
  if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta = {-delta.y, 0};
  glm::vec2 position = moved->AnchoredPosition() + glm::vec2(delta.x, -delta.y) * scrollSensitivity;
  // The wheel stops at the bounds even for elastic movement, which stretches only under a drag.
  if (movementType != MovementType::Unrestricted) position = ClampedContentPosition(position);
  StopMovement();
  SetContentPosition(position);
}

void ScrollView::LateUpdate() {
  RectTransform* moved = content.Get();
  if (!moved) return;
  float seconds = time::RealDelta();
  if (glideSeconds_ > 0) {
    StepGlide(seconds);
  } else if (seconds > 0) {
    StepFreeMovement(seconds);
  }
  glm::vec2 position = moved->AnchoredPosition();
  if (dragging_ && inertia && seconds > 0) {
    glm::vec2 measured = (position - previousPosition_) / seconds;
    // Blends towards the measured speed, by about a sixth of the difference in a frame of 1/60
    // second, so one uneven frame doesn't decide the speed at release.
    velocity_ += (measured - velocity_) * std::min(seconds * 10.f, 1.f);
  }
  previousPosition_ = position;
}

void ScrollView::StepGlide(float seconds) {
  glideElapsed_ += seconds;
  float t = std::clamp(glideElapsed_ / glideSeconds_, 0.f, 1.f);
  // Fast at first and slowing to the end: half the time covers 0.75 of the way.
  float eased = 1.f - (1.f - t) * (1.f - t);
  glm::vec2 target = glideTo_;
  // Copied, and the glide cleared, before anything is called: a listener or the callback itself
  // may start a new glide, which must not be wiped out here.
  std::function<void(float)> progress = glideProgress_;
  if (t >= 1) {
    glideSeconds_ = 0;
    glideProgress_ = nullptr;
  }
  SetContentPosition(glideFrom_ + (target - glideFrom_) * eased);
  if (progress) progress(t);
}

void ScrollView::StepFreeMovement(float seconds) {
  if (dragging_) return;
  glm::vec2 offset = CalculateOffset({0, 0});
  if (offset == glm::vec2(0) && velocity_ == glm::vec2(0)) return;
  glm::vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      float speed = velocity_[axis];
      // elasticity is the spring's settling time. The target is the current position plus the
      // correction, which is the nearest bound.
      position[axis] = SpringTowards(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
      velocity_[axis] = std::abs(speed) < kRestSpeed ? 0.f : speed;
    } else if (inertia) {
      // decelerationRate is the share of speed left after one second, whatever the frame rate: at
      // 0.25, a speed of 1000 falls to 500 in half a second.
      velocity_[axis] *= std::pow(decelerationRate, seconds);
      if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
      position[axis] += velocity_[axis] * seconds;
    } else {
      velocity_[axis] = 0;
    }
  }
  if (movementType == MovementType::Clamped) {
    glm::vec2 back = CalculateOffset(position - content->AnchoredPosition());
    for (int axis = 0; axis < 2; ++axis) {
      // Hitting a bound ends the movement on that axis only; the other keeps its speed.
      if (back[axis] != 0) velocity_[axis] = 0;
    }
    position += back;
  }
  SetContentPosition(position);
}

void ScrollView::OnDisable() {
  // A drag cut off here stays ended: OnDrag ignores further events until another OnBeginDrag.
  dragging_ = false;
  StopMovement();
}

}  // namespace engine
