#pragma once

#include <memory>

#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/layout_interfaces.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/ui/controls/layout/driven_rect_tracker.h"

namespace orvix {

// Sizes its own rectangle to what the object's layout items ask for, like the engine's content size fitter, but
// never asks for a layout pass while one is running: such a request waits for the next frame.
class DeferredSizeFitter : public engine::Component, public engine::LayoutSelfDriver, public engine::RectSizeListener {
 public:
  using FitMode = engine::FitMode;

  static void Reflect(engine::TypeInfo<DeferredSizeFitter>& type);

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode fit);
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode fit);
  engine::RectTransform* rectTransform();
  const DrivenRectTracker& Tracker() const { return tracker; }

  void SetDirty();

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void OnRectSizeChanged() override;
  void OnEnable() override;
  void OnDisable() override;

  // Store the new value and tell whether it differs from the old one.
  static bool SetColor(engine::Color& current, engine::Color value);
  template <typename T>
  static bool SetStruct(T& current, T value) {
    if (current == value) return false;
    current = value;
    return true;
  }
  // Two absent objects are equal.
  template <typename T>
  static bool SetClass(std::shared_ptr<T>& current, std::shared_ptr<T> value) {
    if ((!current && !value) || current == value) return false;
    current = std::move(value);
    return true;
  }

 private:
  void HandleSelfFittingAlongAxis(int axis);
  void MarkForRebuild();
  engine::Routine MarkNextFrame();

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
  engine::Handle<engine::RectTransform> rect;
  DrivenRectTracker tracker;
};

}  // namespace orvix
