#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Canvas;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace orvix {

class TutorialStep;

// The hole the tutorial opens over what the player must touch. The object's rectangle is the hole; unmaskedNode
// carries the picture that dims everything around it. The hole can zoom in from the whole screen, catching
// touches on the way.
class UITutorialFocus : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITutorialFocus>& type);

  // Takes the step's zoom, mask, margin and offset settings; a null step changes nothing.
  void SetStepConfig(const std::shared_ptr<TutorialStep>& step);
  // Over a UI element: its place, scale and pivot, its size plus the margin.
  void FocusToTarget(engine::RectTransform& target);
  // At an anchored position, of that size, with no margin; shown in non-force mode too.
  void FocusToPosition(glm::vec2 position, glm::vec2 size);
  void Hide();

  bool ShowMaskedFocus() const { return showMaskedFocus_; }
  void SetShowMaskedFocus(bool show) { showMaskedFocus_ = show; }
  bool UseOverridedPadding() const { return useOverridedPadding_; }
  void SetUseOverridedPadding(bool use) { useOverridedPadding_ = use; }
  glm::vec2 OverridedPadding() const { return overridedPadding_; }
  void SetOverridedPadding(glm::vec2 padding) { overridedPadding_ = padding; }
  bool UsePositionOffset() const { return usePositionOffset_; }
  void SetUsePositionOffset(bool use) { usePositionOffset_ = use; }
  glm::vec3 PositionOffset() const { return positionOffset_; }
  void SetPositionOffset(glm::vec3 offset) { positionOffset_ = offset; }
  bool UseAnchorPosOffset() const { return useAnchorPosOffset_; }
  void SetUseAnchorPosOffset(bool use) { useAnchorPosOffset_ = use; }
  glm::vec2 AnchorPosOffset() const { return anchorPosOffset_; }
  void SetAnchorPosOffset(glm::vec2 offset) { anchorPosOffset_ = offset; }
  bool NonForce() const { return nonForce_; }
  void SetNonForce(bool nonForce) { nonForce_ = nonForce; }
  // Whether the touch mask is catching touches while the hole zooms in.
  bool Zooming() const;

  // Catches touches while the hole zooms in.
  engine::Handle<engine::Image> lockTouchMask;
  bool zoomIn = true;
  float zoomDuration = 0.5f;
  engine::Ease zoomEase = engine::Ease::InQuad;
  // The margin added to a focused element's size.
  glm::vec2 padding{20, 20};
  engine::Handle<engine::SceneObject> unmaskedNode;

 private:
  engine::RectTransform* Rect();
  engine::Canvas* ParentCanvas();
  engine::Graphic* MaskImage();
  void ApplySize(glm::vec2 size);
  void SetCatchingTouches(bool catching);
  void ShowHole();
  void SetMaskAlpha();

  bool showMaskedFocus_ = true;
  bool useOverridedPadding_ = false;
  glm::vec2 overridedPadding_{0, 0};
  bool usePositionOffset_ = false;
  glm::vec3 positionOffset_{0, 0, 0};
  bool useAnchorPosOffset_ = false;
  glm::vec2 anchorPosOffset_{0, 0};
  bool nonForce_ = false;
  engine::Handle<engine::RectTransform> rect_;
  engine::Handle<engine::Canvas> canvas_;
  engine::Handle<engine::Graphic> maskImage_;
  engine::Tween zoom_;
};

}  // namespace orvix
