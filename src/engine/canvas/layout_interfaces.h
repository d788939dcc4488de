#pragma once

namespace engine {

// Something on an object that tells layouts how big the object would like to be. Axis 0 is x, 1 is y.
// The layout pass asks for horizontal sizes first, bottom up, then lays out widths top down, then does the
// same for heights, so that a height may depend on the width just given (wrapped text).
class LayoutItem {
 public:
  virtual ~LayoutItem() = default;

  virtual void CalculateLayoutHorizontal() {}
  virtual void CalculateLayoutVertical() {}
  // A negative value says nothing, leaving that size to the object's other items.
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const = 0;
  // Among several items of one object, the highest priority that has a say wins.
  virtual int LayoutPriority() const { return 0; }
};

// Something that sets rectangles during the layout pass: its children's (a layout group) or its own.
class LayoutDriver {
 public:
  virtual ~LayoutDriver() = default;

  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A driver of its own object's rectangle (a fitter); these run before the object's other drivers.
class LayoutSelfDriver : public LayoutDriver {};

// Told when the rectangle of its object changes size or shape.
class RectSizeListener {
 public:
  virtual ~RectSizeListener() = default;

  virtual void OnRectSizeChanged() = 0;
};

}  // namespace engine
