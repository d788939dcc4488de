/*
 * Types a localized text into a box one character at a time and reports when it is whole.
 * DisplayInstruction starts the WriteText routine, or shows everything at once when writingSpeed
 * is zero or less. A tap during typing goes to DisplayImmediately, and a later one raises
 * OnClicked. The writing_ flag decides between the two, while showContinueText_ remembers whether
 * the hint should appear at the end.
 */
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/text/utf8.h"
#include "framework/foundation/text/string_ext.h"

namespace orvix {
namespace {

// Spares the last character a frame lost to rounding of the clock.
constexpr double kClockSlack = 1e-6;

}  // namespace

void UITutorialInstruction::Reflect(engine::TypeInfo<UITutorialInstruction>& type) {
  type.Base<engine::Component>()
      .Field("overlay", &UITutorialInstruction::overlay)
      .Field("instructionText", &UITutorialInstruction::instructionText)
      .Field("continueText", &UITutorialInstruction::continueText)
      .Field("writingSpeed", &UITutorialInstruction::writingSpeed)
      .Method("Hide", &UITutorialInstruction::Hide)
      .Method("DisplayImmediately", &UITutorialInstruction::DisplayImmediately)
      .Method("ShowContinueText", &UITutorialInstruction::ShowContinueText);
}

void UITutorialInstruction::OnCreate() {
  button_ = GetComponent<engine::Button>();
  if (button_) button_->onClick.Add([this] { OnTap(); }, this);
}

void UITutorialInstruction::OnTap() {
  if (writing_) {
    DisplayImmediately();
    return;
  }
  OnClicked.Raise();
}

void UITutorialInstruction::Show(std::string text, bool showOverlay) {
  // A missing overlay is logged but does not stop the text from being shown.
  if (showOverlay && !overlay) engine::LogError("Require show overlay Instruction but Overlay reference is not set!");
  if (overlay) overlay->SetActive(showOverlay);
  Owner().SetActive(true);
  showContinueText_ = true;
  // Show turns taps back on, so a caller that wants them off must call EnableClick(false)
  // afterwards.
  EnableClick(true);
  DisplayInstruction(std::move(text));
}

void UITutorialInstruction::Hide() { Owner().SetActive(false); }

void UITutorialInstruction::EnableClick(bool enabled) {
  if (!button_) return;
  button_->interactable = enabled;
  // The button's own target graphic is preferred; without one, the graphic on this object is
  // switched, so that the box also stops or starts catching raycasts.
  engine::Graphic* target = button_->targetGraphic.Get();
  if (!target) target = GetComponent<engine::Graphic>();
  if (target) target->raycastTarget = enabled;
}

void UITutorialInstruction::ShowContinueText(bool show) {
  showContinueText_ = show;
  if (continueText) continueText->SetActive(show);
}

void UITutorialInstruction::DisplayImmediately() {
  writing_ = false;
  SetWholeText();
  ShowContinueAsArmed();
  OnWritingEnded.Raise();
  writingRoutine_.Stop();
}

void UITutorialInstruction::DisplayInstruction(std::string content) {
  writing_ = true;
  // The localized text is kept, so DisplayImmediately can show it whole without translating again.
  text_ = StringExt::ToLocalized(content, false);
  // The previous routine must stop before a new text begins, or both would write into the same
  // text element.
  writingRoutine_.Stop();
  if (continueText) continueText->SetActive(false);
  if (writingSpeed > 0) {
    writingRoutine_ = WriteText(text_);
    return;
  }
  SetWholeText();
  writing_ = false;
  ShowContinueAsArmed();
  // Raised before this call returns, so a listener must be added beforehand to hear it when there
  // is no typing.
  OnWritingEnded.Raise();
}

// The text is taken by value because the routine outlives the call that starts it and needs its
// own copy across waits.
engine::Routine UITutorialInstruction::WriteText(std::string text) {
  if (instructionText) instructionText->SetText("");
  // Each character is due at its own time from the start, so that frames do not stretch the whole.
  const double start = engine::time::Seconds();
  // Decoding first keeps a multi-byte character whole; stepping through bytes could show half of
  // one. An empty text skips the loop and reports its end without waiting.
  const std::u32string characters = engine::DecodeUtf8(text);
  std::string written;
  for (std::size_t index = 0; index < characters.size(); ++index) {
    written += engine::EncodeUtf8(std::u32string_view(&characters[index], 1));
    if (instructionText) instructionText->SetText(written);
    // With a start of 10 and a speed of 0.05, the first character shows at once and its wait ends
    // at about 10.05. The twentieth's wait ends at about 11, however late earlier frames came.
    const double due = start + static_cast<double>(index + 1) * writingSpeed - kClockSlack;
    co_await engine::Until([due] { return engine::time::Seconds() >= due; });
  }
  OnWritingEnded.Raise();
  ShowContinueAsArmed();
  writing_ = false;
}

void UITutorialInstruction::SetWholeText() {
  if (instructionText) instructionText->SetText(text_);
}

void UITutorialInstruction::ShowContinueAsArmed() {
  if (continueText) continueText->SetActive(showContinueText_);
}

}  // namespace orvix
