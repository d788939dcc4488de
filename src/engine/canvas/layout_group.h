#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/canvas/canvas_geometry.h"
#include "engine/canvas/layout_interfaces.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// Base of the components that lay out their children: it gathers the children that take part, measures the
// group from them, and places rectangles counting from the top-left corner. After changing a setting from code,
// call SetDirty().
class LayoutGroup : public Component, public LayoutItem, public LayoutDriver, public RectSizeListener {
 public:
  static void Reflect(TypeInfo<LayoutGroup>& type);

  RectPadding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  void SetDirty();
  RectTransform& Rect() const;
  // The active children with rectangles that do not ask to be left out.
  std::vector<RectTransform*> RectChildren() const;

  float MinSize(int axis) const override { return totalMin_[axis]; }
  float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
  float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectSizeChanged() override;

  // Where content of the given length (padding left out) starts along an axis, from the left or top edge,
  // after the child alignment shares out the room to spare.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Anchors a child to the left (axis 0) or top (axis 1) edge and gives it an inset and a size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float inset, float size);
  // The same, keeping the child's own size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float inset);

 protected:
  void SetLayoutTotals(int axis, float min, float preferred, float flexible);

  glm::vec2 totalMin_{0, 0};
  glm::vec2 totalPreferred_{0, 0};
  glm::vec2 totalFlexible_{0, 0};
};

}  // namespace engine
