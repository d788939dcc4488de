#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

class Text;

// The id of the link in a rich Text under a point of the window (pixels from the bottom left), when there is one.
std::optional<std::string> LinkUnder(const Text& text, glm::vec2 screenPoint);

// Makes the links in the rich Text on the same object tappable: a tap on a link raises onLinkClicked with its id.
class TextLinks : public Component, public ClickHandler {
 public:
  static void Reflect(TypeInfo<TextLinks>& type);

  WiredEvent<std::string> onLinkClicked;

  void OnClick(PointerEvent& event) override;
};

}  // namespace engine
