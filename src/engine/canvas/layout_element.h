#pragma once

#include "engine/canvas/layout_interfaces.h"
#include "engine/scene/component.h"

namespace engine {

// Sizes a designer gives an object for the layouts around it, over what its other items say; -1 leaves a size
// to them. ignoreLayout takes the object out of its parent's layout group. After changing a field from code,
// call SetDirty().
class LayoutElement : public Component, public LayoutItem {
 public:
  static void Reflect(TypeInfo<LayoutElement>& type);

  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int layoutPriority = 1;

  void SetDirty();

  float MinSize(int axis) const override { return ignoreLayout ? -1 : axis == 0 ? minWidth : minHeight; }
  float PreferredSize(int axis) const override {
    return ignoreLayout ? -1 : axis == 0 ? preferredWidth : preferredHeight;
  }
  float FlexibleSize(int axis) const override { return ignoreLayout ? -1 : axis == 0 ? flexibleWidth : flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
};

}  // namespace engine
