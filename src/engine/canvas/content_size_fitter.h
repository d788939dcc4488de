#pragma once

#include "engine/canvas/layout_interfaces.h"
#include "engine/scene/component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to what the object's layout items ask for (its text, or its layout group's
// children), keeping its anchors. After changing a fit from code, call SetDirty().
class ContentSizeFitter : public Component, public LayoutSelfDriver, public RectSizeListener {
 public:
  static void Reflect(TypeInfo<ContentSizeFitter>& type);

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetDirty();

  void SetLayoutHorizontal() override { FitAxis(0); }
  void SetLayoutVertical() override { FitAxis(1); }
  void OnRectSizeChanged() override;
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void FitAxis(int axis);
};

}  // namespace engine
