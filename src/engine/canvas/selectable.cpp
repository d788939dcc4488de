/*
 * Turns press events and interactability into a tint, a sprite override and a drawing scale. The
 * press handlers only record a flag. Update then drops a press that is no longer allowed, shows
 * the state on the target graphic and moves the squash a step, in that order, so both follow the
 * same flag.
 */
#include "engine/canvas/selectable.h"

#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"

namespace engine {

void Selectable::Reflect(TypeInfo<Selectable>& type) {
  type.Base<Component>()
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("pressedSprite", &Selectable::pressedSprite)
      .Field("disabledSprite", &Selectable::disabledSprite)
      .Field("pressedScale", &Selectable::pressedScale)
      .Field("squashSeconds", &Selectable::squashSeconds);
}

bool Selectable::IsInteractable() const { return interactable && GroupInteractable(Owner()); }

// A press that starts while the control is off stays ignored, even if the control comes on before
// the release.
void Selectable::OnPress(PointerEvent&) { pressed_ = IsInteractable(); }

void Selectable::OnRelease(PointerEvent&) { pressed_ = false; }

Graphic* Selectable::Target() const {
  if (Graphic* target = targetGraphic.Get()) return target;
  return GetComponent<Graphic>();
}

void Selectable::Update() {
  if (pressed_ && !IsInteractable()) pressed_ = false;
  ShowState();
  StepSquash(pressed_ ? pressedScale : 1.f);
}

void Selectable::OnDisable() {
  pressed_ = false;
  ShowState();
  // Back to full size at once, with no easing.
  squash_ = 1;
}

// Disabled wins over pressed. Tint and override are both written whatever the transition, so
// changing it at run time clears the look the old one left.
void Selectable::ShowState() {
  Graphic* target = Target();
  if (!target) return;
  bool enabled = IsInteractable();
  target->SetTint(transition != Transition::ColorTint ? Color{}
                  : !enabled                          ? disabledColor
                  : pressed_                          ? pressedColor
                                                      : normalColor);
  if (auto* image = dynamic_cast<Image*>(target)) {
    std::string shown;
    if (transition == Transition::SpriteSwap)
      shown = !enabled ? disabledSprite.name : pressed_ ? pressedSprite.name : "";
    image->SetOverrideSprite(std::move(shown));
  }
}

void Selectable::StepSquash(float target) {
  if (squash_ == target) return;
  // An exponential approach, so the speed hardly depends on the frame rate: with squashSeconds
  // 0.05, a 0.05 s step covers about 63% of the way, taking 1 towards 0.92 to about 0.949. The
  // floor avoids dividing by zero.
  float step = 1.f - std::exp(-time::RealDelta() / std::max(squashSeconds, 1e-4f));
  float squash = squash_ + (target - squash_) * step;
  // The approach never quite arrives by itself; snapping lets the early return above take over.
  if (std::abs(squash - target) < 0.002f) squash = target;
  squash_ = squash;
}

}  // namespace engine
