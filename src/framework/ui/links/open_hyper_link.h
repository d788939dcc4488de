#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/text.h"
#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// Makes the links of the rich label on its object live: the link under the pointer is tinted while the pointer
// rests on it, and a tap on a link opens its address through the system's opener. A character's colour is its
// colour span in the label's markup, or none for the label's own colour.
class OpenHyperLink : public engine::Component, public engine::ClickHandler {
 public:
  // What a character of the label drew with before a tint: its own colour over the label's, or none.
  using CharacterColor = std::optional<engine::Color>;
  // Says whether character i of the link gets a new colour, and which.
  using ColorForCharacter = std::function<bool(int i, CharacterColor& color)>;

  static void Reflect(engine::TypeInfo<OpenHyperLink>& type);

  bool isLinkHighlighted() const { return hoveredLink != -1; }
  int HoveredLink() const { return hoveredLink; }
  // Recolours the link's characters as told and gives back the colours each had before, in order.
  std::vector<CharacterColor> SetLinkToColor(int linkIndex, const ColorForCharacter& colorForLinkAndVert);
  // The index of the link under a point of the window, or -1.
  int LinkIndexAt(glm::vec2 screenPoint) const;

  void OnCreate() override;
  void LateUpdate() override;
  void OnClick(engine::PointerEvent& eventData) override { OnPointerClick(eventData); }
  void OnPointerClick(engine::PointerEvent& eventData);

  bool tintOnHover = true;
  engine::Color hoverColor{60.f / 255.f, 120.f / 255.f, 1, 1};
  int hoveredLink = -1;

 private:
  void RestoreSavedColors();

  engine::Handle<engine::Text> text_;
  engine::Handle<engine::Canvas> canvas_;
  std::vector<CharacterColor> savedColors_;
  // The label's markup as the tint left it; a label rewritten since no longer shows the tint.
  std::string tintedText_;
};

}  // namespace orvix
