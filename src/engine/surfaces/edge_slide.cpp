/*
 * Works out where a panel sits when it is just off its canvas, and tweens it there or back.
 */
#include "engine/surfaces/edge_slide.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/value_tweens.h"

namespace engine {

glm::vec2 PositionBeyondEdge(const RectTransform& rect, glm::vec2 rest, SurfaceEdge edge) {
  Canvas* canvas = rect.RootCanvas();
  auto* canvasRect = canvas ? canvas->Owner().GetComponent<RectTransform>() : nullptr;
  // Without a canvas to measure there is no distance to travel.
  if (!canvasRect) return rest;
  CanvasRect screen = canvasRect->WorldRect();
  CanvasRect atRest = rect.WorldRect();
  // Takes out any slide in progress. With rest 0, a panel now at 50 whose left side is at 1650
  // counts as 1600; against a right edge at 1920 the result is 320.
  atRest.min -= rect.AnchoredPosition() - rest;
  switch (edge) {
    case SurfaceEdge::Left: return rest + glm::vec2(screen.min.x - atRest.Max().x, 0);
    case SurfaceEdge::Right: return rest + glm::vec2(screen.Max().x - atRest.min.x, 0);
    case SurfaceEdge::Bottom: return rest + glm::vec2(0, screen.min.y - atRest.Max().y);
    case SurfaceEdge::Top: return rest + glm::vec2(0, screen.Max().y - atRest.min.y);
  }
  return rest;
}

Tween SlideTo(RectTransform& rect, glm::vec2 to, float seconds, Ease ease) {
  // The accessors hold a handle, not the reference, since they outlive this call.
  Handle<RectTransform> target(&rect);
  return tween::To<glm::vec2>(
             rect, [target] { return target->AnchoredPosition(); },
             [target](glm::vec2 position) { target->SetAnchoredPosition(position); }, to, seconds)
      .SetEase(ease)
      .InRealTime();
}

}  // namespace engine
