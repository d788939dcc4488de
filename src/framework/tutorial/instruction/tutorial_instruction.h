#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"

namespace orvix {

// An instruction box that a screen carries and wires itself, outside any tutorial: it types its text out, may dim
// the screen behind it and invites a tap once the text is whole. It behaves as the tutorials' own box does, except
// that a screen asking about the tap line sees it at once either way.
class TutorialInstruction : public UITutorialInstruction {
 public:
  static void Reflect(engine::TypeInfo<TutorialInstruction>& type);

  // The box's button, beside it; null when it has none.
  engine::Button* Button();
  // A tap: completes the text while it types, else is a click.
  void OnInstructionClicked();
  // Keeps whether the tap line shows when the next writing ends, and shows it now whatever `show` is.
  void ShowContinueText(bool show);
};

}  // namespace orvix
