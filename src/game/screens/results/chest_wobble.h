#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace game {

// The wobble of a chest that can be opened, the same for every chest: a punch turn about the screen's normal,
// looping without end. Plays a paused wobble on, or starts one.
void WobbleChest(engine::Tween& wobble, engine::Handle<engine::SceneObject> chest);
// Ends the wobble and sets the chest upright again.
void StopChestWobble(engine::Tween& wobble, engine::SceneObject* chest);

}  // namespace game
