/*
 * Supplies a recycling list with its row texts. Start gives the list a bind function and then the
 * item count; from then on the list calls back with a holder and an index, and TextOf picks the
 * text.
 */
#include "engine/canvas/text_list_source.h"

#include "engine/canvas/recycling_list.h"
#include "engine/canvas/text.h"

namespace engine {

void TextListSource::Reflect(TypeInfo<TextListSource>& type) {
  type.Base<Component>()
      .Field("list", &TextListSource::list)
      .Field("texts", &TextListSource::texts)
      .Field("rows", &TextListSource::rows)
      .Field("rowFormat", &TextListSource::rowFormat)
      .Field("textPath", &TextListSource::textPath);
}

// A negative rows counts as none, so the given texts are always all listed.
int TextListSource::Count() const { return static_cast<int>(texts.size()) + std::max(rows, 0); }

// Indices past the given texts are numbered from 1 again: with 2 texts, index 4 gives 4 - 2 + 1 =
// 3, so "Row {n}" becomes "Row 3". Only the first "{n}" is replaced, and a format without one is
// used unchanged.
std::string TextListSource::TextOf(int index) const {
  if (index < static_cast<int>(texts.size())) return texts[static_cast<std::size_t>(index)];
  std::string text = rowFormat;
  std::size_t at = text.find("{n}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(index - static_cast<int>(texts.size()) + 1));
  return text;
}

void TextListSource::Start() {
  if (!list) return;
  // The list keeps the function after Start returns, so it captures a handle that can be tested at
  // each call instead of a bare this.
  Handle<TextListSource> self(this);
  list->bind = [self](ListItem& item) {
    if (!self || !item.object) return;
    SceneObject* holder = item.object.Get();
    SceneObject* label = self->textPath.empty() ? holder : holder->Find(self->textPath);
    if (Text* text = label ? label->GetComponent<Text>() : nullptr) text->SetText(self->TextOf(item.index));
  };
  // Set after bind, so that any holder filled because of the new count already has its binding. A
  // later change to texts or rows does not reach the list's count from here.
  list->SetItemCount(Count());
}

}  // namespace engine
