#pragma once

#include "engine/animation/animator.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace game {

// The sparkle over a button that asks to be tapped: its animator plays "Play", a sparkle sounds, and the animator
// stops again, on game time. Hosted by the popup that shows the button.
engine::Routine RunButtonHighlight(engine::Component& host, engine::Handle<engine::Animator> animator);

}  // namespace game
