/*
 * Edits a single line of UTF-8 text, with the caret counted in code points and turned into a byte
 * offset at each edit. Typing and erasing end in Changed, which restarts the blink, refreshes the
 * view and then raises onValueChanged; SetText stops at refreshing the view. The canvas input
 * holds the focus, and keys and typed text are ignored until OnFocus has set focused_. Presses and
 * caret drawing both ask the text metrics, with the same text, style and size, so they agree on
 * where the caret is.
 */
#include "engine/canvas/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_metrics.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code points:
// "é" is C3 A9, and only C3 counts.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CodePointCount(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// The byte where code point index starts (the text's size for the end).
std::size_t ByteOfCodePoint(std::string_view text, int index) {
  // In "aéb" (61 C3 A9 62) index 2 gives byte 3, and index 3 or more gives 4, the size.
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    if (seen == index) return i;
    ++seen;
  }
  return text.size();
}

// The first count code points of text.
std::string_view FirstCodePoints(std::string_view text, int count) {
  return text.substr(0, ByteOfCodePoint(text, count));
}

std::string WithoutLineBreaks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != '\n' && c != '\r') kept += c;
  }
  return kept;
}

}  // namespace

void TextField::Reflect(TypeInfo<TextField>& type) {
  type.Base<Component>()
      .Field("textView", &TextField::textView)
      .Field("placeholder", &TextField::placeholder)
      .Field("interactable", &TextField::interactable)
      .Field("characterLimit", &TextField::characterLimit)
      .Field("password", &TextField::password)
      .Field("caretColor", &TextField::caretColor)
      .Field("caretWidth", &TextField::caretWidth)
      .Field("caretBlinkSeconds", &TextField::caretBlinkSeconds)
      .Property("text", &TextField::GetText, &TextField::SetText)
      .Field("onValueChanged", &TextField::onValueChanged)
      .Field("onEndEdit", &TextField::onEndEdit)
      .Field("onSubmit", &TextField::onSubmit)
      .Method("SetText", &TextField::SetText);
}

void TextField::SetText(std::string text) {
  text = WithoutLineBreaks(text);
  // Cut after the line breaks are gone, so they use up none of the limit, and cut by code points,
  // so no character is split.
  if (characterLimit > 0) text = std::string(FirstCodePoints(text, characterLimit));
  text_ = std::move(text);
  // A shorter text pulls the caret back to its end; otherwise the caret keeps its index.
  caret_ = std::min(caret_, CodePointCount(text_));
  Show();
}

void TextField::SetCaretIndex(int index) {
  caret_ = std::clamp(index, 0, CodePointCount(text_));
  // Restarts the blink, so the caret is visible right after it moves.
  focusTime_ = time::RealSeconds();
}

void TextField::OnPress(PointerEvent& event) {
  Text* view = textView.Get();
  const TextMetrics* metrics = GetTextMetrics();
  if (!view || !metrics || !view->Rect()) return;
  RectTransform& rect = *view->Rect();
  // Measured from the rectangle's min corner, the same origin DrawAfterChildren adds back.
  glm::vec2 point = rect.ScreenToLocal(event.position) - rect.Rect().min;
  TextStyle style = view->Style();
  style.richText = false;
  // The index found in the shown text also fits text_, because a password shows exactly one dot
  // per code point.
  SetCaretIndex(metrics->CaretIndexAt(ShownText(), style, rect.Size(), point));
}

void TextField::OnFocus() {
  // The focus is handed back before focused_ is set, so a field that was not being edited raises
  // no onEndEdit for it.
  if (!interactable) {
    CanvasSystem::Get().Input().SetFocus(nullptr);
    return;
  }
  focused_ = true;
  focusTime_ = time::RealSeconds();
  // The caret goes to the end here, so a press's own caret place lasts only if OnPress runs after
  // this.
  caret_ = CodePointCount(text_);
}

void TextField::OnBlur() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Raise(text_);
}

void TextField::OnDisable() {
  // focused_ is still set during this call, so an OnBlur that arrives from it raises onEndEdit.
  // After the flag is cleared, OnBlur does nothing.
  if (focused_ && CanvasSystem::Get().Input().Focused() == &Owner()) CanvasSystem::Get().Input().SetFocus(nullptr);
  focused_ = false;
}

