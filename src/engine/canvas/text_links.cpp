#include "engine/canvas/text_links.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_metrics.h"

namespace engine {

void TextLinks::Reflect(TypeInfo<TextLinks>& type) {
  type.Base<Component>().Field("onLinkClicked", &TextLinks::onLinkClicked);
}

void TextLinks::OnClick(PointerEvent& event) {
  Text* text = GetComponent<Text>();
  const TextMetrics* metrics = GetTextMetrics();
  RectTransform* rect = text ? text->Rect() : nullptr;
  if (!rect || !metrics) return;
  glm::vec2 point = rect->ScreenToLocal(event.position) - rect->Rect().min;
  if (std::optional<std::string> link = metrics->LinkAt(text->GetText(), text->Style(), rect->Size(), point)) {
    onLinkClicked.Raise(*link);
  }
}

}  // namespace engine
