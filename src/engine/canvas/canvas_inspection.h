#pragma once

#include <string>
#include <vector>

#include "engine/canvas/canvas_geometry.h"

namespace engine {

class SceneObject;

// What a test driver sees of one canvas object on screen.
struct CanvasObjectInfo {
  std::string path;
  // In canvas units (screen points), origin bottom left.
  CanvasRect rect;
  // The text of a Text or a text field on the object; empty otherwise.
  std::string text;
  bool tappable = false;
};

// The canvas objects that show: active, not scaled away, not faded out by their groups, with some area inside
// their masks and the canvas. In drawing order.
std::vector<CanvasObjectInfo> ListVisibleCanvasObjects();

// Whether a tap at the centre of the object's visible part lands on it or on something inside it, and something
// there or above takes presses or clicks: not covered, not hidden, not let through, not a control switched off.
bool IsTappable(const SceneObject& object);
// The window point (pixels) at the centre of the object's visible part; false when nothing of it shows.
bool TapPointOf(const SceneObject& object, glm::vec2& screenPoint);

}  // namespace engine
