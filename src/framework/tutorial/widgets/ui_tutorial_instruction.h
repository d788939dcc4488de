#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace orvix {

// A tutorial's instruction box: it types its text out, shows a hint that a tap goes on once the text is whole, and
// may dim the screen behind it. A tap while it types shows the whole text; a tap after that is a click.
class UITutorialInstruction : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITutorialInstruction>& type);

  virtual void Show(std::string text, bool showOverlay);
  virtual void Hide();
  // Whether the box takes taps at all.
  void EnableClick(bool enabled);
  void ShowContinueText(bool show);
  // Ends the typing with the whole text shown.
  void DisplayImmediately();
  // Types the text out, a "TXT_" term translated, at writingSpeed seconds a character of game time.
  void DisplayInstruction(std::string content);
  bool Writing() const { return writing_; }

  void OnCreate() override;

  engine::Handle<engine::SceneObject> overlay;
  engine::Handle<engine::Text> instructionText;
  engine::Handle<engine::SceneObject> continueText;
  float writingSpeed = 0.05f;
  engine::Event<> OnClicked;
  engine::Event<> OnWritingEnded;

 private:
  engine::Routine WriteText(std::string text);
  void OnTap();
  void SetWholeText();
  void ShowContinueAsArmed();

  engine::Handle<engine::Button> button_;
  engine::Routine writingRoutine_;
  bool writing_ = false;
  std::string text_;
  bool showContinueText_ = false;
};

}  // namespace orvix
