/*
 * Places a hand over an element or point and drives its animator's touch and drag flags. A tap
 * goes through Show to Play. A drag takes two parts: PlayDrag stores the two points and starts the
 * animation, then OnDragStart launches the tween that moves the hand. When the tween completes,
 * EndStroke returns the hand to the start, ready for the next OnDragStart.
 */
#include "framework/tutorial/widgets/ui_tutorial_hand.h"

#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/value_tweens.h"
#include "framework/tutorial/widgets/rect_placement.h"

namespace orvix {

void UITutorialHand::Reflect(engine::TypeInfo<UITutorialHand>& type) {
  type.Base<engine::Component>()
      .Field("animator", &UITutorialHand::animator)
      .Field("positionOffset", &UITutorialHand::positionOffset)
      .Field("anchorOffset", &UITutorialHand::anchorOffset)
      .Field("touchBoolKey", &UITutorialHand::touchBoolKey)
      .Field("dragBoolKey", &UITutorialHand::dragBoolKey)
      .Field("dragEndTriggerKey", &UITutorialHand::dragEndTriggerKey)
      .Method("Play", &UITutorialHand::Play)
      .Method("OnDragStart", &UITutorialHand::OnDragStart)
      .Method("Hide", &UITutorialHand::Hide);
}

engine::RectTransform* UITutorialHand::Rect() {
  if (!rect_) rect_ = GetComponent<engine::RectTransform>();
  return rect_.Get();
}

void UITutorialHand::Show(engine::SceneObject& element) {
  if (engine::RectTransform* rect = Rect()) PlaceAtWorld(*rect, element.Position() + glm::vec3(positionOffset, 0));
  Play();
}

void UITutorialHand::Show(glm::vec2 anchoredPosition) {
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(anchoredPosition + anchorOffset);
  Play();
}

void UITutorialHand::Play() {
  doMoveTween.Kill();
  // The killed stroke never completes, so its mark is cleared here; left set, no later stroke would move.
  onStartDrag = false;
  ShowWithAnimator();
  // Set after ShowWithAnimator, so the animator's object has been activated before its flag is
  // touched.
  if (animator) animator->SetBool(touchBoolKey, true);
}

void UITutorialHand::PlayDrag(glm::vec2 from, glm::vec2 to, float duration) {
  ShowWithAnimator();
  if (animator) animator->SetBool(dragBoolKey, true);
  dragFrom = from;
  dragTo = to;
  dragDuration = duration;
  // The hand waits at the starting point; it does not move until OnDragStart is called.
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(from + anchorOffset);
}

void UITutorialHand::OnDragStart() {
  engine::RectTransform* rect = Rect();
  // A second call during a stroke would start a rival tween on the same position, so it is
  // dropped.
  if (onStartDrag || !rect) return;
  onStartDrag = true;
  engine::Handle<engine::RectTransform> hand(rect);
  engine::Handle<UITutorialHand> self(this);
  // Both ends carry anchorOffset. From (0, 0) to (100, 0) with offset (10, 10), the hand runs from
  // (10, 10) to (110, 10) and, being linear, is at (60, 10) halfway through dragDuration.
  doMoveTween =
      engine::tween::To<glm::vec2>(
          *rect, [hand] { return hand->AnchoredPosition(); },
          [hand](glm::vec2 position) { hand->SetAnchoredPosition(position); }, dragTo + anchorOffset, dragDuration)
          .SetEase(engine::Ease::Linear)
          .OnComplete([self] {
            if (self) self->EndStroke();
          });
}

void UITutorialHand::EndStroke() {
  if (animator) animator->SetTrigger(dragEndTriggerKey);
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(dragFrom + anchorOffset);
  // Clearing the mark lets the next OnDragStart through; the stored points and duration serve
  // again for that stroke.
  onStartDrag = false;
}

void UITutorialHand::Hide() {
  Owner().SetActive(false);
  if (!animator) return;
  // An animator never shown has not read its description yet, and its flags are still down.
  if (shown_) {
    animator->SetBool(dragBoolKey, false);
    animator->SetBool(touchBoolKey, false);
  }
  animator->Owner().SetActive(false);
}

void UITutorialHand::ShowWithAnimator() {
  Owner().SetActive(true);
  if (animator) animator->Owner().SetActive(true);
  // Stays set for good, since it records that the hand has been shown at least once, not that it
  // is visible now.
  shown_ = true;
}

}  // namespace orvix
