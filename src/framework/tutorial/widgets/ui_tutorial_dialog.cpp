/*
 * Shows a title and a text, and closes at once or by way of an animation. Hide either sets the
 * animator's trigger and leaves the object active until CloseAnimationDone arrives, or closes
 * directly; both ways end in Close, which raises OnHide. One pending delayed hide is kept, and
 * Show, Hide and HideAfter cancel it first.
 */
#include "framework/tutorial/widgets/ui_tutorial_dialog.h"

#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/tween/value_tweens.h"

namespace orvix {

void UITutorialDialog::Reflect(engine::TypeInfo<UITutorialDialog>& type) {
  type.Base<engine::Component>()
      .Field("header", &UITutorialDialog::header)
      .Field("content", &UITutorialDialog::content)
      .Field("animator", &UITutorialDialog::animator)
      .Field("closeTrigger", &UITutorialDialog::closeTrigger)
      .Method("Hide", &UITutorialDialog::Hide)
      .Method("HideAfter", &UITutorialDialog::HideAfter)
      .Method("CloseAnimationDone", &UITutorialDialog::CloseAnimationDone);
}

void UITutorialDialog::Start() { closeKey = closeTrigger; }

void UITutorialDialog::Show(std::string headerText, std::string contentText) {
  hideCall_.Kill();
  if (header) header->SetText(std::move(headerText));
  if (content) content->SetText(std::move(contentText));
  Owner().SetActive(true);
}

void UITutorialDialog::HideAfter(float seconds) {
  hideCall_.Kill();
  engine::Handle<UITutorialDialog> self(this);
  hideCall_ = engine::tween::DelayedCall(seconds, [self] {
                if (!self) return;
                // The call that is running lets go of its own handle first, so the Kill in Hide
                // finds nothing to kill.
                self->hideCall_.Reset();
                self->Hide();
              }).InRealTime();
  hideCall_.SetTarget(*this);
}

void UITutorialDialog::Hide() {
  hideCall_.Kill();
  if (animator && !closeTrigger.empty()) {
    // Before Start has run closeKey may still be empty, and closeTrigger stands in for it.
    animator->SetTrigger(closeKey.empty() ? closeTrigger : closeKey);
    return;
  }
  Close();
}

void UITutorialDialog::CloseAnimationDone() { Close(); }

void UITutorialDialog::Close() {
  Owner().SetActive(false);
  OnHide.Raise();
}

}  // namespace orvix
