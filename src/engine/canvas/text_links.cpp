/*
 * Turns a click on the text of the same object into onLinkClicked with the link found there; a
 * click that hits no link raises nothing.
 */
#include "engine/canvas/text_links.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_metrics.h"

namespace engine {

void TextLinks::Reflect(TypeInfo<TextLinks>& type) {
  type.Base<Component>().Field("onLinkClicked", &TextLinks::onLinkClicked);
}

std::optional<std::string> LinkUnder(const Text& text, glm::vec2 screenPoint) {
  const TextMetrics* metrics = GetTextMetrics();
  RectTransform* rect = text.Rect();
  if (!rect || !metrics) return std::nullopt;
  // The metrics take points measured from the rectangle's min corner, so the screen point is made
  // local and then shifted.
  glm::vec2 point = rect->ScreenToLocal(screenPoint) - rect->Rect().min;
  return metrics->LinkAt(text.GetText(), text.Style(), rect->Size(), point);
}

void TextLinks::OnClick(PointerEvent& event) {
  Text* text = GetComponent<Text>();
  if (!text) return;
  if (std::optional<std::string> link = LinkUnder(*text, event.position)) onLinkClicked.Raise(*link);
}

}  // namespace engine
