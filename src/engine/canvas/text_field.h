#pragma once

#include <string>

#include "engine/canvas/canvas_draw_context.h"
#include "engine/canvas/pointer_event.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

class Text;

// A single line of typed text. A press gives it the focus and puts the caret nearest the press; typing goes in
// at the caret (line breaks dropped, and never beyond the character limit, counted in code points); Enter submits
// and lets go of the focus, Escape only lets go. The placeholder shows while the text is empty.
class TextField : public Component,
                  public PressHandler,
                  public FocusHandler,
                  public KeyboardHandler,
                  public AfterChildrenDrawer {
 public:
  static void Reflect(TypeInfo<TextField>& type);

  Handle<Text> textView;
  Handle<Text> placeholder;
  bool interactable = true;
  // 0 for no limit.
  int characterLimit = 0;
  // Shows a dot for each character; GetText still gives the typed text.
  bool password = false;
  Color caretColor{0.1f, 0.1f, 0.1f, 1};
  float caretWidth = 3;
  float caretBlinkSeconds = 0.5f;

  // The text after every change made by typing.
  WiredEvent<std::string> onValueChanged;
  // The text when the focus goes.
  WiredEvent<std::string> onEndEdit;
  // The text when Enter is pressed.
  WiredEvent<std::string> onSubmit;

  const std::string& GetText() const { return text_; }
  // Sets the text without raising onValueChanged; cut to the character limit.
  void SetText(std::string text);
  bool IsFocused() const { return focused_; }
  // In code points.
  int CaretIndex() const { return caret_; }
  void SetCaretIndex(int index);

  void OnPress(PointerEvent& event) override;
  void OnFocus() override;
  void OnBlur() override;
  void OnTextInput(std::string_view text) override;
  void OnKey(EditKey key) override;
  void DrawAfterChildren(CanvasDrawContext& context) const override;
  void OnEnable() override { Show(); }
  void OnDisable() override;

 private:
  void Insert(std::string_view typed);
  void EraseAt(int index);
  static constexpr const char* kPasswordDot = "\u2022";

  std::string ShownText() const;
  void Show();
  void Changed();

  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  double focusTime_ = 0;
};

}  // namespace engine
