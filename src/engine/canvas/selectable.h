#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/canvas_draw_context.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/sprite_info.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;

enum class Transition { None, ColorTint, SpriteSwap };

// Base of the controls a finger presses. It shows its state on a target graphic (by default the graphic on its
// own object) by tint or by sprite, and squashes its drawing while pressed, as chunky buttons do; the squash is
// for the eye only, so the control keeps its full size for taps. It takes no part when not interactable, itself
// or through a canvas group.
class Selectable : public Component, public PressHandler, public ReleaseHandler, public VisualScaler {
 public:
  static void Reflect(TypeInfo<Selectable>& type);

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Handle<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.82f, 0.82f, 0.82f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  SpriteName pressedSprite;
  SpriteName disabledSprite;
  // The drawn size while pressed, as a share of the size at rest; 1 keeps it still.
  float pressedScale = 0.92f;
  // How quickly the squash follows the finger: the time it takes to get most of the way.
  float squashSeconds = 0.05f;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  float Squash() const { return squash_; }

  void OnPress(PointerEvent& event) override;
  void OnRelease(PointerEvent& event) override;
  void Update() override;
  void OnDisable() override;
  glm::vec2 VisualScale() const override { return {squash_, squash_}; }

 private:
  Graphic* Target() const;
  void ShowState();
  void StepSquash(float target);

  bool pressed_ = false;
  float squash_ = 1;
};

}  // namespace engine
