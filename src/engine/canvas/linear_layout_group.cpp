/*
 * Measures and places children in a row or column, one axis at a time. CalculateAlongAxis adds the
 * children up along the main axis, or takes the largest across it, and stores the totals.
 * SetMainAxis later compares those totals with the rectangle's real size to share out room, so an
 * axis must be measured before it is placed. Both steps read children through SizesOf, which keeps
 * their figures in agreement.
 */
#include "engine/canvas/linear_layout_group.h"

#include <algorithm>

#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

void LinearLayoutGroup::Reflect(TypeInfo<LinearLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LinearLayoutGroup::spacing)
      .Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth)
      .Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight)
      .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Reflect(TypeInfo<HorizontalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }

void VerticalLayoutGroup::Reflect(TypeInfo<VerticalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
  bool control = axis == 0 ? controlChildWidth : controlChildHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  ChildSizes sizes;
  if (control) {
    sizes.min = layout::MinSize(child, axis);
    sizes.preferred = layout::PreferredSize(child, axis);
    sizes.flexible = layout::FlexibleSize(child, axis);
  } else {
    // An uncontrolled child is taken at its current size, so its min and preferred are equal and
    // it cannot shrink.
    sizes.min = sizes.preferred = child.Size()[axis];
  }
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.f);
  return sizes;
}

void LinearLayoutGroup::CalculateAlongAxis(int axis) {
  std::vector<RectTransform*> children = RectChildren();
  float paddingAlong = padding.Along(axis);
  float totalMin = paddingAlong;
  float totalPreferred = paddingAlong;
  float totalFlexible = 0;
  bool main = IsMainAxis(axis);
  for (const RectTransform* child : children) {
    ChildSizes sizes = SizesOf(*child, axis);
    if (main) {
      totalMin += sizes.min + spacing;
      totalPreferred += sizes.preferred + spacing;
      totalFlexible += sizes.flexible;
    } else {
      totalMin = std::max(totalMin, sizes.min + paddingAlong);
      totalPreferred = std::max(totalPreferred, sizes.preferred + paddingAlong);
      totalFlexible = std::max(totalFlexible, sizes.flexible);
    }
  }
  if (main && !children.empty()) {
    // The loop adds a spacing after every child, one too many. Three children of 100 with spacing
    // 10 and padding 20 in total come to 350, less 10 is 340.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetLayoutTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void LinearLayoutGroup::SetChildrenAlongAxis(int axis) {
  std::vector<RectTransform*> children = RectChildren();
  IsMainAxis(axis) ? SetMainAxis(axis, children) : SetCrossAxis(axis, children);
}

void LinearLayoutGroup::SetCrossAxis(int axis, const std::vector<RectTransform*>& children) {
  bool control = axis == 0 ? controlChildWidth : controlChildHeight;
  float size = Rect().Size()[axis];
  float inner = size - padding.Along(axis);
  float alignment = axis == 0 ? AlignmentFromLeft(childAlignment) : AlignmentFromTop(childAlignment);
  for (RectTransform* child : children) {
    ChildSizes sizes = SizesOf(*child, axis);
    // With 180 inside the padding, a child of min 50 and preferred 100 gets 100, or the full 180
    // if it has any flexible share.
    float space = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
    float start = GetStartOffset(axis, space);
    if (control) {
      SetChildAlongAxis(*child, axis, start, space);
    } else {
      // The child keeps its size and is aligned inside the space: 100 in a space of 150 with
      // factor 0.5 moves by 25.
      float offsetInCell = (space - child->Size()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, start + offsetInCell);
    }
  }
}

void LinearLayoutGroup::SetMainAxis(int axis, const std::vector<RectTransform*>& children) {
  bool control = axis == 0 ? controlChildWidth : controlChildHeight;
  float size = Rect().Size()[axis];
  float alignment = axis == 0 ? AlignmentFromLeft(childAlignment) : AlignmentFromTop(childAlignment);
  float position = padding.Start(axis);
  float flexibleMultiplier = 0;
  float surplus = size - totalPreferred_[axis];
  if (surplus > 0) {
    if (totalFlexible_[axis] == 0) {
      // Nobody takes the spare room, so the whole row or column is shifted by the alignment. The
      // stored total includes padding, which GetStartOffset adds again, hence the subtraction.
      position = GetStartOffset(axis, totalPreferred_[axis] - padding.Along(axis));
    } else {
      // With 100 to spare and a flexible total of 4, a child with a share of 1 grows by 25.
      flexibleMultiplier = surplus / totalFlexible_[axis];
    }
  }
  // Between the min and preferred totals the children shrink together, in proportion.
  float minToPreferred = 0;
  // Equal totals would divide by zero. Each child's min then equals its preferred, so a factor of
  // 0 still gives the right size.
  if (totalMin_[axis] != totalPreferred_[axis]) {
    // A size of 300 between totals of 200 and 400 gives 0.5, so a child of min 40 and preferred
    // 100 gets 70. Below the min total the factor stays 0 and children run past the edge.
    minToPreferred = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.f, 1.f);
  }
  for (RectTransform* child : children) {
    ChildSizes sizes = SizesOf(*child, axis);
    float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      float offsetInCell = (childSize - child->Size()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, position + offsetInCell);
    }
    // Moves on by the computed cell, not the child's own size, so uncontrolled children keep their
    // cells too.
    position += childSize + spacing;
  }
}

}  // namespace engine
