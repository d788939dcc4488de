#pragma once

#include <optional>

#include "engine/canvas/canvas_draw_list.h"

namespace engine {

// Where a component adds its drawing, with what the objects above it decided: the alpha of their groups and
// the masks open.
struct CanvasDrawContext {
  CanvasDrawList& list;
  float alpha = 1;
  int maskDepth = 0;
  std::optional<CanvasRect> clip;

  template <typename Item>
  void Add(Item item) {
    list.items.emplace_back(std::move(item));
  }
};

// A component that draws over its object's children (a text field's caret), inside the object's masks.
class AfterChildrenDrawer {
 public:
  virtual ~AfterChildrenDrawer() = default;
  virtual void DrawAfterChildren(CanvasDrawContext& context) const = 0;
};

// A component that scales the drawing of its object and everything below it about the object's pivot, leaving
// the object's transform, and so its taps, alone (a pressed button's squash).
class VisualScaler {
 public:
  virtual ~VisualScaler() = default;
  virtual glm::vec2 VisualScale() const = 0;
};

}  // namespace engine
