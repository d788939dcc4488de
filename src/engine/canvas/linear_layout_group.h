#pragma once

#include "engine/canvas/layout_group.h"

namespace engine {

// Lays its children out in one row (horizontal) or one column (vertical), in child order, from the left or top.
// A controlled size is the child's own preferred size, stretched between min and preferred to fit and grown by
// its share of flexible room; forcing expansion gives every child a flexible share of at least 1.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Reflect(TypeInfo<LinearLayoutGroup>& type);

  float spacing = 0;
  bool controlChildWidth = true;
  bool controlChildHeight = true;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void CalculateLayoutHorizontal() override { CalculateAlongAxis(0); }
  void CalculateLayoutVertical() override { CalculateAlongAxis(1); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct ChildSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
  };

  ChildSizes SizesOf(const RectTransform& child, int axis) const;
  bool IsMainAxis(int axis) const { return (axis == 1) == vertical_; }
  void CalculateAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  void SetCrossAxis(int axis, const std::vector<RectTransform*>& children);
  void SetMainAxis(int axis, const std::vector<RectTransform*>& children);

  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Reflect(TypeInfo<HorizontalLayoutGroup>& type);

  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Reflect(TypeInfo<VerticalLayoutGroup>& type);

  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
