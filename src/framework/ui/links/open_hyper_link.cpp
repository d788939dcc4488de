#include "framework/ui/links/open_hyper_link.h"

#include <string>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_links.h"
#include "engine/device/link_opener.h"
#include "engine/scene/scene_object.h"
#include "engine/text/styled_text.h"

namespace orvix {
namespace {

struct LinkSpan {
  int begin = 0;
  int end = 0;
};

std::optional<LinkSpan> SpanOf(const engine::Text& text, int linkIndex) {
  if (linkIndex < 0 || !text.RichText()) return std::nullopt;
  engine::StyledText styled = engine::ParseMarkup(text.GetText());
  if (linkIndex >= static_cast<int>(styled.links.size())) return std::nullopt;
  const engine::TextLink& link = styled.links[static_cast<std::size_t>(linkIndex)];
  return LinkSpan{link.begin, link.end};
}

bool Shows(char32_t codePoint) { return codePoint != U' ' && codePoint != U'\n' && codePoint != U'\t'; }

}  // namespace

void OpenHyperLink::Reflect(engine::TypeInfo<OpenHyperLink>& type) {
  type.Base<engine::Component>()
      .Field("tintOnHover", &OpenHyperLink::tintOnHover)
      .Field("hoverColor", &OpenHyperLink::hoverColor);
}

void OpenHyperLink::OnCreate() {
  if (engine::Text* text = GetComponent<engine::Text>()) text_ = engine::Handle<engine::Text>(*text);
  if (engine::RectTransform* rect = GetComponent<engine::RectTransform>()) {
    if (engine::Canvas* canvas = rect->RootCanvas()) canvas_ = engine::Handle<engine::Canvas>(*canvas);
  }
}

int OpenHyperLink::LinkIndexAt(glm::vec2 screenPoint) const {
  engine::Text* text = text_.Get();
  if (!text || !text->RichText()) return -1;
  std::optional<std::string> id = engine::LinkUnder(*text, screenPoint);
  if (!id) return -1;
  // Links that share an address are one link to the reader: the first of them stands for them.
  engine::StyledText styled = engine::ParseMarkup(text->GetText());
  for (std::size_t i = 0; i < styled.links.size(); ++i) {
    if (styled.links[i].id == *id) return static_cast<int>(i);
  }
  return -1;
}

void OpenHyperLink::LateUpdate() {
  engine::Text* text = text_.Get();
  engine::RectTransform* rect = text ? text->Rect() : nullptr;
  if (!rect) return;
  glm::vec2 pointer = engine::CanvasSystem::Get().Input().PointerPosition();
  int link = rect->Rect().Contains(rect->ScreenToLocal(pointer)) ? LinkIndexAt(pointer) : -1;
  if (hoveredLink != -1 && link != hoveredLink) {
    RestoreSavedColors();
    hoveredLink = -1;
  }
  if (link == -1 || link == hoveredLink) return;
  hoveredLink = link;
  if (!tintOnHover) return;
  engine::Color tint = hoverColor;
  savedColors_ = SetLinkToColor(link, [tint](int, CharacterColor& color) {
    color = tint;
    return true;
  });
}

// Only what a tint saved is put back: a link left untinted, or one that grew since, keeps its other colours.
void OpenHyperLink::RestoreSavedColors() {
  std::vector<CharacterColor> saved = std::move(savedColors_);
  savedColors_.clear();
  SetLinkToColor(hoveredLink, [&saved](int i, CharacterColor& color) {
    if (i < 0 || i >= static_cast<int>(saved.size())) return false;
    color = saved[static_cast<std::size_t>(i)];
    return true;
  });
}

std::vector<OpenHyperLink::CharacterColor> OpenHyperLink::SetLinkToColor(int linkIndex,
                                                                         const ColorForCharacter& colorForLinkAndVert) {
  std::vector<CharacterColor> before;
  engine::Text* text = text_.Get();
  std::optional<LinkSpan> span = text ? SpanOf(*text, linkIndex) : std::nullopt;
  if (!span) return before;
  std::u32string shown = engine::ParseMarkup(text->GetText()).codePoints;
  std::vector<CharacterColor> colors = text->CharacterColors();
  if (colors.size() < static_cast<std::size_t>(span->end)) colors.resize(static_cast<std::size_t>(span->end));
  for (int at = span->begin; at < span->end; ++at) {
    auto index = static_cast<std::size_t>(at);
    before.push_back(colors[index]);
    if (index >= shown.size() || !Shows(shown[index])) continue;
    CharacterColor color = colors[index];
    if (colorForLinkAndVert(at - span->begin, color)) colors[index] = color;
  }
  text->SetCharacterColors(std::move(colors));
  return before;
}

void OpenHyperLink::OnPointerClick(engine::PointerEvent& eventData) {
  engine::Text* text = text_.Get();
  if (!text || !text->RichText()) return;
  if (std::optional<std::string> link = engine::LinkUnder(*text, eventData.position)) engine::OpenLink(*link);
}

}  // namespace orvix
