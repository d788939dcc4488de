#pragma once

#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace game {

// Focuses the running tutorial on the rectangle, when there is one: the hole opens on it and its button's click
// goes on with the step.
void FocusTutorialOn(const engine::Handle<engine::RectTransform>& rect);

}  // namespace game
