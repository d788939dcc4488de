#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace orvix {

// The hand that points at what the player must touch: it taps on an element or a point, or drags between two
// points, moving from one to the other each time its drag animation reports the start of a stroke.
class UITutorialHand : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITutorialHand>& type);

  // On the element's world position plus positionOffset.
  void Show(engine::SceneObject& element);
  // At the anchored position plus anchorOffset.
  void Show(glm::vec2 anchoredPosition);
  // Ends a drag stroke without finishing it and taps.
  void Play();
  void PlayDrag(glm::vec2 from, glm::vec2 to, float duration);
  // Called by the drag animation when a stroke begins; ignored while one runs.
  void OnDragStart();
  void Hide();

  // The hand's rectangle, looked up once; level play places and turns the hand through it.
  engine::RectTransform* Rect();
  bool Dragging() const { return onStartDrag; }

  engine::Handle<engine::Animator> animator;
  glm::vec2 positionOffset{0, 0};
  glm::vec2 anchorOffset{0, 0};
  std::string touchBoolKey = "Touch";
  std::string dragBoolKey = "Drag";
  std::string dragEndTriggerKey = "DragEnd";

  glm::vec2 dragFrom{0, 0};
  glm::vec2 dragTo{0, 0};
  float dragDuration = 0;
  bool onStartDrag = false;
  engine::Tween doMoveTween;

 private:
  void ShowWithAnimator();
  void EndStroke();

  engine::Handle<engine::RectTransform> rect_;
  bool shown_ = false;
};

}  // namespace orvix