void TextField::OnTextInput(std::string_view text) {
  if (focused_) Insert(text);
}

void TextField::OnKey(EditKey key) {
  if (!focused_) return;
  switch (key) {
    case EditKey::Backspace:
      if (caret_ > 0) {
        EraseAt(caret_ - 1);
        // The caret moves before Changed, so listeners see a caret that matches the text. Delete
        // needs no move, as it erases after the caret.
        --caret_;
        Changed();
      }
      break;
    case EditKey::Delete:
      if (caret_ < CodePointCount(text_)) {
        EraseAt(caret_);
        Changed();
      }
      break;
    case EditKey::Left: SetCaretIndex(caret_ - 1); break;
    case EditKey::Right: SetCaretIndex(caret_ + 1); break;
    case EditKey::Home: SetCaretIndex(0); break;
    case EditKey::End: SetCaretIndex(CodePointCount(text_)); break;
    case EditKey::Enter:
      // Raised before the focus is let go, so submit listeners run ahead of the blur this causes.
      onSubmit.Raise(text_);
      CanvasSystem::Get().Input().SetFocus(nullptr);
      break;
    case EditKey::Escape: CanvasSystem::Get().Input().SetFocus(nullptr); break;
  }
}

void TextField::Insert(std::string_view typed) {
  std::string kept = WithoutLineBreaks(typed);
  // With a limit of 10 and 8 code points held, room is 2, and typing "abc" inserts "ab". Without a
  // limit everything typed fits.
  int room = characterLimit > 0 ? characterLimit - CodePointCount(text_) : CodePointCount(kept);
  if (room <= 0 || kept.empty()) return;
  // A view into kept, which must outlive the insert below.
  std::string_view taken = FirstCodePoints(kept, room);
  text_.insert(ByteOfCodePoint(text_, caret_), taken);
  caret_ += CodePointCount(taken);
  Changed();
}

// Removes a whole code point, however many bytes it has: index 1 of "aéb" erases bytes 1 and 2. At
// the end of the text both offsets are equal and nothing goes.
void TextField::EraseAt(int index) {
  std::size_t from = ByteOfCodePoint(text_, index);
  std::size_t to = ByteOfCodePoint(text_, index + 1);
  text_.erase(from, to - from);
}

void TextField::Changed() {
  focusTime_ = time::RealSeconds();
  Show();
  onValueChanged.Raise(text_);
}

std::string TextField::ShownText() const {
  if (!password) return text_;
  std::string dots;
  for (int i = CodePointCount(text_); i > 0; --i) dots += kPasswordDot;
  return dots;
}

void TextField::Show() {
  if (Text* view = textView.Get()) {
    // Typed markup must appear as plain characters, or caret indices would no longer match what is
    // drawn.
    view->SetRichText(false);
    view->SetText(ShownText());
  }
  if (Text* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void TextField::DrawAfterChildren(CanvasDrawContext& context) const {
  Text* view = textView.Get();
  const TextMetrics* metrics = GetTextMetrics();
  if (!focused_ || !view || !metrics || !view->Rect()) return;
  double shown = time::RealSeconds() - focusTime_;
  // With 0.5 the caret shows for half a second and hides for the next: 0.7 s after the last
  // restart it is hidden, at 1.2 s shown again. A value of 0 or less keeps it steady.
  if (caretBlinkSeconds > 0 && std::fmod(shown, caretBlinkSeconds * 2) >= caretBlinkSeconds) return;
  RectTransform& rect = *view->Rect();
  TextStyle style = view->Style();
  style.richText = false;
  CaretPlace place = metrics->CaretAt(ShownText(), style, rect.Size(), caret_);
  glm::vec2 origin = rect.Rect().min;
  float half = caretWidth * 0.5f;
  glm::vec2 low = origin + glm::vec2(place.x - half, place.bottom);
  glm::vec2 high = origin + glm::vec2(place.x + half, place.top);
  Color color = caretColor;
  color.a *= context.alpha;
  context.Add(CanvasSpriteItem{{rect.LocalToCanvas(low), rect.LocalToCanvas({low.x, high.y}), rect.LocalToCanvas(high),
                                rect.LocalToCanvas({high.x, low.y})},
                               {},
                               color,
                               Owner().Id()});
}

}  // namespace engine
