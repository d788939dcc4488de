/*
 * Fits a rectangle over a target element or an anchored position and shows it as the hole in a
 * dimming mask. Step settings are stored first by SetStepConfig and read by the next focus call,
 * which places the rectangle, sizes it through ApplySize and then sets the mask's alpha. With
 * zooming on, the size is tweened down from the canvas size while the touch mask catches touches.
 * The rectangle, canvas and mask graphic are looked up on first use and kept.
 */
#include "framework/tutorial/widgets/ui_tutorial_focus.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/value_tweens.h"
#include "framework/tutorial/tutorial_records.h"
#include "framework/tutorial/widgets/rect_placement.h"

namespace orvix {

void UITutorialFocus::Reflect(engine::TypeInfo<UITutorialFocus>& type) {
  type.Base<engine::Component>()
      .Field("lockTouchMask", &UITutorialFocus::lockTouchMask)
      .Field("zoomIn", &UITutorialFocus::zoomIn)
      .Field("zoomDuration", &UITutorialFocus::zoomDuration)
      .Field("zoomEase", &UITutorialFocus::zoomEase)
      .Field("padding", &UITutorialFocus::padding)
      .Field("unmaskedNode", &UITutorialFocus::unmaskedNode)
      .Method("Hide", &UITutorialFocus::Hide);
}

engine::RectTransform* UITutorialFocus::Rect() {
  if (!rect_) rect_ = GetComponent<engine::RectTransform>();
  return rect_.Get();
}

engine::Canvas* UITutorialFocus::ParentCanvas() {
  if (!canvas_) {
    if (engine::RectTransform* rect = Rect()) canvas_ = rect->RootCanvas();
  }
  return canvas_.Get();
}

engine::Graphic* UITutorialFocus::MaskImage() {
  if (!maskImage_ && unmaskedNode) maskImage_ = unmaskedNode->GetComponent<engine::Graphic>();
  return maskImage_.Get();
}

void UITutorialFocus::SetStepConfig(const std::shared_ptr<TutorialStep>& step) {
  if (!step) return;
  zoomIn = !step->skipZoomIn;
  // A hand step hides the mask unless it asks for it: showHandFocus true with showMaskedFocus
  // false gives false. Non-force mode is read here, so it must be set before this call to affect
  // the result.
  showMaskedFocus_ = !nonForce_ && (!step->showHandFocus || step->showMaskedFocus);
  useOverridedPadding_ = step->overridePadding;
  overridedPadding_ = step->zoomPadding;
  usePositionOffset_ = step->overridePosOffset;
  positionOffset_ = glm::vec3(step->zoomPosOffset, 0);
  useAnchorPosOffset_ = step->overrideAnchorPosOffset;
  anchorPosOffset_ = step->zoomAnchorPosOffset;
}

void UITutorialFocus::FocusToTarget(engine::RectTransform& target) {
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  engine::SceneObject& targetObject = target.Owner();
  // The pivot is set before placing, because PlaceAtWorld puts whatever pivot the rectangle has on
  // the point.
  rect->SetPivot(target.Pivot());
  Owner().SetLocalScale(targetObject.LocalScale());
  glm::vec3 position = targetObject.Position();
  if (usePositionOffset_) position += positionOffset_;
  PlaceAtWorld(*rect, position);
  // The margin is a total, not per side: a 100 by 50 target with padding 20, 20 gives a 120 by 70
  // hole, 10 more on each side when the pivot is central.
  ApplySize(target.Size() + (useOverridedPadding_ ? overridedPadding_ : padding));
  // In non-force mode the rectangle is still placed and sized, but nothing is activated here.
  if (!nonForce_) ShowHole();
  SetMaskAlpha();
}

void UITutorialFocus::FocusToPosition(glm::vec2 position, glm::vec2 size) {
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  rect->SetAnchoredPosition(useAnchorPosOffset_ ? position + anchorPosOffset_ : position);
  Owner().SetLocalScale(glm::vec3(1));
  ApplySize(size);
  ShowHole();
  SetMaskAlpha();
}

void UITutorialFocus::Hide() {
  if (unmaskedNode) unmaskedNode->SetActive(false);
  Owner().SetActive(false);
}

// Read from the touch mask itself, so without a lockTouchMask this is false even while the size is
// being tweened.
bool UITutorialFocus::Zooming() const { return lockTouchMask && lockTouchMask->raycastTarget; }

void UITutorialFocus::ApplySize(glm::vec2 size) {
  engine::RectTransform* rect = Rect();
  // A zoom cut short by a new focus must not leave the touch mask catching.
  zoom_.Kill();
  SetCatchingTouches(false);
  engine::Canvas* canvas = ParentCanvas();
  // Without a root canvas there is no size to zoom from, so the final size is set at once.
  if (!zoomIn || !canvas) {
    SetRectSize(*rect, size);
    return;
  }
  SetCatchingTouches(true);
  SetRectSize(*rect, canvas->Size());
  engine::Handle<UITutorialFocus> self(this);
  engine::Handle<engine::RectTransform> hole(rect);
  zoom_ = engine::tween::To<glm::vec2>(
              *rect, [hole] { return hole->Size(); }, [hole](glm::vec2 value) { SetRectSize(*hole, value); }, size,
              zoomDuration)
              .SetEase(zoomEase)
              .OnComplete([self] {
                if (self) self->SetCatchingTouches(false);
              });
}

void UITutorialFocus::SetCatchingTouches(bool catching) {
  if (lockTouchMask) lockTouchMask->raycastTarget = catching;
}

void UITutorialFocus::ShowHole() {
  if (unmaskedNode) unmaskedNode->SetActive(true);
  Owner().SetActive(true);
}

void UITutorialFocus::SetMaskAlpha() {
  // Alpha 0 hides the picture while leaving its object active; the colour's other channels are
  // kept.
  if (engine::Graphic* mask = MaskImage()) mask->color = mask->color.WithAlpha(showMaskedFocus_ ? 1.f : 0.f);
}

}  // namespace orvix
