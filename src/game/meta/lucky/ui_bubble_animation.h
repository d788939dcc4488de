#pragma once

#include "engine/animation/animator.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/foundation/values/range.h"

namespace game {

// A closed box's bubble: its animator at a speed of its own and an endless gentle sway, so that no two bubbles
// move together.
class UIBubbleAnimation : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIBubbleAnimation>& type);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Animator> animator;
  orvix::Range speedValue = orvix::Range::By(0.8f, 1.2f);
  orvix::Range rotateSpeedValue = orvix::Range::By(0.8f, 1.4f);

 private:
  void Sway();

  engine::Tween sway_;
};

}  // namespace game
