/*
 * Starts a countdown each time the component is enabled and hides the instruction box when it runs
 * out. Disabling cancels the countdown, and real time keeps it going while the game is paused.
 */
#include "game/level/tutorial/tutorial_intruction_auto_hide.h"

#include "engine/tween/value_tweens.h"
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"

namespace game {

void TutorialIntructionAutoHide::Reflect(engine::TypeInfo<TutorialIntructionAutoHide>& type) {
  type.Base<engine::Component>()
      .Field("uITutorialInstruction", &TutorialIntructionAutoHide::uITutorialInstruction)
      .Field("delay", &TutorialIntructionAutoHide::delay);
}

void TutorialIntructionAutoHide::OnEnable() {
  // Cancels any earlier countdown, so that one is pending at most.
  hide_.Kill();
  // The callback holds a copy of the handle, so it needs nothing from this component and skips a
  // box that is gone.
  engine::Handle<orvix::UITutorialInstruction> box = uITutorialInstruction;
  hide_ = engine::tween::DelayedCall(delay,
                                     [box] {
                                       if (box) box->Hide();
                                     })
              .InRealTime()
              .SetTarget(*this);
}

// A hide counted for the last showing must not take away the next one.
void TutorialIntructionAutoHide::OnDisable() { hide_.Kill(); }

}  // namespace game
