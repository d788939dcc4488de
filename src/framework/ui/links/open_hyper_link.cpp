/*
 * On every late update finds the link under the pointer, restores the link left behind and tints
 * the new one; a click looks its link up afresh and opens it. Tinting goes through SetLinkToColor,
 * which rewrites the label's markup and returns the old colours. These are kept together with the
 * tinted markup, so that RestoreSavedColors can tell whether the label has been rewritten since.
 */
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

// Blanks show no text colour, so SetLinkToColor leaves them out and adds no colour entries for
// them.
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
  // With link ids a, b, a, a pointer over the third link gives index 0.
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
  // The rectangle is tested first, so the markup is not parsed here while the pointer is outside
  // the label.
  int link = rect->Rect().Contains(rect->ScreenToLocal(pointer)) ? LinkIndexAt(pointer) : -1;
  // The restore reads hoveredLink to choose its link, so the index is reset only afterwards.
  // Moving from link 0 to link 2 restores 0, sets -1, then goes on to tint 2.
  if (hoveredLink != -1 && link != hoveredLink) {
    RestoreSavedColors();
    hoveredLink = -1;
  }
  // Resting on the same link stops here; tinting it again would save the tint as its original
  // colours.
  if (link == -1 || link == hoveredLink) return;
  hoveredLink = link;
  if (!tintOnHover) return;
  engine::Color tint = hoverColor;
  savedColors_ = SetLinkToColor(link, [tint](int, CharacterColor& color) {
    color = tint;
    return true;
  });
  // Read back after the rewrite, so that the later comparison is with the text the label itself
  // returns.
  tintedText_ = text->GetText();
}

// Only what a tint saved is put back: a link left untinted keeps its colours, and so does a label rewritten since
// the tint, whose colours are its new text's own.
void OpenHyperLink::RestoreSavedColors() {
  // Both members are emptied before the checks, so a saved tint is used at most once, even when
  // the label has changed.
  std::vector<CharacterColor> saved = std::move(savedColors_);
  savedColors_.clear();
  std::string tinted = std::move(tintedText_);
  tintedText_.clear();
  engine::Text* text = text_.Get();
  if (saved.empty() || !text || text->GetText() != tinted) return;
  SetLinkToColor(hoveredLink, [&saved](int i, CharacterColor& color) {
    if (i < 0 || i >= static_cast<int>(saved.size())) return false;
    color = saved[static_cast<std::size_t>(i)];
    return true;
  });
}

// The label's markup is rewritten with the new colours, so its shown text and its links stay as they are.
std::vector<OpenHyperLink::CharacterColor> OpenHyperLink::SetLinkToColor(int linkIndex,
                                                                         const ColorForCharacter& colorForLinkAndVert) {
  std::vector<CharacterColor> before;
  engine::Text* text = text_.Get();
  if (!text || !text->RichText() || linkIndex < 0) return before;
  engine::StyledText styled = engine::ParseMarkup(text->GetText());
  if (linkIndex >= static_cast<int>(styled.links.size())) return before;
  const engine::TextLink& link = styled.links[static_cast<std::size_t>(linkIndex)];
  for (int at = link.begin; at < link.end; ++at) {
    auto index = static_cast<std::size_t>(at);
    const int span = styled.colorOf[index];
    CharacterColor color;
    if (span >= 0) {
      const glm::vec4& c = styled.colors[static_cast<std::size_t>(span)];
      color = engine::Color{c.r, c.g, c.b, c.a};
    }
    // Blanks are recorded too, so entry i belongs to character i of the link: with begin 5, the
    // character at 7 is entry 2.
    before.push_back(color);
    if (!Shows(styled.codePoints[index]) || !colorForLinkAndVert(at - link.begin, color)) continue;
    // An empty colour takes the character out of its span, which is how a restore returns one that
    // had no colour of its own.
    if (!color) {
      styled.colorOf[index] = -1;
      continue;
    }
    // A new entry is added instead of changing the old one, which other characters may share. With
    // 3 colours present, the new one gets index 3.
    styled.colors.emplace_back(color->r, color->g, color->b, color->a);
    styled.colorOf[index] = static_cast<int>(styled.colors.size()) - 1;
  }
  text->SetText(engine::WriteMarkup(styled));
  return before;
}

void OpenHyperLink::OnPointerClick(engine::PointerEvent& eventData) {
  engine::Text* text = text_.Get();
  if (!text || !text->RichText()) return;
  // Uses the position of the click and not hoveredLink, so a tap works without a hover before it.
  if (std::optional<std::string> link = engine::LinkUnder(*text, eventData.position)) engine::OpenLink(*link);
}

}  // namespace orvix
